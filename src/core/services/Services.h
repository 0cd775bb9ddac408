// The small service interfaces behind every platform call. The program gets Qt implementations
// (QtServices.h), tests get recording doubles. Core code sees only these interfaces.
#pragma once

#include "core/text/CodePage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gallowsby {

enum class MsgIcon { Critical, Exclamation, Information, Question };
enum class MsgButtons { Ok, YesNo, RetryCancel };
enum class MsgAnswer { Ok, Yes, No, Retry, Cancel };

// A modal message box. Text and title are Windows-1252 bytes.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon,
                           MsgButtons buttons = MsgButtons::Ok) = 0;
    // As Show, for a text in UTF-8 that may hold characters the page cannot (a refused file's
    // words, shown as the file has them). Where a box cannot show them they become "?".
    virtual MsgAnswer ShowUtf8(const std::string& text, const std::string& title, MsgIcon icon,
                               MsgButtons buttons = MsgButtons::Ok) {
        return Show(Utf8ToPageLossy(text), title, icon, buttons);
    }
};

struct CalendarDate {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
};

// Today's date and the locale's separators.
class IClock {
public:
    virtual ~IClock() = default;
    virtual CalendarDate Today() const = 0;
    virtual std::string DateSeparator() const = 0;
    virtual char ThousandsSeparator() const = 0;
    virtual char DecimalPoint() const = 0;
};

// A uniform random source in [0, 1), reseeded from the clock on demand.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual void Reseed() = 0;
    virtual double Uniform() = 0;
};

class IBeep {
public:
    virtual ~IBeep() = default;
    virtual void Beep() = 0;
};

// Ends the program at once: no further handler runs and nothing else is written. The program's
// implementation does not return; a test double records the call and returns, so callers stop
// on their own (the store procedures return false after it).
class IProgramEnd {
public:
    virtual ~IProgramEnd() = default;
    // Ends the program at once with this exit status: 0 after a normal end, 1 when it ends on a
    // failure (a store that cannot be read, changes that will be lost, a failed error shutdown).
    virtual void EndNow(int status) = 0;
};

// The open-file dialog: a path, or nothing when the user cancels.
class IFileDialog {
public:
    virtual ~IFileDialog() = default;
    virtual std::optional<std::string> OpenFile(const std::string& filter) = 0;
};

// Opens a web page in the user's browser; false when it could not.
class IWebPage {
public:
    virtual ~IWebPage() = default;
    virtual bool Open(const std::string& url) = 0;
};

// The header of a RIFF/WAVE format chunk.
struct WaveFormat {
    std::uint16_t FormatTag = 0;
    std::uint16_t Channels = 0;
    std::uint32_t SamplesPerSec = 0;
    std::uint32_t AvgBytesPerSec = 0;
    std::uint16_t BlockAlign = 0;
    std::uint16_t BitsPerSample = 0;
    std::uint16_t ExtraSize = 0;
};

// The wave output device: open for a format, queue one buffer, stop at once, close. It never
// blocks; false where a device cannot be had or refuses.
class IWaveOut {
public:
    virtual ~IWaveOut() = default;
    virtual bool Open(const WaveFormat& format) = 0;
    virtual bool Write(std::span<const std::uint8_t> samples) = 0;
    virtual void Reset() = 0;
    virtual void Close() = 0;
};

// The user's settings, kept between runs. Keys and values are UTF-8.
class ISettings {
public:
    virtual ~ISettings() = default;
    virtual std::string Text(std::string_view key, std::string_view fallback) const = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;

    bool Flag(std::string_view key, bool fallback) const {
        const std::string value = Text(key, fallback ? "true" : "false");
        return value == "true" || value == "1";
    }
    void SetFlag(std::string_view key, bool on) { SetText(key, on ? "true" : "false"); }
};

// The settings' keys and defaults.
namespace SettingKeys {
// The hidden test frame's access word.
inline constexpr std::string_view AccessWord = "AccessWord";
inline constexpr std::string_view AccessWordDefault = "brindle";
// In the game, a plain letter also reveals its accented forms (e reveals é, è, ê, ë). Off by default.
inline constexpr std::string_view PlainLettersRevealAccents = "PlainLettersRevealAccents";
inline constexpr bool PlainLettersRevealAccentsDefault = false;
// Whether the game window plays its sounds.
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr bool SoundOnDefault = true;
// The PostgreSQL server that keeps the stores: a libpq connection string or service name. Empty: the
// files of the data folder. A lab image sets it once in /etc/xdg/Gallowsby/Gallowsby.conf.
inline constexpr std::string_view Database = "Database";
} // namespace SettingKeys

// One bundle handed to screens and rules.
struct Services {
    IMessageBox& Msg;
    IClock& Clock;
    IRandom& Random;
    IBeep& Beeper;
    IProgramEnd& End;
    IFileDialog& FileDialog;
    IWebPage& WebPage;
    IWaveOut& WaveOut;
    ISettings& Settings;
};

} // namespace gallowsby

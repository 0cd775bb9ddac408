// Qt implementations of the platform services, owned together by QtServices.
#pragma once

#include "core/services/Services.h"

#include <QRandomGenerator>

#include <memory>

class QString;
class QWidget;

namespace gallowsby {

class QtMessageBox final : public IMessageBox {
public:
    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override;
    MsgAnswer ShowUtf8(const std::string& text, const std::string& title, MsgIcon icon,
                       MsgButtons buttons) override;

private:
    static MsgAnswer ShowBox(const QString& text, const std::string& title, MsgIcon icon, MsgButtons buttons);
};

class QtClock final : public IClock {
public:
    CalendarDate Today() const override;
    std::string DateSeparator() const override;
    char ThousandsSeparator() const override;
    char DecimalPoint() const override;
};

class QtRandom final : public IRandom {
public:
    void Reseed() override;
    double Uniform() override;

private:
    QRandomGenerator generator_{QRandomGenerator::securelySeeded()};
};

class QtBeep final : public IBeep {
public:
    void Beep() override;
};

class QtProgramEnd final : public IProgramEnd {
public:
    void EndNow(int status) override;
};

class QtFileDialog final : public IFileDialog {
public:
    std::optional<std::string> OpenFile(const std::string& filter) override;
};

class QtWebPage final : public IWebPage {
public:
    bool Open(const std::string& url) override;
};

// QAudioSink on the default output device, playing from a buffer in memory. Every call into the
// audio system runs on a thread of its own, so none can block the user interface; a missing or
// stuck sound server leaves the game silent.
class QtWaveOut final : public IWaveOut {
public:
    QtWaveOut();
    ~QtWaveOut() override;
    bool Open(const WaveFormat& format) override;
    bool Write(std::span<const std::uint8_t> samples) override;
    void Reset() override;
    void Close() override;

private:
    void Post(bool play, std::span<const std::uint8_t> samples);

    struct Device;
    std::unique_ptr<Device> device_;
};

// QSettings of the application "Gallowsby": ~/.config/Gallowsby/Gallowsby.conf on Linux.
class QtSettings final : public ISettings {
public:
    std::string Text(std::string_view key, std::string_view fallback) const override;
    void SetText(std::string_view key, std::string_view value) override;
};

// Owns one of each and hands them out as a Services bundle.
class QtServices {
public:
    QtServices() = default;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;
    Services& Get() { return services_; }

private:
    QtMessageBox msg_;
    QtClock clock_;
    QtRandom random_;
    QtBeep beep_;
    QtProgramEnd end_;
    QtFileDialog fileDialog_;
    QtWebPage webPage_;
    QtWaveOut waveOut_;
    QtSettings settings_;
    Services services_{msg_, clock_, random_, beep_, end_, fileDialog_, webPage_, waveOut_, settings_};
};

} // namespace gallowsby

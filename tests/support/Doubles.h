// Recording doubles of the platform services, answered from scripts the test sets.
#pragma once

#include "core/services/Services.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gallowsby::test {

// One recorded message box; Utf8 tells a ShowUtf8 call apart from a Show call with the same text.
struct MessageCall {
    std::string Text;
    std::string Title;
    MsgIcon Icon;
    MsgButtons Buttons;
    bool Utf8 = false; // shown through ShowUtf8
};

class RecordingMessageBox final : public IMessageBox {
public:
    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        return Record({text, title, icon, buttons});
    }
    // Recorded as given, in UTF-8.
    MsgAnswer ShowUtf8(const std::string& text, const std::string& title, MsgIcon icon,
                       MsgButtons buttons) override {
        return Record({text, title, icon, buttons, true});
    }
    // Every box ends up here. The call is appended, OnShow is told, and then the first scripted
    // answer is taken off the queue. Once Answers is empty, each later box gets DefaultAnswer for
    // its buttons.
    MsgAnswer Record(MessageCall call) {
        // Buttons are copied first because the call is moved into Calls on the next line.
        const MsgButtons buttons = call.Buttons;
        Calls.push_back(std::move(call));
        // The handler runs after the push, so Calls.back() is this box. That reference is only
        // good until the next box is recorded.
        if (OnShow) OnShow(Calls.back());
        if (Answers.empty()) return DefaultAnswer(buttons);
        const MsgAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    // Unscripted: Yes, OK, or Cancel (so a failing save is never retried without end).
    static MsgAnswer DefaultAnswer(MsgButtons buttons) {
        switch (buttons) {
        case MsgButtons::YesNo:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::Ok:
            break;
        }
        return MsgAnswer::Ok;
    }
    std::vector<MessageCall> Calls;
    std::deque<MsgAnswer> Answers;
    std::function<void(const MessageCall&)> OnShow; // sees the screen as the box appears
};

class FixedClock final : public IClock {
public:
    CalendarDate Today() const override { return Date; }
    std::string DateSeparator() const override { return Separator; }
    char ThousandsSeparator() const override { return Thousands; }
    char DecimalPoint() const override { return Point; }
    CalendarDate Date{2026, 12, 9};
    std::string Separator = "/";
    char Thousands = ',';
    char Point = '.';
};

// Values are handed out front first. After the queue runs dry, every draw gives Fallback. Reseed
// only counts its calls and leaves the queue as it is.
class ScriptedRandom final : public IRandom {
public:
    void Reseed() override { ++Reseeds; }
    double Uniform() override {
        if (Values.empty()) return Fallback;
        const double value = Values.front();
        Values.pop_front();
        return value;
    }
    std::deque<double> Values;
    double Fallback = 0.0;
    int Reseeds = 0;
};

class CountingBeep final : public IBeep {
public:
    void Beep() override { ++Count; }
    int Count = 0;
};

class RecordingProgramEnd final : public IProgramEnd {
public:
    void EndNow(int status) override {
        ++Count;
        Status = status;
    }
    int Count = 0;
    // Stays -1 until EndNow has been called once.
    int Status = -1; // the last end's exit status
};

class FakeFileDialog final : public IFileDialog {
public:
    // NextPath is never cleared, so every call returns the same answer until the test changes it.
    std::optional<std::string> OpenFile(const std::string& filter) override {
        Filters.push_back(filter);
        return NextPath;
    }
    std::optional<std::string> NextPath;
    std::vector<std::string> Filters;
};

class FakeWebPage final : public IWebPage {
public:
    // The URL is recorded whether or not Succeeds is true.
    bool Open(const std::string& url) override {
        Urls.push_back(url);
        return Succeeds;
    }
    std::vector<std::string> Urls;
    bool Succeeds = true;
};

// Records what the wave output was asked to do.
class RecordingWaveOut final : public IWaveOut {
public:
    // LastFormat is recorded even when DeviceAvailable is false and the open fails.
    bool Open(const WaveFormat& format) override {
        Calls.push_back("open");
        LastFormat = format;
        return DeviceAvailable;
    }
    bool Write(std::span<const std::uint8_t> samples) override {
        Calls.push_back("write");
        // Holds only the size of the latest write, not a running total. For example, writes of 100
        // then 40 bytes leave 40.
        Written = samples.size();
        return true;
    }
    void Reset() override { Calls.push_back("reset"); }
    void Close() override { Calls.push_back("close"); }
    std::vector<std::string> Calls;
    WaveFormat LastFormat;
    std::size_t Written = 0;
    bool DeviceAvailable = true;
};

// Settings kept in memory; a key never set gives its fallback.
class MemorySettings final : public ISettings {
public:
    // A key that was set to an empty string returns that empty string, not the fallback.
    std::string Text(std::string_view key, std::string_view fallback) const override {
        const auto found = Values.find(std::string(key));
        return found == Values.end() ? std::string(fallback) : found->second;
    }
    void SetText(std::string_view key, std::string_view value) override { Values[std::string(key)] = value; }
    std::map<std::string, std::string> Values;
};

struct TestServices {
    RecordingMessageBox Msg;
    FixedClock Clock;
    ScriptedRandom Random;
    CountingBeep Beeper;
    RecordingProgramEnd End;
    FakeFileDialog FileDialog;
    FakeWebPage WebPage;
    RecordingWaveOut WaveOut;
    MemorySettings Settings;
    // Bundle is declared last because members are built in declaration order, so every double
    // above already exists when Bundle is made from them.
    Services Bundle{Msg, Clock, Random, Beeper, End, FileDialog, WebPage, WaveOut, Settings};
};

} // namespace gallowsby::test

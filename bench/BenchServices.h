// Quiet services for benchmarks and tools: messages go to stderr, nothing else does anything.
#pragma once

#include "core/services/Services.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace gallowsby::bench {

// A random source with a fixed seed, so every run draws the same numbers.
class SeededRandom final : public IRandom {
public:
    // Reseed does nothing, so a caller that reseeds still gets the same sequence on every run.
    void Reseed() override {}
    // A new distribution is built on each call; only engine_ carries state from one draw to the
    // next, and results lie in [0, 1).
    double Uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_{42};
};

// Owns one object for each service interface and a Services bundle built from them; Get hands out
// that bundle.
class BenchServices {
public:
    Services& Get() { return bundle_; }

private:
    struct Msg final : IMessageBox {
        // Writes the title and text to stderr and answers Ok whatever buttons are asked for, so
        // every question counts as agreed.
        MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon, MsgButtons) override {
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
            return MsgAnswer::Ok;
        }
    } msg_;
    struct Clock final : IClock {
        // Gives a fixed calendar day, so code that stamps days writes the same value on every run.
        CalendarDate Today() const override { return {2026, 12, 9}; }
        std::string DateSeparator() const override { return "/"; }
        char ThousandsSeparator() const override { return ','; }
        char DecimalPoint() const override { return '.'; }
    } clock_;
    struct Random final : IRandom {
        void Reseed() override {}
        // Unlike SeededRandom, this source always returns 0.5.
        double Uniform() override { return 0.5; }
    } random_;
    struct Silent final : IBeep {
        void Beep() override {}
    } beep_;
    struct End final : IProgramEnd {
        // Ignores the code it is given and exits with status 1.
        void EndNow(int) override { std::exit(1); }
    } end_;
    struct Dialog final : IFileDialog {
        std::optional<std::string> OpenFile(const std::string&) override { return std::nullopt; }
    } dialog_;
    struct Web final : IWebPage {
        bool Open(const std::string&) override { return false; }
    } web_;
    struct Silence final : IWaveOut {
        // Open and Write both fail, so any sound is refused.
        bool Open(const WaveFormat&) override { return false; }
        bool Write(std::span<const std::uint8_t>) override { return false; }
        void Reset() override {}
        void Close() override {}
    } wave_;
    struct Defaults final : ISettings {
        // Text always returns the fallback, and SetText keeps nothing.
        std::string Text(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
        void SetText(std::string_view, std::string_view) override {}
    } settings_;
    // Declared after every service member: members are built in declaration order, so each object
    // passed here already exists.
    Services bundle_{msg_, clock_, random_, beep_, end_, dialog_, web_, wave_, settings_};
};

} // namespace gallowsby::bench

// Plays sound files through the program's wave output on the default device.
//   sound_check FILE.wav                 plays it and waits for it to finish
//   sound_check --stress N FILE.wav...   replaces a playing sound N times, as a player typing does
//                                        (stop, then play the next file), at random 0-300 ms gaps
// Exit 0 when the device took every sound, 2 when there is no device.
#include "core/game/Wave.h"
#include "ui/platform/QtServices.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void EndNow(int code) {
    // Ends as the program does, at once: the sound thread's library state is not torn down after
    // main, which the program never does either.
    std::fflush(nullptr);
    std::_Exit(code);
}

std::vector<gallowsby::LoadedWave> ReadWaves(const std::vector<std::string>& paths) {
    std::vector<gallowsby::LoadedWave> waves;
    for (const std::string& path : paths) {
        auto wave = gallowsby::ReadWaveFile(path);
        if (!wave) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            EndNow(1);
        }
        waves.push_back(std::move(*wave));
    }
    return waves;
}

// Stops what plays and starts the wave, as the game window does for each sound: it reads the next
// file between the two, so the stop is on its way while the play is asked for.
bool Replace(gallowsby::QtWaveOut& out, const gallowsby::LoadedWave& wave,
             std::chrono::microseconds loading = {}) {
    out.Reset();
    out.Close();
    std::this_thread::sleep_for(loading);
    return out.Open(wave.Format) && out.Write(wave.Samples);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    int replacements = 0;
    if (args.size() >= 3 && args[0] == "--stress") {
        replacements = std::stoi(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: sound_check [--stress N] FILE.wav...\n");
        return 1;
    }
    const std::vector<gallowsby::LoadedWave> waves = ReadWaves(args);
    gallowsby::QtWaveOut out;
    if (!Replace(out, waves[0])) {
        std::fprintf(stderr, "no audio device\n");
        EndNow(2);
    }

    const unsigned seed = std::random_device{}();
    std::printf("seed %u, %d replacements\n", seed, replacements);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> gapMs(0, 300);
    std::uniform_int_distribution<int> loadingUs(0, 3000);
    int played = 0;
    QTimer next;
    next.setSingleShot(true);
    QObject::connect(&next, &QTimer::timeout, [&] {
        ++played;
        const auto& wave = waves[static_cast<std::size_t>(played) % waves.size()];
        if (!Replace(out, wave, std::chrono::microseconds(loadingUs(random)))) {
            std::fprintf(stderr, "the device refused sound %d\n", played);
            EndNow(1);
        }
        if (played < replacements) next.start(gapMs(random));
        else QTimer::singleShot(1800, &app, &QCoreApplication::quit);
    });
    if (replacements > 0) next.start(gapMs(random));
    else QTimer::singleShot(1800, &app, &QCoreApplication::quit);
    app.exec();
    out.Close();
    std::printf("%d sounds replaced a playing one\n", played);
    EndNow(0);
}

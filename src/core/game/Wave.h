// Game sounds: our own bounds-checked RIFF/WAVE reader and the one-sound-at-a-time player.
#pragma once

#include "core/services/Services.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gallowsby {

struct LoadedWave {
    WaveFormat Format;
    std::vector<std::uint8_t> Samples;
};

// What the sound output accepts: PCM, 8,000-192,000 Hz, 1 or 2 channels, 8 or 16 bits, and a
// BlockAlign that is channels x bits / 8. Anything else plays nothing: a hostile header can
// neither divide by zero nor make the output wait for a frame that never completes.
inline constexpr std::uint32_t MinSampleRate = 8000;
inline constexpr std::uint32_t MaxSampleRate = 192000;
inline constexpr std::uint32_t MaxWaveSeconds = 10;              // a game cuts every sound at 5 s
inline constexpr std::size_t MaxWaveFileBytes = 64 * 1024 * 1024; // read no more of a file
bool IsPlayableFormat(const WaveFormat& format);

// Reads a RIFF/WAVE file: the "fmt " chunk (16 bytes or more) and the "data" chunk, trimmed to
// whole frames. A data chunk that runs past the end of the file gives what it holds followed by
// silence. Nothing when the file is missing, malformed or not in a playable format.
std::optional<LoadedWave> ReadWaveFile(const std::string& path);
// The same from the file's bytes (a sound built into the program).
std::optional<LoadedWave> ParseWave(const std::string& bytes);

// The five sound events of a game: file, stop timer and its interval.
struct SoundEvent {
    const char* File;
    int Timer;
    int IntervalMs;
};
// The sound codes of a game.
namespace SoundCode {
inline constexpr int Start = 1, Loss = 2, Win = 3, RightLetter = 4, WrongLetter = 5;
}
// The file, stop timer and interval of a sound code; nothing for another code.
std::optional<SoundEvent> SoundOf(int code);
// The stop timers the sound events use, by index.
inline constexpr std::array<int, 3> SoundTimers{1, 3, 5};

// Holds the last loaded sound and plays it on the wave output, one at a time.
class WavePlayer {
public:
    explicit WavePlayer(IWaveOut& out) : out_(out) {}

    // WaveLoaded tells whether it worked; a failed load keeps nothing to play.
    void LoadWave(const std::string& path);
    void LoadWaveBytes(const std::string& bytes);
    // Plays frames StartSample..EndSample of the loaded sound; nothing when the load failed.
    void PlayWave();
    void StopWave();

    bool WaveLoaded = false;
    bool WavePlaying = false;
    std::int64_t SampleCount = 0;
    std::int64_t StartSample = 0;
    std::int64_t EndSample = 0;

private:
    void Keep(std::optional<LoadedWave> wave);

    IWaveOut& out_;
    std::optional<LoadedWave> wave_;
};

} // namespace gallowsby

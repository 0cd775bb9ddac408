// The RIFF/WAVE reader fed any bytes, played on a recording output: whatever it accepts must be a
// format the output can frame, in whole frames, no longer than the longest sound, and played whole.
#include "core/game/Wave.h"
#include "support/Doubles.h"
#include "ScratchFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& WavePath() {
    static const gallowsby::fuzz::ScratchFolder scratch("gallowsby-wave");
    static const std::string path = scratch.Path + "START_GAME.wav";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gallowsby;
    std::ofstream(WavePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    test::RecordingWaveOut out;
    WavePlayer player(out);
    player.LoadWave(WavePath());
    if (!player.WaveLoaded) {
        player.PlayWave();
        if (!out.Calls.empty()) std::abort(); // nothing loaded, nothing played
        return 0;
    }
    player.StartSample = 0;
    player.EndSample = player.SampleCount;
    player.PlayWave();
    const WaveFormat& f = out.LastFormat;
    if (!IsPlayableFormat(f)) std::abort();
    const std::size_t bytes = static_cast<std::size_t>(player.SampleCount) * f.BlockAlign;
    if (player.SampleCount > 0 && out.Written != bytes) std::abort();
    if (bytes > std::size_t{MaxWaveSeconds} * f.SamplesPerSec * f.BlockAlign) std::abort();
    player.StopWave();
    return 0;
}

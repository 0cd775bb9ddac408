#include "core/game/Wave.h"
#include "core/services/Log.h"

#include "core/store/FileFunctions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace gallowsby {
namespace {

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t Read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

struct Chunk {
    std::size_t Data; // offset of the chunk's data
    std::uint32_t Size;      // as declared
    std::size_t Available;   // bytes of it inside the file
};

// Finds a sub-chunk between `from` and `end`, checking every size against the bounds. Only the
// chunk found may run past `end` (a cut-off file); chunks passed over must fit.
std::optional<Chunk> FindChunk(const std::string& bytes, std::size_t from, std::size_t end, const char* id) {
    std::size_t at = from;
    while (at + 8 <= end) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t room = end - at - 8;
        if (std::memcmp(bytes.data() + at, id, 4) == 0)
            return Chunk{at + 8, size, std::min<std::size_t>(size, room)};
        if (size > room) return std::nullopt;
        at += 8 + size + (size & 1u);
    }
    return std::nullopt;
}

} // namespace

bool IsPlayableFormat(const WaveFormat& f) {
    const bool pcm = f.FormatTag == 1;
    const bool rate = f.SamplesPerSec >= MinSampleRate && f.SamplesPerSec <= MaxSampleRate;
    const bool channels = f.Channels == 1 || f.Channels == 2;
    const bool bits = f.BitsPerSample == 8 || f.BitsPerSample == 16;
    return pcm && rate && channels && bits && f.BlockAlign == f.Channels * f.BitsPerSample / 8;
}

std::optional<LoadedWave> ReadWaveFile(const std::string& path) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, MaxWaveFileBytes).Status != ReadOutcome::Read) return std::nullopt;
    return ParseWave(bytes);
}

std::optional<LoadedWave> ParseWave(const std::string& bytes) {
    if (bytes.size() < 12) return std::nullopt;
    if (bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    const std::uint32_t riffSize = Read32(bytes, 4);
    // A RIFF size too small to hold anything is taken as unknown (some recorders never fill it in).
    const std::size_t end =
        riffSize < 4 ? bytes.size() : std::min<std::size_t>(bytes.size(), std::size_t{8} + riffSize);

    const auto fmt = FindChunk(bytes, 12, end, "fmt ");
    if (!fmt || fmt->Size < 16 || fmt->Available < fmt->Size) return std::nullopt;
    LoadedWave wave;
    WaveFormat& f = wave.Format;
    f.FormatTag = Read16(bytes, fmt->Data);
    f.Channels = Read16(bytes, fmt->Data + 2);
    f.SamplesPerSec = Read32(bytes, fmt->Data + 4);
    f.AvgBytesPerSec = Read32(bytes, fmt->Data + 8);
    f.BlockAlign = Read16(bytes, fmt->Data + 12);
    f.BitsPerSample = Read16(bytes, fmt->Data + 14);
    f.ExtraSize = fmt->Size >= 18 ? Read16(bytes, fmt->Data + 16) : 0; // plain PCM has none
    if (!IsPlayableFormat(f)) return std::nullopt;

    const auto data = FindChunk(bytes, 12, end, "data");
    if (!data) return std::nullopt;
    // A data chunk cut off by the end of the file plays what it holds, the rest silence; no more
    // than the longest sound a game plays is kept, in whole frames.
    const std::size_t longest = std::size_t{MaxWaveSeconds} * f.SamplesPerSec * f.BlockAlign;
    std::size_t size = std::min<std::size_t>(data->Size, longest);
    size -= size % f.BlockAlign;
    wave.Samples.assign(size, f.BitsPerSample == 8 ? 0x80 : 0x00);
    const std::size_t held = std::min(size, data->Available);
    if (held > 0) std::memcpy(wave.Samples.data(), bytes.data() + data->Data, held);
    return wave;
}

std::optional<SoundEvent> SoundOf(int code) {
    // By code, from SoundCode::Start; each timer is one of SoundTimers.
    static constexpr std::array<SoundEvent, 5> Events{{{"START_GAME.wav", 5, 5000},
                                                       {"LOSS_GAME.wav", 3, 3000},
                                                       {"WIN_GAME.wav", 3, 3000},
                                                       {"CORRECT_LETTER.wav", 1, 1000},
                                                       {"WRONG_LETTER1.wav", 1, 1000}}};
    if (code < SoundCode::Start || code > SoundCode::WrongLetter) return std::nullopt;
    return Events[static_cast<std::size_t>(code - SoundCode::Start)];
}

void WavePlayer::LoadWave(const std::string& path) {
    Keep(path.empty() ? std::nullopt : ReadWaveFile(path));
    // The game goes on without the sound; the log says which file it was.
    if (!path.empty() && !WaveLoaded) LogFault(LogArea::Sound, "not a sound this program plays: " + path);
}

void WavePlayer::LoadWaveBytes(const std::string& bytes) {
    Keep(ParseWave(bytes));
}

void WavePlayer::Keep(std::optional<LoadedWave> wave) {
    WaveLoaded = false;
    wave_ = std::move(wave); // a sound that failed to load never replays the one before it
    SampleCount = 0;
    if (!wave_) return;
    SampleCount = static_cast<std::int64_t>(wave_->Samples.size() / wave_->Format.BlockAlign);
    WaveLoaded = true;
}

void WavePlayer::PlayWave() {
    if (!WaveLoaded || !wave_) return;
    if (!out_.Open(wave_->Format)) {
        LogFault(LogArea::Sound, "the sound output did not open");
        return;
    }
    const std::size_t align = wave_->Format.BlockAlign;
    const auto first =
        static_cast<std::size_t>(std::clamp<std::int64_t>(StartSample, 0, SampleCount)) * align;
    const auto last = static_cast<std::size_t>(std::clamp<std::int64_t>(EndSample, 0, SampleCount)) * align;
    if (last <= first) return;
    WavePlaying = out_.Write(std::span<const std::uint8_t>(wave_->Samples).subspan(first, last - first));
}

void WavePlayer::StopWave() {
    out_.Reset();
    out_.Close();
    WavePlaying = false;
}

} // namespace gallowsby

// Small RIFF/WAVE files made in tests.
#pragma once

#include <cstdint>
#include <string>

namespace gallowsby::test {

inline void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// 16-bit mono PCM of `frames` frames; the format chunk is 16 bytes, or 18 with an extra size.
inline std::string MakeWave(std::uint32_t rate, std::uint32_t frames, bool extraSize = false) {
    std::string fmt;
    Put16(fmt, 1);
    Put16(fmt, 1);
    Put32(fmt, rate);
    Put32(fmt, rate * 2);
    Put16(fmt, 2);
    Put16(fmt, 16);
    if (extraSize) Put16(fmt, 0);
    std::string data(frames * 2, '\x11');
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    body += "data";
    Put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// Any header, for files a hostile or careless tool could write. dataBytes of data follow the
// header unless declaredData says the chunk is longer than what the file holds.
struct WaveShape {
    std::uint16_t Tag = 1;
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 8000;
    std::uint16_t BlockAlign = 2;
    std::uint16_t Bits = 16;
    std::uint32_t DataBytes = 16;
    std::uint32_t DeclaredData = 0; // 0: the same as DataBytes
};

inline std::string MakeWave(const WaveShape& w) {
    std::string body = "WAVEfmt ";
    Put32(body, 16);
    Put16(body, w.Tag);
    Put16(body, w.Channels);
    Put32(body, w.Rate);
    Put32(body, w.Rate * w.BlockAlign);
    Put16(body, w.BlockAlign);
    Put16(body, w.Bits);
    body += "data";
    Put32(body, w.DeclaredData != 0 ? w.DeclaredData : w.DataBytes);
    body += std::string(w.DataBytes, '\x22');
    std::string file = "RIFF";
    Put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

} // namespace gallowsby::test

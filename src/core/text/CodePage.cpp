#include "core/text/CodePage.h"

#include <algorithm>
#include <array>

namespace gallowsby {
namespace {

// Code points of the bytes 0x80-0x9F; the undefined ones stand for themselves.
constexpr std::array<char32_t, 32> HighControlRow{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One decoded UTF-8 sequence: its code point and length, or length 0 when the bytes are not
// well-formed (a stray continuation, a truncated or overlong sequence, a surrogate, above U+10FFFF).
struct Sequence {
    char32_t Code = 0;
    std::size_t Length = 0;
};

Sequence DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(next)) return {};
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// The line end at `at` (CR LF, LF or CR): its length, 0 when there is none.
std::size_t LineEndAt(std::string_view text, std::size_t at) {
    if (text[at] == '\n') return 1;
    if (text[at] != '\r') return 0;
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The combining mark that, after its plain letter, spells a page letter (U+0301 for É and é), or 0.
char32_t MarkOf(unsigned char byte) {
    // By place in the rows 0xC0-0xDF and 0xE0-0xFF (À Á Â Ã Ä Å Æ Ç ... Ý Þ ß).
    constexpr std::array<char32_t, 32> row{0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0,     0x327,
                                           0x300, 0x301, 0x302, 0x308, 0x300, 0x301, 0x302, 0x308,
                                           0,     0x303, 0x300, 0x301, 0x302, 0x303, 0x308, 0,
                                           0,     0x300, 0x301, 0x302, 0x308, 0x301, 0,     0};
    switch (byte) {
    case 0x8A: // Š
    case 0x9A: // š
    case 0x8E: // Ž
    case 0x9E: // ž
        return 0x30C;
    case 0x9F: // Ÿ
    case 0xFF: // ÿ
        return 0x308;
    default:
        return byte >= 0xC0 ? row[(byte - 0xC0u) % 0x20u] : 0;
    }
}

// The page letter a plain letter and a combining mark spell (e + U+0301 = é): text from editors
// that keep letters decomposed.
std::optional<char> Composed(char base, char32_t mark) {
    const bool small = base >= 'a' && base <= 'z';
    const char plain = small ? static_cast<char>(base - 0x20) : base;
    for (unsigned byte = 0x8A; byte <= 0xFF; ++byte) {
        const char c = static_cast<char>(byte);
        const bool byteSmall = byte >= 0xE0 || byte == 0x9A || byte == 0x9E;
        if (MarkOf(static_cast<unsigned char>(byte)) == mark && PlainLetterOf(c) == plain &&
            byteSmall == small)
            return c;
    }
    return std::nullopt;
}

// One line of UTF-8 in page bytes; the characters it cannot hold become "?" and are listed.
std::string LineToPage(std::string_view line, std::vector<char32_t>& missing) {
    std::string page;
    page.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const Sequence sequence = DecodeAt(line, at);
        at += sequence.Length;
        if (sequence.Code >= 0x300 && sequence.Code <= 0x36F && !page.empty()) { // a combining mark
            if (const auto letter = Composed(page.back(), sequence.Code)) {
                page.back() = *letter;
                continue;
            }
        }
        if (const auto byte = PageByteOf(sequence.Code)) {
            page += static_cast<char>(*byte);
            continue;
        }
        page += '?';
        if (std::find(missing.begin(), missing.end(), sequence.Code) == missing.end())
            missing.push_back(sequence.Code);
    }
    return page;
}

PageText Utf8ToPage(std::string_view text) {
    PageText result;
    result.Text.reserve(text.size() + text.size() / 8);
    std::int64_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        ++number;
        std::size_t end = start;
        while (end < text.size() && LineEndAt(text, end) == 0)
            ++end;
        const std::size_t ending = end < text.size() ? LineEndAt(text, end) : 0;
        std::vector<char32_t> missing;
        const std::string_view original = text.substr(start, end - start);
        const std::string line = LineToPage(original, missing);
        if (missing.empty()) {
            result.Text += line;
            if (ending != 0) result.Text += "\r\n";
        } else {
            result.Refused.push_back({number, std::string(original.substr(0, original.find(';'))), std::move(missing)});
        }
        start = end + ending;
    }
    return result;
}

} // namespace

char32_t UnicodeOfPageByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRow[byte - 0x80u];
    return byte;
}

std::optional<unsigned char> PageByteOf(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (std::size_t k = 0; k < HighControlRow.size(); ++k)
        if (HighControlRow[k] == code) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

bool IsMultiByteUtf8(std::string_view text) {
    bool multiByte = false;
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = DecodeAt(text, at);
        if (sequence.Length == 0) return false;
        multiByte = multiByte || sequence.Length > 1;
        at += sequence.Length;
    }
    return multiByte;
}

std::string WithCrLfLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    std::size_t at = 0;
    for (std::size_t end = text.find_first_of("\r\n"); end != std::string_view::npos;
         end = text.find_first_of("\r\n", at)) {
        result.append(text.substr(at, end - at)).append("\r\n");
        at = end + LineEndAt(text, end);
    }
    result.append(text.substr(at));
    return result;
}

std::string PageToUtf8(std::string_view page) {
    std::string text;
    text.reserve(page.size() + page.size() / 8);
    for (const char c : page) {
        const char32_t code = UnicodeOfPageByte(static_cast<unsigned char>(c));
        if (code < 0x80) {
            text += c;
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

std::string Utf8ToPageLossy(std::string_view text) {
    std::vector<char32_t> missing;
    return LineToPage(text, missing);
}

PageText ToPageText(std::string_view raw) {
    if (!IsMultiByteUtf8(raw)) return {WithCrLfLineEnds(raw), {}};
    if (raw.starts_with(ByteOrderMark)) raw.remove_prefix(ByteOrderMark.size());
    return Utf8ToPage(raw);
}

std::string CodePointName(char32_t code) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (auto value = static_cast<std::uint32_t>(code); value != 0 || hex.size() < 4; value >>= 4)
        hex.insert(hex.begin(), digits[value & 0xFu]);
    return "U+" + hex;
}

char PlainLetterOf(char c) {
    // Capitals and small letters of 0xC0-0xFF, by their place in the row; '\0' for no plain letter.
    constexpr std::string_view row{"AAAAAA\0CEEEEIIII\0NOOOOO\0\0UUUUY\0\0", 32};
    const auto code = static_cast<unsigned char>(c);
    switch (code) {
    case 0x8A: // Š
    case 0x9A: // š
        return 'S';
    case 0x8E: // Ž
    case 0x9E: // ž
        return 'Z';
    case 0x9F: // Ÿ
    case 0xFF: // ÿ
        return 'Y';
    default:
        break;
    }
    if (code < 0xC0) return '\0';
    const std::size_t place = (code - 0xC0u) % 0x20u;
    return place < row.size() ? row[place] : '\0';
}

} // namespace gallowsby

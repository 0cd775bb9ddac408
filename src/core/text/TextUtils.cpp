/*
 * Small text helpers: a 1-based tokenizer, trimming and blank tests, runs of CR LF, a byte
 * counter, and upper case on the Windows-1252 page. Only the space character counts as blank, so
 * tabs and other white space are kept.
 */
#include "core/text/TextUtils.h"

#include <algorithm>

namespace gallowsby {

bool GetToken(std::string_view text, std::string_view separator, std::int64_t& position,
              std::string_view& token) {
    token = {};
    const auto length = static_cast<std::int64_t>(text.size());
    if (position > length) return false;
    if (position < 1) position = 1;
    const auto start = static_cast<std::size_t>(position - 1);
    // An empty separator never matches: the rest of the text is one token.
    std::size_t found = separator.empty() ? std::string_view::npos : text.find(separator, start);
    if (found == std::string_view::npos) found = text.size();
    token = text.substr(start, found - start);
    // Position moves just past the separator: in "ab;cd" the tokens start at 1 and 4, and after
    // "cd" position is 7. A separator at the very end leaves position one past the end, so no
    // empty last token follows. Empty text still gives one empty token.
    position = static_cast<std::int64_t>(found) + 1 + static_cast<std::int64_t>(separator.size());
    return true;
}

bool GetToken(std::string_view text, std::string_view separator, std::int64_t& position, std::string& token) {
    std::string_view view;
    const bool taken = GetToken(text, separator, position, view);
    // The token is assigned even when nothing is taken, so a false return leaves it empty.
    token.assign(view);
    return taken;
}

std::string NewLines(std::int64_t count) {
    std::string lines;
    for (std::int64_t i = 0; i < count; ++i)
        lines += "\r\n";
    return lines;
}

std::int64_t CountByte(std::string_view text, char byte) {
    // Counted in runs of 255 into a byte-wide sum: a loop the compiler turns into vector code.
    std::int64_t count = 0;
    for (std::size_t start = 0; start < text.size(); start += 255) {
        const std::size_t end = std::min(text.size(), start + 255);
        // A run holds at most 255 matches, the most an unsigned char can count, so the byte-wide
        // sum never wraps.
        unsigned char run = 0;
        for (std::size_t i = start; i < end; ++i)
            run = static_cast<unsigned char>(run + (text[i] == byte ? 1 : 0));
        count += run;
    }
    return count;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view TrimRightSpaces(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return {};
    return text.substr(0, last + 1);
}

char UpperCase(char c) {
    const auto code = static_cast<unsigned char>(c);
    const bool ascii = code >= 'a' && code <= 'z';
    // Small letters 0xE0-0xFE sit 0x20 above their capitals (é 0xE9 becomes É 0xC9). ß at 0xDF is
    // below this range and stays. ÿ is handled apart because its capital is in the 0x80 row.
    const bool accented = code >= 0xE0 && code <= 0xFE && code != 0xF7; // not the division sign
    if (ascii || accented) return static_cast<char>(code - 0x20);
    switch (code) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        // š, œ and ž sit 0x10 above Š, Œ and Ž.
        return static_cast<char>(code - 0x10);
    case 0xFF: // ÿ
        return '\x9F';
    default:
        return c;
    }
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperCase(c);
    return upper;
}

} // namespace gallowsby

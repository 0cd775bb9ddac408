// The program's single-byte text is Windows-1252: Latin-1's printable characters plus, in
// 0x80-0x9F, the euro sign, curly quotes, dashes, Š, Œ, Ž, š, œ, ž and Ÿ. The five bytes the page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the same code points (U+0081 ...), so
// every byte maps to a character and back.
//
// Lists written by today's editors arrive as UTF-8, with LF or CR line ends:
//   raw bytes -> ToPageText -> page bytes with CR LF line ends (+ the lines that could not be held)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

// The Unicode code point a page byte stands for.
char32_t UnicodeOfPageByte(unsigned char byte);
// The page byte of a code point, or nothing when the page cannot hold it.
std::optional<unsigned char> PageByteOf(char32_t code);

// True when text is valid UTF-8 and holds at least one multi-byte sequence: pure ASCII and
// single-byte text with accented letters are not.
bool IsMultiByteUtf8(std::string_view text);

// Text with every line end (CR LF, LF or CR) written as CR LF.
std::string WithCrLfLineEnds(std::string_view text);

// A line of a UTF-8 list that holds characters the page cannot hold.
struct RefusedLine {
    std::int64_t Number = 0;       // 1-based line number in the file
    std::string Word;              // the line's first field as the file has it (UTF-8)
    std::vector<char32_t> Missing; // the characters the page cannot hold, once each, in order
};

struct PageText {
    std::string Text; // page bytes, CR LF line ends, refused lines left out
    std::vector<RefusedLine> Refused;
};

// A word file or an imported list as the program's text: UTF-8 (see IsMultiByteUtf8; a leading
// byte-order mark is dropped) is converted line by line; anything else is taken as page bytes.
// Either way the line ends become CR LF.
PageText ToPageText(std::string_view raw);

// Page bytes as UTF-8: every byte its character (the inverse of Utf8ToPageLossy for page text).
std::string PageToUtf8(std::string_view page);

// UTF-8 text in page bytes, "?" for each character the page cannot hold.
std::string Utf8ToPageLossy(std::string_view text);

// "U+0141" for a code point.
std::string CodePointName(char32_t code);

// The plain capital a Latin letter with a diacritic is built on (É -> E, Ñ -> N, Š -> S, ÿ -> Y),
// or 0 for any other byte. Letters of their own (Æ, Œ, Ø, ß, Ð, Þ) have none.
char PlainLetterOf(char c);

} // namespace gallowsby

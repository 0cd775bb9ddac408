// Text utilities: tokens at a separator, blank tests, line breaks, upper case.
// Positions are 1-based, as the store files' readers count them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gallowsby {

// Codes of the line-break characters, as key handlers see Enter (carriage return) and a line feed.
constexpr int EnterKeyCode = 13;
constexpr int LineFeedCode = 10;

// Takes the token that starts at position (1-based; below 1 means 1) up to the next separator.
// Returns false, leaving position alone, once position is past the end of the text.
bool GetToken(std::string_view text, std::string_view separator, std::int64_t& position, std::string& token);
bool GetToken(std::string_view text, std::string_view separator, std::int64_t& position,
              std::string_view& token);

// count CR LF pairs (none when count < 1).
std::string NewLines(std::int64_t count);

// True when text is empty or holds only spaces (character 32).
bool IsBlank(std::string_view text);

// How many times byte occurs in text, fast enough for the checks of whole store texts.
std::int64_t CountByte(std::string_view text, char byte);

// Removes spaces (character 32 only) at the start and end, or the end only.
std::string_view TrimSpaces(std::string_view text);
std::string_view TrimRightSpaces(std::string_view text);

// Upper case on the Windows-1252 page: a-z, the accented small letters of Latin-1, and š, œ, ž, ÿ
// to Š, Œ, Ž, Ÿ. ß and µ have no capital on the page and stay.
char UpperCase(char c);
std::string UpperCase(std::string_view text);

} // namespace gallowsby

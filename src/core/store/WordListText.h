// Word lists as users bring them: the word file, an imported list, a shipped starter list.
#pragma once

#include "core/text/CodePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

// What the user is told when lines of the word file were left out at start-up.
std::string SkippedLinesMessage(const std::vector<RefusedLine>& refused);
// What the user is told when an imported list is refused.
std::string RefusedImportMessage(const std::vector<RefusedLine>& refused);

// A line of a list, its 1-based number and its text (page bytes).
struct ListLine {
    std::int64_t Number = 0;
    std::string Text;
};

// The first line of a list to import (page text, CR LF lines) that does not hold exactly one word
// and one category, "word;CATEGORY", both not blank; lines the word store reads as nothing (empty,
// or one space) are passed over. A list without one such pair gives its first line.
std::optional<ListLine> FirstLineNotAPair(std::string_view text);
// What the user is told when an imported list is refused for that line.
std::string NotAPairImportMessage(const ListLine& line);

// The lines of a word file (page text as ToPageText gave it, refused lines left out) that the word
// store skips although they hold something: one character, so no word and category. Numbered as
// in the file, the refused lines counted.
std::vector<ListLine> LinesWithoutCategory(std::string_view text, const std::vector<RefusedLine>& refused);

// The shipped starter list for a language (ISO 639-1 code, "fr"), English for any language
// without a list of its own.
std::string StarterListName(std::string_view language);

} // namespace gallowsby

// Word lists as users bring them: the word file, an imported list, a shipped starter list.
#pragma once

#include "core/text/CodePage.h"

#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

// What the user is told when lines of the word file were left out at start-up.
std::string SkippedLinesMessage(const std::vector<RefusedLine>& refused);
// What the user is told when an imported list is refused.
std::string RefusedImportMessage(const std::vector<RefusedLine>& refused);

// The shipped starter list for a language (ISO 639-1 code, "fr"), English for any language
// without a list of its own.
std::string StarterListName(std::string_view language);

} // namespace gallowsby

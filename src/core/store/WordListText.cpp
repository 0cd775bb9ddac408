#include "core/store/WordListText.h"

#include <array>

namespace gallowsby {
namespace {

// line 3, "Łódź" (U+0141, U+017A), in UTF-8
std::string Describe(const RefusedLine& line) {
    std::string text = "line " + std::to_string(line.Number) + ", \"" + line.Word + "\" (";
    for (std::size_t k = 0; k < line.Missing.size(); ++k) {
        if (k != 0) text += ", ";
        text += CodePointName(line.Missing[k]);
    }
    return text + ")";
}

std::string LinesText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

} // namespace

std::string SkippedLinesMessage(const std::vector<RefusedLine>& refused) {
    std::string text = LinesText(refused.size()) +
                       " of the word file were skipped: they hold letters that the word list cannot "
                       "hold (Western European letters only). The first is " +
                       Describe(refused.front()) + ".";
    return text + " The next save of the word list leaves them out.";
}

std::string RefusedImportMessage(const std::vector<RefusedLine>& refused) {
    std::string text = "That file cannot be used: " + Describe(refused.front()) +
                       ", holds letters that the word list cannot hold (Western European letters only)";
    if (const std::size_t others = refused.size() - 1; others > 0)
        text += ", as do " + std::to_string(others) + (others == 1 ? " other line" : " other lines");
    return text + ". Nothing was imported; the word list is unchanged.";
}

std::string StarterListName(std::string_view language) {
    constexpr std::array<std::string_view, 3> own{"de", "es", "fr"};
    for (const std::string_view code : own)
        if (language == code) return "starter-words-" + std::string(code) + ".txt";
    return "starter-words.txt";
}

} // namespace gallowsby

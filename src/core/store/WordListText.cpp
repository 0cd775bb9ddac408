#include "core/store/WordListText.h"
#include "core/text/Translation.h"

#include <array>

namespace gallowsby {
namespace {

// line 3, "Łódź" (U+0141, U+017A), in UTF-8
std::string Describe(const RefusedLine& line) {
    std::string text =
        FillIn(TranslatedUtf8("Stores", "line %1, \"%2\" ("), {std::to_string(line.Number), line.Word});
    for (std::size_t k = 0; k < line.Missing.size(); ++k) {
        if (k != 0) text += ", ";
        text += CodePointName(line.Missing[k]);
    }
    return text + ")";
}

std::string LinesText(std::size_t count) {
    return FillIn(TranslatedUtf8("Stores", count == 1 ? ForTranslation("Stores", "%1 line")
                                                      : ForTranslation("Stores", "%1 lines")),
                  {std::to_string(count)});
}

} // namespace

std::string SkippedLinesMessage(const std::vector<RefusedLine>& refused) {
    return FillIn(TranslatedUtf8("Stores",
                                 "%1 of the word file were skipped: they hold letters that the word list "
                                 "cannot hold (Western European letters only). The first is %2. The "
                                 "next save of the word list leaves them out."),
                  {LinesText(refused.size()), Describe(refused.front())});
}

std::string RefusedImportMessage(const std::vector<RefusedLine>& refused) {
    std::string text =
        FillIn(TranslatedUtf8("Stores", "That file cannot be used: %1, holds letters that the word "
                                        "list cannot hold (Western European letters only)"),
               {Describe(refused.front())});
    if (const std::size_t others = refused.size() - 1; others > 0)
        text +=
            FillIn(TranslatedUtf8("Stores", others == 1 ? ForTranslation("Stores", ", as do %1 other line")
                                                        : ForTranslation("Stores", ", as do %1 other lines")),
                   {std::to_string(others)});
    return text + TranslatedUtf8("Stores", ". Nothing was imported; the word list is unchanged.");
}

std::string StarterListName(std::string_view language) {
    constexpr std::array<std::string_view, 3> own{"de", "es", "fr"};
    for (const std::string_view code : own)
        if (language == code) return "starter-words-" + std::string(code) + ".txt";
    return "starter-words.txt";
}

} // namespace gallowsby

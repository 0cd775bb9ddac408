/*
 * Builds the messages the user sees about word lists, and checks list text line by line. Lines are
 * split at CR LF and fields at ";" with GetToken, after the spaces around the whole text are
 * trimmed. The messages that quote a refused line's word use TranslatedUtf8, because that word is
 * UTF-8. NotAPairImportMessage uses Translated, because the line it quotes is page bytes.
 */
#include "core/store/WordListText.h"
#include "core/text/TextUtils.h"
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

// The singular pattern is picked only for exactly one line, so 0 reads "0 lines" and 3 reads "3
// lines".
std::string LinesText(std::size_t count) {
    return FillIn(TranslatedUtf8("Stores", count == 1 ? ForTranslation("Stores", "%1 line")
                                                      : ForTranslation("Stores", "%1 lines")),
                  {std::to_string(count)});
}

} // namespace

// Describes only the first refused line and counts the rest, so refused must hold at least one
// line.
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
    // Counts the lines beyond the first: with 3 refused lines this appends ", as do 2 other
    // lines", and with one refused line nothing is appended.
    if (const std::size_t others = refused.size() - 1; others > 0)
        text +=
            FillIn(TranslatedUtf8("Stores", others == 1 ? ForTranslation("Stores", ", as do %1 other line")
                                                        : ForTranslation("Stores", ", as do %1 other lines")),
                   {std::to_string(others)});
    return text + TranslatedUtf8("Stores", ". Nothing was imported; the word list is unchanged.");
}

std::optional<ListLine> FirstLineNotAPair(std::string_view text) {
    // Read as the word store reads it: the spaces around the whole text do not count.
    const std::string_view content = TrimSpaces(text);
    std::optional<ListLine> first;
    bool anyPair = false;
    std::int64_t linePos = 0;
    std::int64_t number = 0;
    std::string_view line;
    // A trailing separator yields no empty last token, so a final CR LF adds no line. Empty text
    // still yields one empty line, which then becomes the fallback answer.
    while (GetToken(content, "\r\n", linePos, line)) {
        if (++number == 1) first = ListLine{1, std::string(line)};
        // An empty line or a single space is passed over. A single non-space character falls
        // through and is refused for holding one token.
        if (line.size() < 2 && IsBlank(line)) continue;
        std::int64_t tokenPos = 0;
        int tokens = 0;
        bool blank = false;
        std::string_view token;
        // Counts the fields: "word;CAT" and "word;CAT;" give 2 and pass, while "word;" gives 1 and
        // "a;;B" gives 3, and both are refused. A field of spaces also refuses the line.
        while (GetToken(line, ";", tokenPos, token)) {
            ++tokens;
            blank = blank || IsBlank(token);
        }
        if (tokens != 2 || blank) return ListLine{number, std::string(line)};
        anyPair = true;
    }
    // A list with at least one pair and no bad line passes. Otherwise the first line is reported,
    // even when it is blank.
    if (anyPair) return std::nullopt;
    return first ? first : ListLine{1, {}};
}

std::string NotAPairImportMessage(const ListLine& line) {
    constexpr std::size_t shown = 40;
    // A long line is cut to its first 40 bytes plus "...", so a 50-byte line shows as 43
    // characters.
    const std::string text = line.Text.size() > shown ? line.Text.substr(0, shown) + "..." : line.Text;
    return FillIn(Translated("Stores", "That file cannot be used: line %1, \"%2\", does not hold exactly one "
                                       "word and one category (word;CATEGORY). Nothing was imported; the "
                                       "word list is unchanged."),
                  {std::to_string(line.Number), text});
}

std::vector<ListLine> LinesWithoutCategory(std::string_view text, const std::vector<RefusedLine>& refused) {
    std::vector<ListLine> lines;
    auto next = refused.begin();
    std::int64_t fileNumber = 0;
    std::int64_t linePos = 0;
    std::string_view line;
    const std::string_view content = TrimSpaces(text); // as the word store reads it
    while (GetToken(content, "\r\n", linePos, line)) {
        ++fileNumber;
        for (; next != refused.end() && next->Number == fileNumber; ++next)
            ++fileNumber; // the line the page could not hold is not in the text
        // A lone ";" is a record of empty fields as a save writes it, not a word without a category.
        if (line.size() < 2 && !IsBlank(line) && line != ";") lines.push_back({fileNumber, std::string(line)});
    }
    return lines;
}

// The code must match exactly, so "fr" picks the French list while "fr-CA" or "it" falls back to
// starter-words.txt.
std::string StarterListName(std::string_view language) {
    constexpr std::array<std::string_view, 3> own{"de", "es", "fr"};
    for (const std::string_view code : own)
        if (language == code) return "starter-words-" + std::string(code) + ".txt";
    return "starter-words.txt";
}

} // namespace gallowsby

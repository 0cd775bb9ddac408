/*
 * Turns a GameRound into the sentences a screen reader speaks after each change. KeyNews needs
 * FilledCells as it was before the key reached the round, since the difference is the count of
 * cells that key filled. The other functions read only the round as it stands.
 */
#include "core/game/GameNews.h"

#include "core/game/Board.h"
#include "core/text/TextUtils.h"
#include "core/text/Translation.h"

namespace gallowsby {
namespace {

// "1 letter", "3 letters": one and many are patterns with %1 for the number.
std::string Counted(int count, const char* one, const char* many) {
    // Only the pattern for this count is translated, so 1 takes one and 0 or 2 take many.
    return FillIn(Translated("Game news", count == 1 ? one : many), {std::to_string(count)});
}

std::string Letter(int code) {
    return std::string(1, UpperCase(static_cast<char>(code)));
}

} // namespace

int FilledCells(const GameRound& round) {
    // Clear only changes the status, so the last word's cells may still hold letters; without a
    // game none are counted.
    if (round.Status() == RoundStatus::NoGame) return 0;
    int filled = 0;
    for (std::size_t i = 0; i < round.Layout().Shown.size(); ++i)
        if (round.CellCode(i) != 0) ++filled;
    return filled;
}

std::string KeyNews(const GameRound& round, int code, KeyOutcome outcome, int filledBefore) {
    const std::string letter = Letter(code);
    switch (outcome) {
    case KeyOutcome::Ignored:
    case KeyOutcome::NewGame:
        return {};
    case KeyOutcome::Right:
        // The count is of cells this key filled: E in THREE fills two, giving "2 letters" when
        // none were filled before.
        return FillIn(Translated("Game news", "%1, right, %2: %3."),
                      {letter,
                       Counted(FilledCells(round) - filledBefore, ForTranslation("Game news", "%1 letter"),
                               ForTranslation("Game news", "%1 letters")),
                       SpokenPattern(round)});
    case KeyOutcome::Wrong:
        // After the third miss, 10 - 3 gives "7 wrong guesses".
        return FillIn(Translated("Game news", "%1, wrong, %2 left."),
                      {letter, Counted(MaxWrongGuesses - round.WrongCount(),
                                       ForTranslation("Game news", "%1 wrong guess"),
                                       ForTranslation("Game news", "%1 wrong guesses"))});
    case KeyOutcome::Won:
        return FillIn(
            Translated("Game news", "%1, right. You won! The word is %2. Press Enter for a new word."),
            {letter, SpelledWord(round.CurrentWord())});
    case KeyOutcome::Lost:
        return FillIn(
            Translated("Game news", "%1, wrong. You lost. The word was %2. Press Enter for a new word."),
            {letter, SpelledWord(round.CurrentWord())});
    }
    // Reached only for a value outside the enum.
    return {};
}

std::string NewWordNews(const GameRound& round, const std::string& category) {
    if (round.Status() == RoundStatus::NoGame) return {};
    // Letters are the layout's shown cells, one per letter without "_": "new_york" gives 7 letters
    // in 2 words.
    const std::size_t pieces = SplitWordIntoLines(round.CurrentWord()).WordLines.size();
    const std::string letters =
        Counted(static_cast<int>(round.Layout().Shown.size()), ForTranslation("Game news", "%1 letter"),
                ForTranslation("Game news", "%1 letters"));
    if (pieces < 2)
        return FillIn(Translated("Game news", "New word: %1, %2."),
                      {UpperCase(ShownCategory(category)), letters});
    return FillIn(Translated("Game news", "New word: %1, %2 in %3."),
                  {UpperCase(ShownCategory(category)), letters,
                   Counted(static_cast<int>(pieces), ForTranslation("Game news", "%1 word"),
                           ForTranslation("Game news", "%1 words"))});
}

std::string SpelledWord(const std::string& word) {
    std::string spelled;
    for (const std::string& piece : SplitWordIntoLines(word).WordLines) {
        // spelled is still empty before the first letter, so "space" only ever goes between
        // letters and never at the start, even after a leading "_".
        if (!spelled.empty()) spelled += ' ' + Translated("Game news", "space");
        for (const char c : piece) {
            if (!spelled.empty()) spelled += ' ';
            spelled += UpperCase(c);
        }
    }
    return spelled;
}

} // namespace gallowsby

#include "core/game/GameNews.h"

#include "core/game/Board.h"
#include "core/store/TextUtils.h"

namespace gallowsby {
namespace {

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string Letter(int code) {
    return std::string(1, UpperCase(static_cast<char>(code)));
}

constexpr const char* NextWordHint = " Press Enter for a new word.";

} // namespace

int FilledCells(const GameRound& round) {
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
        return letter + ", right, " + Counted(FilledCells(round) - filledBefore, "letter", "letters") + ": " +
               SpokenPattern(round) + '.';
    case KeyOutcome::Wrong:
        return letter + ", wrong, " +
               Counted(MaxWrongGuesses - round.WrongCount(), "wrong guess", "wrong guesses") + " left.";
    case KeyOutcome::Won:
        return letter + ", right. You won! The word is " + SpelledWord(round.CurrentWord()) + '.' +
               NextWordHint;
    case KeyOutcome::Lost:
        return letter + ", wrong. You lost. The word was " + SpelledWord(round.CurrentWord()) + '.' +
               NextWordHint;
    }
    return {};
}

std::string NewWordNews(const GameRound& round, const std::string& category) {
    if (round.Status() == RoundStatus::NoGame) return {};
    const std::size_t pieces = SplitWordIntoLines(round.CurrentWord()).WordLines.size();
    std::string news = "New word: " + UpperCase(category) + ", " +
                       Counted(static_cast<int>(round.Layout().Shown.size()), "letter", "letters");
    if (pieces > 1) news += " in " + Counted(static_cast<int>(pieces), "word", "words");
    return news + '.';
}

std::string SpelledWord(const std::string& word) {
    std::string spelled;
    for (const std::string& piece : SplitWordIntoLines(word).WordLines) {
        if (!spelled.empty()) spelled += " space";
        for (const char c : piece) {
            if (!spelled.empty()) spelled += ' ';
            spelled += UpperCase(c);
        }
    }
    return spelled;
}

} // namespace gallowsby

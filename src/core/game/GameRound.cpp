/*
 * Plays one round on a word's board layout and records it in the application state. Start resets
 * every per-round array. KeyPress then compares the typed letter in capitals with each letter of
 * the word, fills the matching cells and counts one right or wrong guess per key press. The round
 * ends when all cells are filled or at the tenth miss. The Record functions add to the player's
 * text-held counters and append a game record whose index also keys PlayedWords.
 */
#include "core/game/GameRound.h"
#include "core/text/Translation.h"

#include "core/text/CodePage.h"
#include "core/store/Formats.h"
#include "core/text/TextUtils.h"

#include <algorithm>

namespace gallowsby {

void GameRound::Start(std::string word, std::int64_t wordIndex, BoardLayout layout) {
    currentWord_ = std::move(word);
    wordIndex_ = wordIndex;
    // wordLetters_ and letterString_ both hold the word without "_", so index i of either is the
    // letter of shown cell i.
    wordLetters_.clear();
    for (const char c : currentWord_)
        if (c != '_') wordLetters_ += c;
    letterString_ = SplitWordIntoLines(currentWord_).LetterString;
    layout_ = std::move(layout);
    cells_.assign(layout_.Shown.size(), 0);
    revealed_.assign(layout_.Shown.size(), false);
    guesses_.fill(0);
    tried_.fill(false);
    right_.fill(false);
    rightCount_ = 0;
    wrongCount_ = 0;
    status_ = RoundStatus::InProgress;
}

std::string SpokenPattern(const GameRound& round) {
    if (round.Status() == RoundStatus::NoGame) return {};
    std::string spoken;
    std::size_t cell = 0;
    const std::size_t cells = round.Layout().Shown.size();
    for (const std::string& piece : SplitWordIntoLines(round.CurrentWord()).WordLines) {
        if (!spoken.empty()) spoken += ' ' + Translated("Game news", "space");
        for (std::size_t n = 0; n < piece.size() && cell < cells; ++n, ++cell) {
            if (!spoken.empty()) spoken += ' ';
            const int code = round.CellCode(cell);
            spoken += code == 0 ? '_' : static_cast<char>(code);
        }
    }
    return spoken;
}

void GameRound::Clear() {
    // Cells and counts stay until the next Start; NoGame alone makes KeyPress, FilledCells and
    // SpokenPattern treat the round as empty.
    status_ = RoundStatus::NoGame;
}

KeyOutcome GameRound::KeyPress(int code) {
    if (code == ' ' || status_ == RoundStatus::NoGame) return KeyOutcome::Ignored;
    if (Ended()) return code == EnterKeyCode ? KeyOutcome::NewGame : KeyOutcome::Ignored;
    // Control keys (Enter during a game, Tab, Backspace, Escape) are no guesses.
    if (code < 32 || code == 127) return KeyOutcome::Ignored;

    if (code > 0xFF) return KeyOutcome::Ignored; // no character of the page: it is in no word

    const int guess = static_cast<unsigned char>(UpperCase(static_cast<char>(code)));
    bool found = false;
    bool right = false;
    for (std::size_t i = 0; i < letterString_.size() && i < cells_.size(); ++i) {
        if (!Finds(guess, wordLetters_[i])) continue;
        found = true;
        // A cell filled before still counts as found, so a key whose cells are all filled is
        // ignored rather than taken as a miss.
        if (cells_[i] != 0) continue;
        // The cell shows the word's own letter in capitals: e may reveal É.
        cells_[i] = static_cast<unsigned char>(UpperCase(wordLetters_[i]));
        right = true;
    }
    if (found && !right) return KeyOutcome::Ignored; // found before: the whole key press is ignored
    tried_[static_cast<std::size_t>(guess)] = true;
    right_[static_cast<std::size_t>(guess)] = right;
    if (right) {
        // One right guess per key press, however many cells it filled: A in BANANA fills three
        // cells and adds 1.
        ++rightCount_;
        for (const int cell : cells_)
            if (cell == 0) return KeyOutcome::Right;
        status_ = RoundStatus::Won;
        return KeyOutcome::Won;
    }
    ++wrongCount_;
    // Slots are 1-based, so slot 0 stays 0 and the tenth miss fits the array of 11.
    guesses_[static_cast<std::size_t>(wrongCount_)] = guess;
    if (wrongCount_ < MaxWrongGuesses) return KeyOutcome::Wrong;
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        if (cells_[k] != 0) continue;
        // Every blank cell gets the word's letter in capitals and is marked revealed, so the board
        // shows the whole word.
        cells_[k] = k < wordLetters_.size() ? static_cast<unsigned char>(UpperCase(wordLetters_[k])) : ' ';
        revealed_[k] = true;
    }
    status_ = RoundStatus::Lost;
    return KeyOutcome::Lost;
}

bool GameRound::Tried(int code) const {
    if (code < 0 || code > 0xFF) return false;
    return tried_[static_cast<unsigned char>(UpperCase(static_cast<char>(code)))];
}

bool GameRound::TriedRight(int code) const {
    return Tried(code) && right_[static_cast<unsigned char>(UpperCase(static_cast<char>(code)))];
}

// Letters match in capitals: a word stored in small letters can be guessed too.
bool GameRound::Finds(int guess, char letter) const {
    const char upper = UpperCase(letter);
    if (static_cast<unsigned char>(upper) == guess) return true;
    // Only a key below 0x80 widens to accented letters, through the plain letter of the word's
    // capital; a key of 0x80 or above must match exactly.
    return match_ == LetterMatch::PlainRevealsAccents && guess < 0x80 && PlainLetterOf(upper) == guess;
}

void AddToCounter(std::string& field, double amount) {
    // The loader sets every damaged counter of a counted record to 0; text that still is no
    // counter (a record beyond the count) starts from 0 too, so a finished game is always kept.
    const double start = CounterValue(field).value_or(0.0);
    // Example: "41" plus 1 gives "42"; a sum past MaxCounter stays at MaxCounter.
    field = NumberText(std::min(start + amount, MaxCounter));
}

std::optional<CategoryFields> FieldsOfCategory(const std::string& category) {
    // The name is put in capitals first, so "place" and "Place" compare alike.
    const std::string upper = UpperCase(category);
    for (const Category& known : Categories)
        if (upper == known.Name) return known;
    return std::nullopt;
}

namespace {

void AppendGame(AppState& state, const GameRound& round, const std::string& today, std::string_view outcome) {
    // GameCount moves to the new index only after the record is written.
    const std::int64_t index = state.GameCount + 1;
    state.GameTable[index] = {today, round.CurrentWord(), state.PlayerTable[state.PlayerIndex].Name,
                              std::string(outcome)};
    state.GameCount = index;
    state.Unsaved.Games = true;
}

} // namespace

void RecordFinishedGame(AppState& state, const GameRound& round, const std::string& today) {
    state.Unsaved.Stats = true;
    StatsRecord& stats = state.StatsTable[state.StatsIndex];
    // Any status other than Won counts as a loss, so the round must have ended.
    const bool won = round.Status() == RoundStatus::Won;
    // A category that is none of the known ones skips only the per-category counters; the totals
    // below still grow.
    if (const auto fields = FieldsOfCategory(state.WordTable[round.WordIndex()].Category)) {
        AddToCounter(stats.*(fields->Played), 1);
        AddToCounter(stats.*(won ? fields->Won : fields->Lost), 1);
    }
    AddToCounter(stats.GamesCompleted, 1);
    AddToCounter(stats.Sum_WordLength, static_cast<double>(round.LetterString().size()));
    AddToCounter(stats.RightGuesses, round.RightCount());
    AddToCounter(stats.WrongGuesses, round.WrongCount());
    AppendGame(state, round, today, won ? Outcomes::Won : Outcomes::Lost);
    // Keyed by GameCount after AppendGame raised it, so the entry belongs to the record just
    // written.
    state.PlayedWords[state.GameCount] = {state.WordTable[round.WordIndex()].Category,
                                          static_cast<std::int64_t>(round.LetterString().size()),
                                          round.RightCount(), round.WrongCount()};
}

void RecordQuitGame(AppState& state, const GameRound& round, const std::string& today) {
    AppendGame(state, round, today, Outcomes::Quit);
    // A quit game's PlayedWords entry is empty, and GamesCancelled is the only counter that grows.
    state.PlayedWords[state.GameCount] = {};
    AddToCounter(state.StatsTable[state.StatsIndex].GamesCancelled, 1);
    state.Unsaved.Stats = true;
}

} // namespace gallowsby

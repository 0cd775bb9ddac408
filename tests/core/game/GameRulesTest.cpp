/*
 * Tests the game rules that run below the screen. ChooseWord draws a word the player has not
 * played, with or without a category. GameRound answers each key, including accented letters and
 * the setting that lets a plain letter reveal them, and the news functions say what a key did for
 * a screen reader. Finished and quit games update the stats and game tables, and the score panel
 * turns those counters into captions. Wave files are read by ReadWaveFile and played through a
 * recording output, so each expected sample count and output call can be checked.
 */
#include "core/game/GameNews.h"
#include "core/game/GameRound.h"
#include "core/game/ScorePanel.h"
#include "core/game/Wave.h"
#include "core/game/WordChoice.h"
#include "core/store/Stores.h"
#include "support/Doubles.h"
#include "support/TempDir.h"
#include "support/WaveFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace gallowsby {
namespace {

// Words go in from index 1 up because the tables are 1-based, so the first word added is word 1.
void AddWords(AppState& state, std::initializer_list<std::pair<const char*, const char*>> words) {
    for (const auto& [word, category] : words)
        state.WordTable[++state.WordCount] = {word, category};
}

// Every game gets the same date; the outcome defaults to a win.
void AddGame(AppState& state, const char* word, const char* player, const char* outcome = "W") {
    state.GameTable[++state.GameCount] = {"1/1/26", word, player, outcome};
}

class WordChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddWords(
            state,
            {{"one", "THING"}, {"two", "THING"}, {"three", "THING"}, {"four", "THING"}, {"five", "THING"}});
    }
    AppState state;
    test::ScriptedRandom random;
};

// Traced: a draw of 0.5 among five words gives 0.5 × 5 = 2.5, taken down to 2 and counted from 1,
// so word 3. One call reseeds the generator once.
TEST_F(WordChoiceTest, EmptyHistoryTakesTheFirstDraw) {
    random.Values = {0.5};
    EXPECT_EQ(ChooseWord(state, "ann", random), 3);
    EXPECT_EQ(random.Reseeds, 1);
}

TEST_F(WordChoiceTest, PlayedWordsAreDrawnAgainThenScanned) {
    for (const char* word : {"one", "two", "three", "four"})
        AddGame(state, word, "ann", "quit");
    random.Fallback = 0.0; // always word 1, played: the tries run out and the scan finds the last
    EXPECT_EQ(ChooseWord(state, "ann", random), 5);
    random.Values = {0.0, 0.9};
    // The first draw, 0.0, hits the played word 1; the second, 0.9 × 5 = 4.5, gives word 5.
    EXPECT_EQ(ChooseWord(state, "ann", random), 5) << "the second draw hits the unplayed word";
}

TEST_F(WordChoiceTest, OnlyTheSamePlayersExactGamesCount) {
    AddGame(state, "three", "bob");
    // Neither bob's game of "three" nor ann's game of "Three" makes ann's "three" played, so the
    // 0.5 draw still gives word 3.
    AddGame(state, "Three", "ann"); // another word, compared exactly
    random.Values = {0.5};
    EXPECT_EQ(ChooseWord(state, "ann", random), 3);
}

// A category draws and scans among its own words only (compared in capitals), by the same rule;
// the empty category is every word. The list: 1 paris PLACE, 2 hammer THING, 3 rome place,
// 4 pele PEOPLE, 5 oslo PLACE, 6 golf SPORTS, 7 kiwi FRUIT.
TEST(CategoryChoiceTest, DrawsAndScansAmongTheCategorysWords) {
    // Traced: PLACE holds paris (1), rome (3, "place" matched in capitals) and oslo (5). An empty
    // category draws among all 7, so 0.5 × 7 = 3.5 gives word 4. Within PLACE, 0.5 × 3 = 1.5 gives
    // the second, rome, and 0.99 gives the third, oslo. With paris played, 0.0 then 0.9 gives
    // oslo. With paris and rome played, 0.0 keeps drawing paris until the tries end, and the scan
    // finds oslo. SPORTS holds only golf, so 0.7 gives word 6, whatever else ann played.
    const struct {
        const char* name;
        const char* category;
        std::vector<const char*> played; // by ann
        std::vector<double> draws;       // then 0.0 for ever
        std::optional<std::int64_t> chosen;
    } cases[] = {
        {"AnyIsEveryWord", "", {}, {0.5}, 4},
        {"FirstDrawAmongThree", "PLACE", {}, {0.5}, 3},
        {"LowestAndHighestDraw", "PLACE", {}, {0.99}, 5},
        {"PlayedWordDrawnAgain", "PLACE", {"paris"}, {0.0, 0.9}, 5},
        {"TriesUsedUpThenScanInListOrder", "PLACE", {"paris", "rome"}, {}, 5},
        {"EveryCategoryWordPlayed", "PLACE", {"paris", "rome", "oslo"}, {}, std::nullopt},
        {"NoWordOfTheCategory", "PHRASE", {}, {0.5}, std::nullopt},
        {"OneWordCategory", "SPORTS", {"paris", "hammer"}, {0.7}, 6},
    };
    for (const auto& c : cases) {
        AppState state;
        AddWords(state, {{"paris", "PLACE"},
                         {"hammer", "THING"},
                         {"rome", "place"},
                         {"pele", "PEOPLE"},
                         {"oslo", "PLACE"},
                         {"golf", "SPORTS"},
                         {"kiwi", "FRUIT"}});
        AddGame(state, "oslo", "bob"); // another player's game never counts
        for (const char* word : c.played)
            AddGame(state, word, "ann");
        test::ScriptedRandom random;
        // The case's draws are copied into the script; once they run out, 0.0 is drawn.
        random.Values.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(ChooseWord(state, "ann", random, c.category), c.chosen) << c.name;
    }
}

// The category is kept for each player; what is not one of the five reads as any category.
TEST(CategoryChoiceTest, EachPlayerKeepsTheirCategory) {
    test::MemorySettings settings;
    // A player with nothing kept reads as any category, the empty string.
    EXPECT_EQ(PracticeCategory(settings, "ann"), "");
    SetPracticeCategory(settings, "ann", "SPORTS");
    SetPracticeCategory(settings, "a/b\\c=\xE9", "PEOPLE"); // signs a settings file reads itself
    EXPECT_EQ(PracticeCategory(settings, "ann"), "SPORTS");
    EXPECT_EQ(PracticeCategory(settings, "a/b\\c=\xE9"), "PEOPLE");
    EXPECT_EQ(PracticeCategory(settings, "Ann"), "") << "names are compared exactly";
    SetPracticeCategory(settings, "ann", "sports");
    EXPECT_EQ(PracticeCategory(settings, "ann"), "") << "only the five names, as kept";
    SetPracticeCategory(settings, "ann", "");
    EXPECT_EQ(PracticeCategory(settings, "ann"), "");
    // Keys may hold only letters, digits and '/', so names with '/', '\', '=' or é must be turned
    // into such characters before they become keys.
    auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/'; };
    for (const auto& [key, value] : settings.Values)
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), plain)) << key;
}

// Letters beyond A..Z once each, in capitals, by the letter they are built on; letters of their own
// (Œ, ß) after Z; digits and signs are none.
TEST(ListLettersTest, TheListsOwnLettersBeyondAToZ) {
    const struct {
        std::vector<const char*> words;
        std::string letters;
    } cases[] = {
        {{"dog", "R2-D2"}, ""},
        {{"\xE9t\xE9", "\xC9T\xC9"}, "\xC9"},                        // été, ÉTÉ: one É
        {{"Besan\xE7on", "f\xEAte", "ni\xF1o"}, "\xC7\xCA\xD1"},      // ç ê ñ
        {{"stra\xDF" "e", "\x9C" "uvre", "\xE0"}, "\xC0\x8C\xDF"},    // ß œ à: À, then Œ and ß after Z
        {{"No\xEBl", "\xE9l\xE8ve"}, "\xC8\xC9\xCB"},                 // È É Ë, by code under E
        {{"x\xD7y\xF7"}, ""},                                       // × and ÷ are signs
    };
    for (const auto& c : cases) {
        AppState state;
        for (const char* word : c.words)
            state.WordTable[++state.WordCount] = {word, "THING"};
        // The letters come back as one-byte codes and are compared as a string of those bytes.
        const std::vector<char> letters = ListLettersBeyondAToZ(state);
        EXPECT_EQ(std::string(letters.begin(), letters.end()), c.letters) << c.words.front();
    }
}

TEST_F(WordChoiceTest, NothingLeftOrNothingAtAll) {
    for (const char* word : {"one", "two", "three", "four", "five"})
        AddGame(state, word, "ann", "L");
    // When every word is played, or the list is empty, there is nothing to draw and no word is
    // chosen.
    EXPECT_EQ(ChooseWord(state, "ann", random), std::nullopt);
    EXPECT_EQ(ChooseWord(AppState{}, "ann", random), std::nullopt);
}

// Starts a round as word number 1 with the layout LayOutWord gives.
GameRound Started(const std::string& word) {
    GameRound round;
    round.Start(word, 1, LayOutWord(word));
    return round;
}

// 'a' fills cells 1, 3 and 5 with capital 'A'. RightCount counts right keys, not cells, so it is
// 1, and cell 0 holds 0 while 'b' is unguessed.
TEST(GameRoundTest, OneKeyFillsEveryOccurrence) {
    GameRound round = Started("banana");
    EXPECT_EQ(round.KeyPress('a'), KeyOutcome::Right);
    EXPECT_EQ(round.RightCount(), 1);
    EXPECT_EQ(round.CellCode(1), 'A');
    EXPECT_EQ(round.CellCode(3), 'A');
    EXPECT_EQ(round.CellCode(5), 'A');
    EXPECT_EQ(round.CellCode(0), 0);
    EXPECT_EQ(round.KeyPress('A'), KeyOutcome::Ignored) << "found before";
    EXPECT_EQ(round.RightCount(), 1);
}

// Each wrong key takes the next guess slot, numbered from 1, even when it repeats; a digit counts
// as a wrong guess too, and an empty slot reads 0.
TEST(GameRoundTest, WrongGuessesTakeSlotsEvenWhenRepeated) {
    GameRound round = Started("cat");
    EXPECT_EQ(round.KeyPress('z'), KeyOutcome::Wrong);
    EXPECT_EQ(round.KeyPress('z'), KeyOutcome::Wrong);
    EXPECT_EQ(round.KeyPress('7'), KeyOutcome::Wrong);
    EXPECT_EQ(round.WrongCount(), 3);
    EXPECT_EQ(round.GuessCode(1), 'Z');
    EXPECT_EQ(round.GuessCode(2), 'Z');
    EXPECT_EQ(round.GuessCode(3), '7');
    EXPECT_EQ(round.GuessCode(4), 0);
}

TEST(GameRoundTest, KeysThatAreNoGuesses) {
    GameRound round = Started("cat");
    EXPECT_EQ(round.KeyPress(' '), KeyOutcome::Ignored);
    // 13 is Enter and 8 is Backspace; neither counts as a guess while a game runs. A round that
    // was never started ignores every key.
    EXPECT_EQ(round.KeyPress(13), KeyOutcome::Ignored);
    EXPECT_EQ(round.KeyPress(8), KeyOutcome::Ignored);
    EXPECT_EQ(round.WrongCount(), 0);
    GameRound none;
    EXPECT_EQ(none.KeyPress('a'), KeyOutcome::Ignored);
}

TEST(GameRoundTest, PhraseIsWonAndEnterStartsAgain) {
    GameRound round = Started("go_on");
    EXPECT_EQ(round.KeyPress('g'), KeyOutcome::Right);
    EXPECT_EQ(round.KeyPress('o'), KeyOutcome::Right);
    // The separator is no letter, so finding g, o and n wins "go_on".
    EXPECT_EQ(round.KeyPress('n'), KeyOutcome::Won);
    EXPECT_EQ(round.Status(), RoundStatus::Won);
    // After a win, letters are ignored and only Enter moves on.
    EXPECT_EQ(round.KeyPress('x'), KeyOutcome::Ignored);
    EXPECT_EQ(round.KeyPress(13), KeyOutcome::NewGame);
}

TEST(GameRoundTest, AccentedKeysFindTheirOwnLetters) {
    // The cells are c0 a1 f2 é3 c4 r5 è6 m7 e8, so the e of crème is cell 8.
    GameRound round = Started("caf\xE9_cr\xE8me"); // café crème
    EXPECT_EQ(round.KeyPress('e'), KeyOutcome::Right) << "the plain e of crème";
    EXPECT_EQ(round.CellCode(8), 'E');
    EXPECT_EQ(round.CellCode(3), 0) << "é is not e while the setting is off";
    EXPECT_EQ(round.KeyPress(0xE9), KeyOutcome::Right);
    // A found é shows as its capital É, 0xC9; the wrong ê on the next key is kept as its capital
    // Ê, 0xCA.
    EXPECT_EQ(round.CellCode(3), 0xC9);
    EXPECT_EQ(round.KeyPress(0xC9), KeyOutcome::Ignored) << "É found before";
    EXPECT_EQ(round.KeyPress(0xEA), KeyOutcome::Wrong);
    EXPECT_EQ(round.GuessCode(1), 0xCA);
    GameRound oe = Started("\x9Cuf"); // œuf: œ and its capital Œ sit in 0x80-0x9F
    // The key 0x8C, Œ, matches œ, and the cell shows the capital 0x8C.
    EXPECT_EQ(oe.KeyPress(0x8C), KeyOutcome::Right);
    EXPECT_EQ(oe.CellCode(0), 0x8C);
}

TEST(GameRoundTest, PlainLetterRevealsAccentsWhenSetToAndCountsOnce) {
    GameRound round;
    round.SetLetterMatch(LetterMatch::PlainRevealsAccents);
    // The cells are é0 t1 é2 c3 r4 è5 m6 e7. è finds only cell 5, then e fills 0, 2 and 7.
    // RightCount counts keys, so it is 2, and winning after t, c, r and m makes 6.
    round.Start("\xE9t\xE9_cr\xE8me", 1, LayOutWord("\xE9t\xE9_cr\xE8me")); // été crème
    EXPECT_EQ(round.KeyPress(0xE8), KeyOutcome::Right) << "an accented key finds only itself";
    EXPECT_EQ(round.CellCode(0), 0);
    EXPECT_EQ(round.KeyPress('e'), KeyOutcome::Right) << "e reveals é, and the plain e";
    EXPECT_EQ(round.RightCount(), 2);
    EXPECT_EQ(round.CellCode(0), 0xC9);
    EXPECT_EQ(round.CellCode(2), 0xC9);
    EXPECT_EQ(round.CellCode(5), 0xC8) << "è was found before and keeps its letter";
    EXPECT_EQ(round.CellCode(7), 'E');
    EXPECT_EQ(round.KeyPress('E'), KeyOutcome::Ignored) << "nothing new: no count";
    EXPECT_EQ(round.KeyPress(0xE9), KeyOutcome::Ignored);
    EXPECT_EQ(round.KeyPress('a'), KeyOutcome::Wrong);
    EXPECT_EQ(round.WrongCount(), 1);
    for (const char key : std::string("tcrm"))
        round.KeyPress(key);
    EXPECT_EQ(round.Status(), RoundStatus::Won);
    EXPECT_EQ(round.RightCount(), 6);
}

TEST(GameRoundTest, SettingRevealsEveryPlainLettersFamily) {
    const std::string word = "\xD1\xFC\x8A\x9E\xFF\xC7"; // Ñ ü Š ž ÿ Ç
    GameRound round;
    round.SetLetterMatch(LetterMatch::PlainRevealsAccents);
    round.Start(word, 1, LayOutWord(word));
    // Each plain key n, u, s, z and y reveals its accented letter in the word; c then reveals Ç,
    // the last letter, and wins.
    for (const char key : std::string("nuszy"))
        EXPECT_EQ(round.KeyPress(key), KeyOutcome::Right) << key;
    EXPECT_EQ(round.KeyPress('c'), KeyOutcome::Won);
    EXPECT_EQ(round.CellCode(4), 0x9F) << "ÿ shows as its capital Ÿ";
    GameRound oe;
    oe.SetLetterMatch(LetterMatch::PlainRevealsAccents);
    oe.Start("\x9Cuf", 1, LayOutWord("\x9Cuf"));
    EXPECT_EQ(oe.KeyPress('o'), KeyOutcome::Wrong) << "\u0153 is a letter of its own";
}

TEST(GameRoundTest, TenthWrongGuessLosesAndReveals) {
    GameRound round = Started("dog");
    round.KeyPress('o');
    // After the right 'o', nine wrong keys keep the round going; the tenth, 'l', loses it.
    for (const char key : std::string("abcefhijk"))
        EXPECT_EQ(round.KeyPress(key), KeyOutcome::Wrong);
    EXPECT_EQ(round.KeyPress('l'), KeyOutcome::Lost);
    EXPECT_EQ(round.CellCode(0), 'D') << "revealed letters are capitals too";
    // D and G were never guessed, so the loss marks them revealed; O was found, so it is not.
    EXPECT_TRUE(round.CellRevealed(0));
    EXPECT_EQ(round.CellCode(1), 'O');
    EXPECT_FALSE(round.CellRevealed(1));
    EXPECT_EQ(round.CellCode(2), 'G');
    EXPECT_EQ(SpokenPattern(round), "D O G");
}

TEST(GameRoundTest, TriedLettersAreKeptInCapitalsUntilTheNextWord) {
    GameRound round = Started("dog");
    // Tried compares in capitals either way; only keys that count as guesses are kept, right or
    // wrong.
    EXPECT_FALSE(round.Tried('d'));
    round.KeyPress('d');
    round.KeyPress('Z');
    round.KeyPress(' ');
    EXPECT_TRUE(round.Tried('D'));
    EXPECT_TRUE(round.Tried('d'));
    EXPECT_TRUE(round.Tried('z')) << "a wrong guess is tried too";
    EXPECT_FALSE(round.Tried('o'));
    EXPECT_FALSE(round.Tried(' ')) << "a key that is no guess";
    EXPECT_TRUE(round.TriedRight('d'));
    EXPECT_FALSE(round.TriedRight('Z')) << "tried, but wrong";
    EXPECT_FALSE(round.TriedRight('o')) << "right letter, not tried yet";
    // Starting another word clears the tried letters.
    round.Start("cat", 2, LayOutWord("cat"));
    EXPECT_FALSE(round.Tried('D')) << "a new word starts untried";
    EXPECT_FALSE(round.TriedRight('D'));
}

TEST(GameRoundTest, SpokenPatternFollowsTheGuesses) {
    EXPECT_EQ(SpokenPattern(GameRound{}), "") << "no game, nothing to say";
    GameRound round = Started("new_york");
    // Each hidden letter is an underscore, and "space" stands between the pieces.
    EXPECT_EQ(SpokenPattern(round), "_ _ _ space _ _ _ _");
    round.KeyPress('n');
    round.KeyPress('k');
    EXPECT_EQ(SpokenPattern(round), "N _ _ space _ _ _ K");
    round.KeyPress('z');
    EXPECT_EQ(SpokenPattern(round), "N _ _ space _ _ _ K") << "a wrong guess changes no cell";
    for (const char key : std::string("ewyor"))
        round.KeyPress(key);
    EXPECT_EQ(SpokenPattern(round), "N E W space Y O R K");
}

struct NewsCase {
    const char* Keys;
    const char* News; // what a screen reader hears after the last key
};

class GameNewsTest : public ::testing::TestWithParam<NewsCase> {};

TEST_P(GameNewsTest, EachKeySaysWhatItDid) {
    GameRound round = Started("noon");
    std::string news;
    for (const char key : std::string(GetParam().Keys)) {
        // Taking the filled-cell count before the key lets KeyNews tell how many cells the key
        // filled.
        const int before = FilledCells(round);
        news = KeyNews(round, key, round.KeyPress(key), before);
    }
    EXPECT_EQ(news, GetParam().News);
}

// Traced for "noon": 'o' fills two cells, so "2 letters". Ten wrong guesses are allowed, so one
// wrong key leaves 9 and nine leave 1, said as "guess". A second 'o' is Ignored and says nothing,
// and Enter after a win gives NewGame, which says nothing here.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameNewsTest,
    ::testing::Values(NewsCase{"o", "O, right, 2 letters: _ O O _."},
                      NewsCase{"zn", "N, right, 2 letters: N _ _ N."},
                      NewsCase{"z", "Z, wrong, 9 wrong guesses left."},
                      NewsCase{"abcdefghi", "I, wrong, 1 wrong guess left."},
                      NewsCase{"oo", ""}, // found before: nothing happens, nothing is said
                      NewsCase{"on", "N, right. You won! The word is N O O N. Press Enter for a new word."},
                      NewsCase{"abcdefghij",
                               "J, wrong. You lost. The word was N O O N. Press Enter for a new word."},
                      NewsCase{"on\r", ""}));

TEST(GameNewsTest, NewWordSaysCategoryAndLength) {
    EXPECT_EQ(NewWordNews(GameRound{}, "PLACE"), "") << "no game, nothing to say";
    EXPECT_EQ(NewWordNews(Started("dog"), "thing"), "New word: THING, 3 letters.");
    // Separators are no letters, so "new_york" has 7 letters in 2 words; the category is said in
    // capitals, and a single letter is said as "letter".
    EXPECT_EQ(NewWordNews(Started("new_york"), "Place"), "New word: PLACE, 7 letters in 2 words.");
    EXPECT_EQ(NewWordNews(Started("a"), "THING"), "New word: THING, 1 letter.");
    EXPECT_EQ(SpelledWord("new_york"), "N E W space Y O R K");
}

class RecordingTest : public ::testing::Test {
protected:
    // ann is player 1 with stats record 1, and both indexes point at her, so the games recorded
    // here go to that record.
    void SetUp() override {
        state.PlayerTable[1] = {"ann", "", "", "ACTIVE", "Newbie"};
        state.PlayerCount = 1;
        state.PlayerIndex = 1;
        InitStatsRecord(state, 1);
        state.StatsTable[1].Player = "ann";
        state.StatsCount = 1;
        state.StatsIndex = 1;
    }
    // The word is added first, so its number, WordCount, is the one Start gets.
    GameRound Play(const char* word, const char* category, const std::string& keys) {
        AddWords(state, {{word, category}});
        GameRound round;
        round.Start(word, state.WordCount, LayOutWord(word));
        for (const char key : keys)
            round.KeyPress(key);
        return round;
    }
    AppState state;
};

TEST_F(RecordingTest, WonGameCountsInItsCategory) {
    // "romxe" gives four right keys and one wrong one; "place" counts in the Places fields
    // whatever its case.
    const GameRound round = Play("Rome", "place", "romxe");
    ASSERT_EQ(round.Status(), RoundStatus::Won);
    RecordFinishedGame(state, round, "12/9/26");
    const StatsRecord& s = state.StatsTable[1];
    EXPECT_EQ(s.Sum_PlacesGame, "1");
    EXPECT_EQ(s.Win_PlacesGame, "1");
    EXPECT_EQ(s.Loss_PlacesGame, "0");
    EXPECT_EQ(s.GamesCompleted, "1");
    EXPECT_EQ(s.Sum_WordLength, "4");
    EXPECT_EQ(s.RightGuesses, "4");
    EXPECT_EQ(s.WrongGuesses, "1");
    ASSERT_EQ(state.GameCount, 1);
    EXPECT_EQ(state.GameTable[1].Date, "12/9/26");
    EXPECT_EQ(state.GameTable[1].Word, "Rome");
    EXPECT_EQ(state.GameTable[1].Player, "ann");
    EXPECT_EQ(state.GameTable[1].WinLoss, "W");
}

TEST_F(RecordingTest, LostPhraseCountsLettersWithoutSeparators) {
    // "up_up" has 4 letters without the separator; the ten keys are all wrong, so the round is
    // lost.
    const GameRound round = Play("up_up", "Sports", "qwrtyiozxk");
    ASSERT_EQ(round.Status(), RoundStatus::Lost);
    RecordFinishedGame(state, round, "d");
    EXPECT_EQ(state.StatsTable[1].Loss_SportsGame, "1");
    EXPECT_EQ(state.StatsTable[1].Sum_SportsGame, "1");
    EXPECT_EQ(state.StatsTable[1].Sum_WordLength, "4");
    EXPECT_EQ(state.GameTable[1].WinLoss, "L");
}

// No stored value may make a finished game fail: a counter that is no number counts from 0, and
// the largest counter stays where it is.
TEST_F(RecordingTest, CountersThatAreNoNumberOrAtTheTopNeverFailAGame) {
    StatsRecord& s = state.StatsTable[1];
    s.Sum_PlacesGame = "abc";
    s.Win_PlacesGame = "1e999";
    s.GamesCompleted = std::string(400, '9');
    // WrongGuesses starts at 2^53 − 1, the largest counter; the wrong 'x' would pass it, so it
    // stays where it is. The other three values are no numbers, so each counts from 0 up to 1.
    s.WrongGuesses = "9007199254740991";
    const GameRound round = Play("Rome", "PLACE", "romxe");
    ASSERT_NO_THROW(RecordFinishedGame(state, round, "d"));
    EXPECT_EQ(s.Sum_PlacesGame, "1");
    EXPECT_EQ(s.Win_PlacesGame, "1");
    EXPECT_EQ(s.GamesCompleted, "1");
    EXPECT_EQ(s.WrongGuesses, "9007199254740991");
    EXPECT_EQ(state.GameCount, 1);
}

TEST_F(RecordingTest, UnknownCategoryCountsOnlyTheTotals) {
    // ANIMAL is none of the five categories, so only the totals grow and the five Sum fields stay
    // "0".
    const GameRound round = Play("ox", "ANIMAL", "ox");
    RecordFinishedGame(state, round, "d");
    const StatsRecord& s = state.StatsTable[1];
    EXPECT_EQ(s.GamesCompleted, "1");
    EXPECT_EQ(s.Sum_WordLength, "2");
    for (const auto* field :
         {&s.Sum_PlacesGame, &s.Sum_ThingsGame, &s.Sum_PhraseGame, &s.Sum_PeopleGame, &s.Sum_SportsGame})
        EXPECT_EQ(*field, "0");
}

TEST_F(RecordingTest, QuitCountsOnlyAsCancelled) {
    // A quit after one key counts only as cancelled; the right key it had is not added to the
    // guesses.
    const GameRound round = Play("ox", "THING", "o");
    RecordQuitGame(state, round, "d");
    EXPECT_EQ(state.GameTable[1].WinLoss, "quit");
    EXPECT_EQ(state.StatsTable[1].GamesCancelled, "1");
    EXPECT_EQ(state.StatsTable[1].GamesCompleted, "0");
    EXPECT_EQ(state.StatsTable[1].RightGuesses, "0");
}

TEST_F(RecordingTest, ScorePanelOfAFirstGameCreatesTheRecord) {
    AddWords(state, {{"ox", "THING"}});
    // With StatsIndex 0 the player has no record, so the panel adds record 2 for ann with zero
    // counters; Pct is empty with no games to divide by, and the averages show 0.000.
    state.StatsIndex = 0;
    // 1 is the word whose category the C captions show; the pair gives ',' for digit groups and
    // '.' for decimals.
    const ScorePanelCaptions c = RefreshScorePanel(state, 1, {',', '.'});
    EXPECT_EQ(state.StatsCount, 2);
    EXPECT_EQ(state.StatsIndex, 2);
    EXPECT_EQ(state.StatsTable[2].Player, "ann");
    EXPECT_EQ(state.StatsTable[2].WrongGuesses, "0");
    EXPECT_EQ(c.Saves, "Saves: 0");
    EXPECT_EQ(c.Pct, "Pct: ");
    EXPECT_EQ(c.CPct, "Pct: ");
    EXPECT_EQ(c.AvgWord, "Avg WordLength: 0.000");
    EXPECT_EQ(c.AvgWrongGuess, "Avg WrongGuesses: 0.000");
}

TEST_F(RecordingTest, ScorePanelFigures) {
    AddWords(state, {{"ox", "thing"}, {"yak", "ZOO"}});
    StatsRecord& s = state.StatsTable[1];
    s.Sum_ThingsGame = "2";
    s.Win_ThingsGame = "1";
    s.Loss_ThingsGame = "1";
    s.Sum_PlacesGame = "1";
    s.Win_PlacesGame = "1";
    s.Sum_WordLength = "14";
    s.RightGuesses = "10";
    s.WrongGuesses = "5";
    // Traced: games 2 + 1 = 3 and wins 1 + 1 = 2, so Pct is 2/3, 66.667. Word 1, "thing", falls in
    // Things with 1 win of 2, 50.00. 14/3 gives 4.667 letters a word, (10 + 5)/3 gives 5.000
    // guesses and 5/3 gives 1.667 wrong ones.
    ScorePanelCaptions c = RefreshScorePanel(state, 1, {',', '.'});
    EXPECT_EQ(c.Saves, "Saves: 2");
    EXPECT_EQ(c.Losses, "Losses: 1");
    EXPECT_EQ(c.Pct, "Pct: 66.667");
    EXPECT_EQ(c.CSaves, "Saves: 1");
    EXPECT_EQ(c.CPct, "Pct: 50.00");
    EXPECT_EQ(c.AvgWord, "Avg WordLength: 4.667");
    EXPECT_EQ(c.AvgGuess, "Avg Guesses: 5.000");
    EXPECT_EQ(c.AvgWrongGuess, "Avg WrongGuesses: 1.667");

    // ZOO is no category, so the category captions show no saves and no percent.
    c = RefreshScorePanel(state, 2, {',', '.'});
    EXPECT_EQ(c.CSaves, "Saves: 0");
    EXPECT_EQ(c.CPct, "Pct: ");

    s.Win_PlacesGame = "1000";
    s.Sum_PlacesGame = "1000";
    // 1000 + 1 wins are written 1,001 with the group sign.
    EXPECT_EQ(RefreshScorePanel(state, 1, {',', '.'}).Saves, "Saves: 1,001");
}

TEST_F(RecordingTest, ScorePanelSkipsAStepThatFails) {
    AddWords(state, {{"ox", "THING"}});
    // "lots" stops the step for the totals, so Saves is 0 and Pct is empty; the THING step still
    // runs and gives 3 of 4, 75.00.
    state.StatsTable[1].Win_PlacesGame = "lots";
    state.StatsTable[1].Win_ThingsGame = "3";
    state.StatsTable[1].Sum_ThingsGame = "4";
    const ScorePanelCaptions c = RefreshScorePanel(state, 1, {',', '.'});
    EXPECT_EQ(c.Saves, "Saves: 0");
    EXPECT_EQ(c.Pct, "Pct: ");
    EXPECT_EQ(c.CSaves, "Saves: 3") << "the category step still runs";
    EXPECT_EQ(c.CPct, "Pct: 75.00");
}

TEST(WaveTest, ReadsPlainAndExtendedFormatChunks) {
    test::TempDir dir;
    test::WriteBytes(dir.File("a.wav"), test::MakeWave(22050, 100));
    // The true writes the second file with the extended format chunk, which must read as well as
    // the plain one.
    test::WriteBytes(dir.File("b.wav"), test::MakeWave(8000, 10, true));
    const auto a = ReadWaveFile(dir.File("a.wav"));
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Format.SamplesPerSec, 22050u);
    EXPECT_EQ(a->Format.BlockAlign, 2);
    EXPECT_EQ(a->Format.ExtraSize, 0);
    EXPECT_EQ(a->Samples.size(), 200u);
    const auto b = ReadWaveFile(dir.File("b.wav"));
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->Samples.size(), 20u);
}

TEST(WaveTest, RefusesMalformedFiles) {
    test::TempDir dir;
    std::string noData = test::MakeWave(8000, 0);
    // Renaming "data" to "junk" leaves the file without a data chunk.
    noData.replace(noData.find("data"), 4, "junk");
    std::string zeroAlign = test::MakeWave(8000, 4);
    // In the canonical header byte 32 starts the block align, so this file claims frames of zero
    // bytes.
    zeroAlign[32] = 0;
    // Thirty bytes end inside the format chunk.
    std::string cutFormat = test::MakeWave(8000, 4).substr(0, 30);
    for (const auto& [name, bytes] :
         std::initializer_list<std::pair<const char*, std::string>>{{"nodata", noData},
                                                                    {"zeroalign", zeroAlign},
                                                                    {"cutformat", cutFormat},
                                                                    {"text", "hello world!"}}) {
        test::WriteBytes(dir.File(name), bytes);
        EXPECT_FALSE(ReadWaveFile(dir.File(name)).has_value()) << name;
    }
    EXPECT_FALSE(ReadWaveFile(dir.File("missing")).has_value());
}

// Headers that once crashed or froze the sound output play nothing; only plain PCM that the
// output can frame is accepted.
struct HeaderCase {
    const char* Name;
    test::WaveShape Shape;
    bool Playable;
};

class WaveHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(WaveHeaderTest, OnlyFrameablePcmIsRead) {
    test::TempDir dir;
    test::WriteBytes(dir.File("s.wav"), test::MakeWave(GetParam().Shape));
    EXPECT_EQ(ReadWaveFile(dir.File("s.wav")).has_value(), GetParam().Playable);
}

// Accepted rates run from 8000 to 192000, so 7999 and 192001 are refused; stereo with a block
// align of 1, three channels, 24 bits and format tag 3 are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveHeaderTest,
    testing::Values(HeaderCase{"Mono16", {1, 1, 8000, 2, 16, 16, 0}, true},
                    HeaderCase{"Stereo8At192k", {1, 2, 192000, 2, 8, 16, 0}, true},
                    HeaderCase{"Rate40Hz", {1, 1, 40, 2, 16, 16, 0}, false},
                    HeaderCase{"Rate1Hz", {1, 1, 1, 2, 16, 16, 0}, false},
                    HeaderCase{"Rate7999", {1, 1, 7999, 2, 16, 16, 0}, false},
                    HeaderCase{"Rate192001", {1, 1, 192001, 2, 16, 16, 0}, false},
                    HeaderCase{"StereoBlockAlign1", {1, 2, 22050, 1, 16, 15, 0}, false},
                    HeaderCase{"ThreeChannels", {1, 3, 8000, 6, 16, 12, 0}, false},
                    HeaderCase{"Bits24", {1, 1, 8000, 3, 24, 12, 0}, false},
                    HeaderCase{"FloatTag", {3, 1, 8000, 4, 32, 16, 0}, false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.Name); });

TEST(WaveTest, OddDataIsTrimmedToWholeFrames) {
    test::TempDir dir;
    test::WriteBytes(dir.File("s.wav"), test::MakeWave({1, 2, 8000, 4, 16, 15, 0}));
    const auto wave = ReadWaveFile(dir.File("s.wav"));
    ASSERT_TRUE(wave.has_value());
    // 15 data bytes with a block align of 4 keep three whole frames, 12 bytes.
    EXPECT_EQ(wave->Samples.size(), 12u);
}

// A data chunk cut off by the end of the file plays what it holds, then silence; a declared
// size of gigabytes keeps no more than the longest sound a game plays.
TEST(WaveTest, CutOffDataPlaysWhatItHolds) {
    test::TempDir dir;
    test::WriteBytes(dir.File("cut.wav"), test::MakeWave({1, 1, 8000, 2, 16, 10, 40}));
    const auto cut = ReadWaveFile(dir.File("cut.wav"));
    ASSERT_TRUE(cut.has_value());
    // The header declares 40 bytes but only 10 are there: all 40 are kept, and from index 10 on
    // they hold 0, the 16-bit silence.
    ASSERT_EQ(cut->Samples.size(), 40u);
    EXPECT_EQ(cut->Samples[9], 0x22);
    EXPECT_EQ(cut->Samples[10], 0x00);
    EXPECT_EQ(cut->Samples[39], 0x00);

    test::WriteBytes(dir.File("eight.wav"), test::MakeWave({1, 1, 8000, 1, 8, 4, 8}));
    const auto eight = ReadWaveFile(dir.File("eight.wav"));
    ASSERT_TRUE(eight.has_value());
    EXPECT_EQ(eight->Samples[7], 0x80) << "8-bit silence is the middle value";

    test::WriteBytes(dir.File("huge.wav"), test::MakeWave({1, 1, 8000, 2, 16, 10, 0xFFFFFFF0u}));
    const auto huge = ReadWaveFile(dir.File("huge.wav"));
    ASSERT_TRUE(huge.has_value());
    // A declared 0xFFFFFFF0 bytes is cut to MaxWaveSeconds of 8000 frames a second at 2 bytes a
    // frame.
    EXPECT_EQ(huge->Samples.size(), std::size_t{MaxWaveSeconds} * 8000 * 2);
}

TEST(WaveTest, PlayerPlaysOnlyWhatLoaded) {
    test::TempDir dir;
    test::WriteBytes(dir.File("a.wav"), test::MakeWave(11025, 50));
    test::RecordingWaveOut out;
    WavePlayer player(out);
    player.LoadWave(dir.File("a.wav"));
    ASSERT_TRUE(player.WaveLoaded);
    EXPECT_EQ(player.SampleCount, 50);
    player.StartSample = 0;
    player.EndSample = player.SampleCount;
    player.PlayWave();
    EXPECT_EQ(out.Calls, (std::vector<std::string>{"open", "write"}));
    // The 50 loaded samples go to the output as 100 bytes in one write, after one open.
    EXPECT_EQ(out.Written, 100u);
    EXPECT_TRUE(player.WavePlaying);
    player.StopWave();
    EXPECT_FALSE(player.WavePlaying);

    out.Calls.clear();
    // A failed load clears WaveLoaded, so the next PlayWave opens nothing and the previous sound
    // is not played.
    player.LoadWave(dir.File("missing.wav"));
    EXPECT_FALSE(player.WaveLoaded);
    player.PlayWave();
    EXPECT_TRUE(out.Calls.empty()) << "a failed load never replays the sound before it";

    // With no device, the open is tried but nothing is written and the player is not marked as
    // playing.
    out.DeviceAvailable = false;
    player.LoadWave(dir.File("a.wav"));
    player.PlayWave();
    EXPECT_EQ(out.Calls, (std::vector<std::string>{"open"}));
    EXPECT_FALSE(player.WavePlaying);
}

TEST(WaveTest, SoundEvents) {
    // Sounds are looked up by event number; event 6 has none.
    EXPECT_STREQ(SoundOf(1)->File, "START_GAME.wav");
    EXPECT_EQ(SoundOf(1)->IntervalMs, 5000);
    EXPECT_EQ(SoundOf(3)->Timer, 3);
    EXPECT_STREQ(SoundOf(5)->File, "WRONG_LETTER1.wav");
    EXPECT_EQ(SoundOf(4)->IntervalMs, 1000);
    EXPECT_FALSE(SoundOf(6).has_value());
}

} // namespace
} // namespace gallowsby

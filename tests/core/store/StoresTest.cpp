/*
 * Exercises loading and saving of the game, player, stats and word stores through LoadStoreFile,
 * SaveStoreFile and SaveChangedStores, each against files in a temporary folder. InitSettings must
 * run on an AppState before any load or save, since it sets the store file paths under the given
 * folder. The test services record every message shown and every program end, so tests check both
 * the tables left behind and what the user was told. Damaged input loads what is whole and keeps a
 * copy of the file, while unreadable files and overflowing tables end the program.
 */
#include "core/store/Stores.h"

#include "support/Doubles.h"
#include "support/OtherUser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace gallowsby {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Members are built in declaration order, so services exists before sv binds to its Bundle; sv
// must stay declared after services.
class StoresTest : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so dir already has its folder when InitSettings
    // points the store paths into it.
    void SetUp() override { InitSettings(state, dir.Folder()); }

    test::TempDir dir;
    AppState state;
    test::TestServices services;
    Services& sv = services.Bundle;
};

// An empty table writes just the line end, and reading that back yields zero games.
TEST_F(StoresTest, EmptyGameTableSavesCrLfAndLoadsEmpty) {
    ASSERT_TRUE(SaveStoreFile(state, sv, StoreKind::Games));
    EXPECT_EQ(ReadBytes(state.GameFile), "\r\n");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Games));
    EXPECT_EQ(state.GameCount, 0);
}

// All records of a store go on one line: two word records become four fields joined by ';' and
// ended by a single CR LF.
TEST_F(StoresTest, WordsRoundTripAsOneLine) {
    state.WordTable[1] = {"castle", "PLACE"};
    state.WordTable[2] = {"time_flies", "PHRASE"};
    state.WordCount = 2;
    ASSERT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(ReadBytes(state.WordFile), "castle;PLACE;time_flies;PHRASE\r\n");

    // A fresh state, so the read cannot pass by reusing the tables that were just saved.
    AppState loaded;
    InitSettings(loaded, dir.Folder());
    ASSERT_TRUE(LoadStoreFile(loaded, sv, StoreKind::Words));
    EXPECT_EQ(loaded.WordCount, 2);
    EXPECT_EQ(loaded.WordTable[2].Word, "time_flies");
    EXPECT_EQ(loaded.WordTable[2].Category, "PHRASE");
}

// Seven fields make one whole four-field game. The three left over still fill the front of record
// 2, but GameCount counts only whole records, so it stays 1.
TEST_F(StoresTest, IncompleteRecordIsStoredButNotCounted) {
    WriteBytes(state.GameFile, "1/2/26;apple;ann;W;1/3/26;pear;bob\r\n");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Games));
    EXPECT_EQ(state.GameCount, 1);
    EXPECT_EQ(state.GameTable[1].WinLoss, "W");
    EXPECT_EQ(state.GameTable[2].Date, "1/3/26");
    EXPECT_EQ(state.GameTable[2].Player, "bob");
    EXPECT_EQ(state.GameTable[2].WinLoss, "");
}

// Words also load as one pair per line. Surrounding spaces are trimmed, the one-field line "x" and
// the blank line add nothing, and the last line needs no CR LF, giving 3 records.
TEST_F(StoresTest, PairsOnSeparateLinesAndShortLinesSkipped) {
    WriteBytes(state.WordFile, "  apple;THING\r\nx\r\nParis;PLACE\r\n\r\nchess;SPORTS  ");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    ASSERT_EQ(state.WordCount, 3);
    EXPECT_EQ(state.WordTable[1].Word, "apple");
    EXPECT_EQ(state.WordTable[2].Word, "Paris");
    EXPECT_EQ(state.WordTable[3].Category, "SPORTS");
}

// A load fills records from 1 up but does not clear slots above the new count: after the file
// drops from 3 records to 2, slot 3 still holds "c3" while WordCount is 2.
TEST_F(StoresTest, ReloadAfterFileShrankKeepsRecordsAboveCount) {
    WriteBytes(state.WordFile, "a1;X;b2;Y;c3;Z\r\n");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    ASSERT_EQ(state.WordCount, 3);
    WriteBytes(state.WordFile, "d4;X;e5;Y\r\n");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(state.WordCount, 2);
    EXPECT_EQ(state.WordTable[1].Word, "d4");
    EXPECT_EQ(state.WordTable[3].Word, "c3");
}

// The table keeps the words it held (a field read goes into the first), and the message says what
// the next save writes.
TEST_F(StoresTest, TextWithNoCompleteRecordKeepsCount) {
    // Each case gives a file with no whole record, the tail the message must end with, and what
    // the next save writes.
    struct Case {
        const char* File;
        const char* Sentence; // how the message ends
        const char* Saved;
    };
    // "lonely" is read as one field into record 1, while "x" leaves record 1 untouched, so only
    // the first case changes what the save writes.
    for (const Case& c :
         {Case{"lonely\r\n",
               "the 3 records it held before, with what was read (1 field) at the start of the first; the next "
               "save writes those.",
               "lonely;X;b2;Y;c3;Z\r\n"},
          Case{"x\r\n", "the 3 records it held before; the next save writes those.", "a1;X;b2;Y;c3;Z\r\n"}}) {
        // Each round first loads three records, so the count that must be kept is known to be 3.
        WriteBytes(state.WordFile, "a1;X;b2;Y;c3;Z\r\n");
        ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
        WriteBytes(state.WordFile, c.File);
        // Cleared so the single message checked comes from the second load only.
        services.Msg.Calls.clear();
        ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
        EXPECT_EQ(state.WordCount, 3);
        ASSERT_EQ(services.Msg.Calls.size(), 1u);
        const std::string& text = services.Msg.Calls[0].Text;
        EXPECT_NE(text.find("Read: 0 records."), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("\r\nNo whole record was read, so the game goes on with " + std::string(c.Sentence)))
            << text;
        // The save writes all 3 records, showing the kept count still covers them.
        ASSERT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
        EXPECT_EQ(ReadBytes(state.WordFile), c.Saved);
    }
}

// A file that does not exist loads as an empty store, returns true and shows nothing.
TEST_F(StoresTest, MissingFileIsAnEmptyStoreWithoutMessage) {
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Players));
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Stats));
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Games));
    EXPECT_EQ(state.PlayerCount + state.StatsCount + state.WordCount + state.GameCount, 0);
    EXPECT_TRUE(services.Msg.Calls.empty());
}

// Player files are scrambled on disk. The test checks that a name does not appear in plain form,
// and that a hash holding '$', '=', ',', '+' and '/' survives the round trip.
TEST_F(StoresTest, ScrambledPlayersRoundTripAndAreNotPlainOnDisk) {
    const std::string hash = "$argon2id$v=19$m=19456,t=2,p=1$c2FsdHNhbHQ$aGFzaC+/aGFzaA";
    state.PlayerTable[1] = {"Ann-Marie_2", "12/9/2026", hash, "ACTIVE", "Newbie"};
    state.PlayerTable[2] = {"bob", "1.2.2026", "plainpw", "RETIRED", "Newbie"};
    state.PlayerCount = 2;
    ASSERT_TRUE(SaveStoreFile(state, sv, StoreKind::Players));
    const std::string raw = ReadBytes(state.PlayerFile);
    EXPECT_EQ(raw.find("Ann-Marie"), std::string::npos);
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n") << "the final CR LF is not scrambled";

    AppState loaded;
    InitSettings(loaded, dir.Folder());
    ASSERT_TRUE(LoadStoreFile(loaded, sv, StoreKind::Players));
    ASSERT_EQ(loaded.PlayerCount, 2);
    EXPECT_EQ(loaded.PlayerTable[1].Name, "Ann-Marie_2");
    EXPECT_EQ(loaded.PlayerTable[1].Password, hash);
    EXPECT_EQ(loaded.PlayerTable[2].StartDate, "1.2.2026");
    EXPECT_EQ(loaded.PlayerTable[2].Status, "RETIRED");
}

// InitStatsRecord sets the counters to "0" and leaves HostNumber blank; one counter is changed to
// see that a non-default value round trips.
TEST_F(StoresTest, StatsRoundTripWithEveryCounter) {
    InitStatsRecord(state, 1);
    state.StatsTable[1].Player = "ann";
    state.StatsTable[1].WrongGuesses = "12345";
    state.StatsCount = 1;
    ASSERT_TRUE(SaveStoreFile(state, sv, StoreKind::Stats));
    AppState loaded;
    InitSettings(loaded, dir.Folder());
    ASSERT_TRUE(LoadStoreFile(loaded, sv, StoreKind::Stats));
    ASSERT_EQ(loaded.StatsCount, 1);
    EXPECT_EQ(loaded.StatsTable[1].Player, "ann");
    EXPECT_EQ(loaded.StatsTable[1].HostNumber, "");
    EXPECT_EQ(loaded.StatsTable[1].GamesCompleted, "0");
    EXPECT_EQ(loaded.StatsTable[1].WrongGuesses, "12345");
}

// Every character of the program's alphabet passes through scrambling. An apostrophe is silently
// dropped, so "a'b" comes back as "ab". A control byte given to Scramble, or byte 0xFE given to
// Unscramble, throws RunTimeError.
TEST(ScrambleTest, ProgramAlphabetSurvivesAndApostropheDoesNot) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-/.$=,+ ";
    for (const char c : alphabet)
        EXPECT_TRUE(SurvivesScrambling(c)) << c;
    EXPECT_FALSE(SurvivesScrambling('\''));
    EXPECT_EQ(Unscramble(Scramble("a'b")), "ab");
    EXPECT_THROW(Scramble(std::string(1, '\x03')), RunTimeError);
    EXPECT_THROW(Unscramble("\xFE"), RunTimeError);
}

// A store's reader, as the case tables hold it.
template <StoreKind Kind> bool LoadKind(AppState& state, Services& services) {
    // The kind is a template argument so each store's loader becomes a plain function pointer, the
    // type that FatalCase::Load and DamagedCase::Load hold.
    return LoadStoreFile(state, services, Kind);
}

// One load that must fail: the file to write, the loader to call, and the two parts of the
// expected message.
struct FatalCase {
    const char* Name;
    const char* File; // file name below the data folder
    std::string Content;
    bool (*Load)(AppState&, Services&);
    const char* Message;
    const char* Reason; // after the file's path
    friend void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.Name; }
};

class StoreLoadFailureTest : public ::testing::TestWithParam<FatalCase> {};

// 1000 five-field player records make 5000 fields, more than the 4995 (999 records of 5) the
// player store accepts. pop_back drops the trailing ';' so the count is exactly 5000; the text is
// scrambled as a player file is, then ended with CR LF.
std::string ThousandPlayers() {
    std::string plain;
    for (int i = 1; i <= 1000; ++i)
        plain.append(1, 'p').append(std::to_string(i)).append(";1/1/2026;pw;ACTIVE;Newbie;");
    plain.pop_back();
    return Scramble(plain) + "\r\n";
}

// Builds one line of the given number of "w;" tokens. 1999999 of them exceed the word limit of
// 1999998 fields (999999 two-field records), and 4 * 99999 + 1 exceed 99999 four-field games.
std::string ManyTokens(int tokens) {
    std::string line;
    for (int i = 0; i < tokens; ++i)
        line += "w;";
    return line + "\r\n";
}

// A parse failure names the store, the file and the reason.
TEST_P(StoreLoadFailureTest, ShowsStoreMessageAndEndsProgram) {
    // Each case gets its own folder and state, so files written by one case cannot reach another.
    const FatalCase& c = GetParam();
    test::TempDir dir;
    AppState state;
    InitSettings(state, dir.Folder());
    test::TestServices services;
    WriteBytes(dir.File(c.File), c.Content);
    // A false return tells the caller the program is ending.
    EXPECT_FALSE(c.Load(state, services.Bundle));
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    // The message is the store's message, CR LF, the file's path, ": ", then the reason.
    EXPECT_EQ(services.Msg.Calls[0].Text, std::string(c.Message) + "\r\n" + dir.File(c.File) + ": " + c.Reason);
    EXPECT_EQ(services.Msg.Calls[0].Title, "Error!");
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Critical);
    EXPECT_EQ(services.End.Count, 1);
}

// In UnscrambleOverflow the first byte, 250, is outside the scrambled alphabet, so the unscramble
// step fails before any field is counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreLoadFailureTest,
    ::testing::Values(FatalCase{"ThousandPlayers", "player1.ini", ThousandPlayers(), LoadKind<StoreKind::Players>,
                                "Unable to read HMPL settings!", "line 1 holds more than 4995 fields"},
                      FatalCase{"UnscrambleOverflow", "stats1.ini", "\xFA\xFB\r\n", LoadKind<StoreKind::Stats>,
                                "Unable to read HMStats settings!", "byte 1 (250) is no character of this file"},
                      FatalCase{"TooManyTokensOnALine", "words/words.txt", ManyTokens(1999999), LoadKind<StoreKind::Words>,
                                "Unable to read HMWL settings!", "line 1 holds more than 1999998 fields"},
                      FatalCase{"GameTableOverflow", "game.ini", ManyTokens(4 * 99999 + 1), LoadKind<StoreKind::Games>,
                                "Unable to read HMGame settings!", "it holds more than 99999 records"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Store files whose bytes are not whole records: what is whole is read, the user is told what was
// skipped, and the file as it was is kept under a dated name that a later run does not overwrite.
struct DamagedCase {
    // Records is the count expected after the load; Count picks which store's count to compare.
    const char* Name;
    const char* File;
    std::string Content;
    bool (*Load)(AppState&, Services&);
    std::int64_t (*Count)(const AppState&);
    std::int64_t Records;
    const char* Skipped; // part of the message
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.Name; }
};

// Uses the array length minus the terminator, so embedded NUL bytes stay in the string; building
// it from the pointer alone would stop at the first NUL.
template <std::size_t N> std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// Count accessors, used as function pointers in the case tables.
std::int64_t Games(const AppState& s) { return s.GameCount; }
std::int64_t Players(const AppState& s) { return s.PlayerCount; }
std::int64_t Stats(const AppState& s) { return s.StatsCount; }
std::int64_t Words(const AppState& s) { return s.WordCount; }

// Builds one scrambled stats record: name "ann", a blank second field, the given counter as field
// 3, then 19 fields of "1" (j from 3 to 21), 22 fields in all.
std::string StatsWithGamesCompleted(const std::string& counter) {
    std::string plain = "ann;;" + counter;
    for (int j = 3; j < 22; ++j)
        plain += ";1";
    return Scramble(plain) + "\r\n";
}

class DamagedStoreTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStoreTest, ReadsWhatIsWholeTellsAndKeepsTheFile) {
    const DamagedCase& c = GetParam();
    test::TempDir dir;
    test::TestServices services;
    const std::string path = dir.File(c.File);
    WriteBytes(path, c.Content);
    // The kept copy's name is the path plus a dated suffix; a second load on the same day appends
    // "-2".
    const std::string kept = path + ".damaged-2026-12-09";
    // The same damaged file is loaded twice, each time into a fresh state with cleared messages,
    // so the second run must pick the next free name.
    for (const std::string& copy : {kept, kept + "-2"}) { // two runs on the same day
        AppState state;
        InitSettings(state, dir.Folder());
        services.Msg.Calls.clear();
        // Damage does not end the program: the load returns true and End is never called.
        ASSERT_TRUE(c.Load(state, services.Bundle));
        EXPECT_EQ(c.Count(state), c.Records);
        EXPECT_EQ(services.End.Count, 0);
        ASSERT_EQ(services.Msg.Calls.size(), 1u);
        const std::string& text = services.Msg.Calls[0].Text;
        EXPECT_EQ(services.Msg.Calls[0].Title, "Damaged File!");
        // rfind at position 0 checks that the message begins with the path.
        EXPECT_EQ(text.rfind(path + "\r\ndoes not hold whole records.", 0), 0u) << text;
        EXPECT_NE(text.find(c.Skipped), std::string::npos) << text;
        EXPECT_NE(text.find("kept as\r\n" + copy), std::string::npos) << text;
        EXPECT_TRUE(ReadBytes(copy) == c.Content) << copy;
        EXPECT_TRUE(text.ends_with(copy + "\r\nThe game goes on with what was read; the next save writes only that."))
            << text;
    }
    // After both runs the first copy still holds the original bytes, so a later run does not
    // overwrite it.
    EXPECT_TRUE(ReadBytes(kept) == c.Content) << "a later run leaves the first copy alone";
}

// In NulBytesInGames the first NUL is byte 24 (23 bytes precede it), and the 16 bytes from there
// to the end are skipped, leaving one whole game. A bad counter keeps its record and reads 0. It
// is reported with its record, field number and text, which is cut short when long.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"GameCutMidRecord", "game.ini", "1/2/26;apple;ann;W;1/3/26;pe", LoadKind<StoreKind::Games>, Games, 1,
                    "2 fields after record 1 that do not make a whole record of 4"},
        DamagedCase{"PlayerWithTooFewFields", "player1.ini",
                    Scramble("ann;1/1/2026;pw;ACTIVE;Newbie;bob;1/1/2026;pw") + "\r\n", LoadKind<StoreKind::Players>, Players, 1,
                    "3 fields after record 1 that do not make a whole record of 5"},
        DamagedCase{"HelloAloneInWords", "words/words.txt", "hello\r\n", LoadKind<StoreKind::Words>, Words, 0,
                    "1 field after record 0 that do not make a whole record of 2"},
        DamagedCase{"WordLineWithoutCategory", "words/words.txt", "apple;THING\r\nx\r\nParis;PLACE\r\n", LoadKind<StoreKind::Words>,
                    Words, 2, "line 2, \"x\": a line without a category"},
        DamagedCase{"HundredMegabytesWithoutSemicolon", "words/words.txt", std::string(100u << 20, 'x'),
                    LoadKind<StoreKind::Words>, Words, 0, "1 field after record 0"},
        DamagedCase{"NulBytesInGames", "game.ini", Bytes("1/2/26;apple;ann;W;1/3/\0\0\0;pear;bob;L\r\n"), LoadKind<StoreKind::Games>,
                    Games, 1, "16 bytes from byte 24 on, starting with a NUL byte"},
        DamagedCase{"ZeroFilledStats", "stats1.ini", std::string(4096, '\0'), LoadKind<StoreKind::Stats>, Stats, 0,
                    "4096 bytes from byte 1 on, starting with a NUL byte"},
        DamagedCase{"CounterOf400Digits", "stats1.ini", StatsWithGamesCompleted(std::string(400, '9')), LoadKind<StoreKind::Stats>,
                    Stats, 1, "record 1 (ann), field 3: \"999999999999999999999999...\" is no counter"},
        DamagedCase{"CounterTooLargeForADouble", "stats1.ini", StatsWithGamesCompleted("1e999"), LoadKind<StoreKind::Stats>, Stats,
                    1, "field 3: \"1e999\" is no counter; it now reads 0"},
        DamagedCase{"CounterThatIsNoNumber", "stats1.ini", StatsWithGamesCompleted("abc"), LoadKind<StoreKind::Stats>, Stats, 1,
                    "field 3: \"abc\" is no counter; it now reads 0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A negative counter reads "0" and is reported, while the other counters keep their values. The
// largest counter, with a leading space, counts as whole: no message and no second kept copy.
TEST_F(StoresTest, DamagedCountersReadZeroAndWholeFilesAreNotReported) {
    WriteBytes(state.StatsFile, StatsWithGamesCompleted("-3"));
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Stats));
    EXPECT_EQ(state.StatsTable[1].GamesCompleted, "0");
    EXPECT_EQ(state.StatsTable[1].WrongGuesses, "1");
    ASSERT_EQ(services.Msg.Calls.size(), 1u);

    services.Msg.Calls.clear();
    WriteBytes(state.StatsFile, StatsWithGamesCompleted(" 9007199254740991"));
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Stats));
    EXPECT_TRUE(services.Msg.Calls.empty()) << "the largest counter is whole";
    EXPECT_EQ(std::filesystem::exists(state.StatsFile + ".damaged-2026-12-09-2"), false);
}

// Both errors are caught before writing: a game count above MaxGames, and a control byte in a
// player name, which scrambling cannot hold. Each returns false, shows its store's save message
// and ends the program, and neither file is created.
TEST_F(StoresTest, SaveErrorsEndTheProgramWithoutWriting) {
    state.GameCount = MaxGames + 1;
    EXPECT_FALSE(SaveStoreFile(state, sv, StoreKind::Games));
    state.PlayerTable[1] = {"a\x02", "d", "p", "ACTIVE", "Newbie"};
    state.PlayerCount = 1;
    EXPECT_FALSE(SaveStoreFile(state, sv, StoreKind::Players));
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Unable to save HMGame settings!");
    EXPECT_EQ(services.Msg.Calls[1].Text, "Unable to save HMPL settings!");
    EXPECT_EQ(services.End.Count, 2);
    EXPECT_FALSE(std::filesystem::exists(state.GameFile));
    EXPECT_FALSE(std::filesystem::exists(state.PlayerFile));
}

// A folder in place of the file makes the write fail. The failure is shown as a message starting
// with "Unable to save" and the path, but the save returns true and the program goes on.
TEST_F(StoresTest, FailedWriteIsReportedAndTheStoreGoesOn) {
    std::filesystem::create_directories(state.GameFile); // a folder where the file should be
    EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Games));
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text.rfind("Unable to save " + state.GameFile, 0), 0u);
    EXPECT_EQ(services.End.Count, 0);
}

// A store file that exists but cannot be read is never taken as empty (and so never saved over):
// the store's message names the file and the reason, and the program ends.
TEST_F(StoresTest, UnreadableFileEndsTheProgramAndIsKept) {
    // An existing path that cannot be read as a file makes the load return false rather than
    // treating the store as empty.
    std::filesystem::create_directories(state.GameFile);
    EXPECT_FALSE(LoadStoreFile(state, sv, StoreKind::Games));
    // A named pipe exists at the path but is refused with "Not a regular file" instead of being
    // read.
    ASSERT_TRUE(::mkfifo(state.StatsFile.c_str(), 0600) == 0);
    EXPECT_FALSE(LoadStoreFile(state, sv, StoreKind::Stats));
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Unable to read HMGame settings!\r\n" + state.GameFile + ": Is a directory");
    EXPECT_EQ(services.Msg.Calls[1].Text,
              "Unable to read HMStats settings!\r\n" + state.StatsFile + ": Not a regular file");
    EXPECT_EQ(services.End.Count, 2);
    // Status 1 marks these ends as failures.
    EXPECT_EQ(services.End.Status, 1) << "an end on a store that cannot be read is a failure";

    // A valid player file with every permission bit removed, in a folder others can enter. The
    // load runs as an ordinary user, since the superuser is not held back by mode bits.
    WriteBytes(state.PlayerFile, Scramble("a;1/1/2026;pw;ACTIVE;Newbie") + "\r\n");
    ::chmod(state.PlayerFile.c_str(), 0);
    ::chmod(dir.Folder().c_str(), 0755);
    // The lambda reports through its return value. It gives 0 only if the load returned false, one
    // message named the file with "Permission denied", and End ran once.
    const int result = test::RunAsOrdinaryUser([this] {
        AppState other;
        InitSettings(other, dir.Folder());
        test::TestServices quiet;
        const bool went_on = LoadStoreFile(other, quiet.Bundle, StoreKind::Players);
        const bool told = quiet.Msg.Calls.size() == 1 &&
                          quiet.Msg.Calls[0].Text ==
                              "Unable to read HMPL settings!\r\n" + other.PlayerFile + ": Permission denied";
        return !went_on && told && quiet.End.Count == 1 ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// A composed text must read back to as many records as the table holds, or the old file stays.
TEST_F(StoresTest, SaveThatWouldNotReadBackKeepsTheOldFile) {
    // Both files start as "old", so a refused save shows as the old bytes left in place.
    WriteBytes(state.PlayerFile, "old\r\n");
    WriteBytes(state.WordFile, "old\r\n");
    // A blank last field would not read back, so the record count after reading would not match
    // the table.
    state.PlayerTable[1] = {"ann", "1/1/2026", "pw", "ACTIVE", ""}; // a blank last field
    state.PlayerCount = 1;
    // A ';' inside the word would split it into extra fields on reading.
    state.WordTable[1] = {"a;b", "THING"};
    state.WordCount = 1;
    // Both saves return true and do not end the program; each shows its save message and keeps the
    // old file.
    EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Players));
    EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(ReadBytes(state.PlayerFile), "old\r\n");
    EXPECT_EQ(ReadBytes(state.WordFile), "old\r\n");
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[0].Text.rfind("Unable to save HMPL settings!\r\n" + state.PlayerFile, 0), 0u);
    EXPECT_EQ(services.Msg.Calls[1].Text.rfind("Unable to save HMWL settings!\r\n" + state.WordFile, 0), 0u);
    EXPECT_EQ(services.End.Count, 0);

    // With the last field filled, the same record reads back, so this save goes through.
    state.PlayerTable[1].Experience = "Newbie";
    EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Players));
    AppState back;
    InitSettings(back, dir.Folder());
    ASSERT_TRUE(LoadStoreFile(back, sv, StoreKind::Players));
    EXPECT_EQ(back.PlayerCount, 1);
}

// A last record of empty fields (the record layout tool's blank row) is written as its separators,
// and the next start reads the records before it without calling the file damaged.
TEST_F(StoresTest, BlankLastRecordIsWrittenAndReadsBackWithoutDamage) {
    // Each case fills a state whose last record is blank. ReadBack is the count the reload must
    // give, since the blank last record is not read back as a record.
    const struct {
        const char* Name;
        StoreKind Store;
        std::int64_t (*Count)(const AppState&);
        std::function<void(AppState&)> Fill; // the records, the last one blank
        std::int64_t ReadBack;
    } cases[] = {
        {"games", StoreKind::Games, Games, [](AppState& s) { s.GameCount = 1; }, 0},
        {"players", StoreKind::Players, Players, [](AppState& s) { s.PlayerCount = 1; }, 0},
        {"stats", StoreKind::Stats, Stats, [](AppState& s) { s.StatsCount = 1; }, 0},
        {"words", StoreKind::Words, Words, [](AppState& s) { s.WordCount = 1; }, 0},
        {"games after a game", StoreKind::Games, Games,
         [](AppState& s) {
             s.GameTable[1] = {"1/2/26", "apple", "ann", "W"};
             s.GameCount = 2;
         },
         1},
    };
    for (const auto& c : cases) {
        AppState saved;
        InitSettings(saved, dir.Folder());
        c.Fill(saved);
        services.Msg.Calls.clear();
        // The save shows no message and clears every Unsaved flag.
        ASSERT_TRUE(SaveStoreFile(saved, sv, c.Store)) << c.Name;
        EXPECT_TRUE(services.Msg.Calls.empty()) << c.Name << ": " << services.Msg.Calls[0].Text;
        EXPECT_FALSE(saved.Unsaved.Games || saved.Unsaved.Players || saved.Unsaved.Stats || saved.Unsaved.Words)
            << c.Name;
        AppState loaded;
        InitSettings(loaded, dir.Folder());
        ASSERT_TRUE(LoadStoreFile(loaded, sv, c.Store)) << c.Name;
        // A lone blank record reads back as 0 records; a game before the blank one reads back as
        // 1.
        EXPECT_EQ(c.Count(loaded), c.ReadBack) << c.Name;
        EXPECT_TRUE(services.Msg.Calls.empty()) << c.Name << ": " << services.Msg.Calls[0].Text;
    }
}

// The save after every change writes the stores that changed, players first, and nothing else.
TEST_F(StoresTest, ChangedStoresAreWrittenAndOnlyThose) {
    // Only players and games are marked unsaved, so only their files may appear.
    state.PlayerTable[1] = {"ann", "1/1/2026", "pw", "ACTIVE", "Newbie"};
    state.PlayerCount = 1;
    state.GameTable[1] = {"12/9/26", "ox", "ann", "W"};
    state.GameCount = 1;
    state.Unsaved.Players = true;
    state.Unsaved.Games = true;
    EXPECT_TRUE(SaveChangedStores(state, sv));
    // The player file unscrambles to exactly the one record, with no line end.
    EXPECT_EQ(Unscramble(ReadBytes(state.PlayerFile)), "ann;1/1/2026;pw;ACTIVE;Newbie");
    EXPECT_EQ(ReadBytes(state.GameFile), "12/9/26;ox;ann;W\r\n");
    EXPECT_FALSE(std::filesystem::exists(state.StatsFile));
    EXPECT_FALSE(std::filesystem::exists(state.WordFile));
    EXPECT_FALSE(state.Unsaved.Any());
    EXPECT_TRUE(services.Msg.Calls.empty());
}

// A failed write says so with Retry, like every save. On Cancel the stores after it are not written
// either, so the files never hold a game of a player they lack; the next save writes them all.
TEST_F(StoresTest, AStoreNotWrittenIsReportedAndHoldsBackTheRest) {
    // Players, stats and games hold matching records for "ann" and are marked unsaved; words are
    // left clear.
    state.PlayerTable[1] = {"ann", "1/1/2026", "pw", "ACTIVE", "Newbie"};
    state.PlayerCount = 1;
    InitStatsRecord(state, 1);
    state.StatsTable[1].Player = "ann";
    state.StatsCount = 1;
    state.GameTable[1] = {"12/9/26", "ox", "ann", "W"};
    state.GameCount = 1;
    state.Unsaved = {true, true, false, true};
    std::filesystem::create_directories(state.PlayerFile); // the roster cannot be replaced

    // Answers are used in order: Retry makes the save try and ask again, Cancel stops it.
    services.Msg.Answers = {MsgAnswer::Retry, MsgAnswer::Cancel};
    // SaveChangedStores still returns true after Cancel, and the program does not end.
    EXPECT_TRUE(SaveChangedStores(state, sv));
    ASSERT_EQ(services.Msg.Calls.size(), 2u) << "asked again after Retry";
    EXPECT_EQ(services.Msg.Calls[0].Text, "Unable to save " + state.PlayerFile + "\r\nIs a directory");
    EXPECT_EQ(services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    // Stats and games come after players, so after Cancel neither file exists and all three flags
    // stay set.
    EXPECT_FALSE(std::filesystem::exists(state.StatsFile));
    EXPECT_FALSE(std::filesystem::exists(state.GameFile));
    EXPECT_TRUE(state.Unsaved.Players && state.Unsaved.Stats && state.Unsaved.Games);
    EXPECT_EQ(services.End.Count, 0);

    // With the folder gone, the next call writes all three stores and clears the flags.
    std::filesystem::remove(state.PlayerFile);
    EXPECT_TRUE(SaveChangedStores(state, sv));
    EXPECT_FALSE(state.Unsaved.Any());
    EXPECT_EQ(ReadBytes(state.GameFile), "12/9/26;ox;ann;W\r\n");
    AppState back;
    InitSettings(back, dir.Folder());
    // Both stores read back naming the same player.
    ASSERT_TRUE(LoadStoreFile(back, sv, StoreKind::Players) && LoadStoreFile(back, sv, StoreKind::Stats));
    EXPECT_EQ(back.PlayerTable[1].Name, "ann");
    EXPECT_EQ(back.StatsTable[1].Player, "ann");
}

// A text the file could not give back keeps the old file, and the store stays unsaved.
TEST_F(StoresTest, TextThatWouldNotReadBackLeavesTheStoreUnsaved) {
    // A blank category would not read back, so the old file stays and Words stays unsaved until a
    // category is given.
    WriteBytes(state.WordFile, "old;THING\r\n");
    state.WordTable[1] = {"ox", ""}; // a blank last field: the record would not come back
    state.WordCount = 1;
    EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
    EXPECT_TRUE(state.Unsaved.Words);
    EXPECT_EQ(ReadBytes(state.WordFile), "old;THING\r\n");
    state.WordTable[1] = {"ox", "THING"};
    EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
    EXPECT_FALSE(state.Unsaved.Words);
}

// The word file is read back as an editor's file: a word is saved only if that reading gives it back
// as one field of its record.
TEST_F(StoresTest, WordsThatAnEditorsReadingWouldSplitOrDropAreNotSaved) {
    // Saved tells whether the word may reach the file; when false, the old file stays and the
    // store stays unsaved.
    const struct {
        const char* Word;
        bool Saved;
    } cases[] = {{"ox", true},
                 {"\xE9t\xE9", true},          // été on the page: not UTF-8, kept as it is
                 {"a;b", false},               // a separator
                 {"ab\ncd", false},            // a lone line feed ends the line
                 {"ab\rcd", false},            // so does a lone carriage return
                 {"\xCE\xB1\xCE\xB2", false}}; // UTF-8 of letters the page lacks: the line is refused
    // Each case resets the file to the old contents, so the file check holds for that case alone.
    for (const auto& c : cases) {
        WriteBytes(state.WordFile, "old;THING\r\n");
        state.WordTable[1] = {c.Word, "THING"};
        state.WordCount = 1;
        EXPECT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
        EXPECT_EQ(state.Unsaved.Words, !c.Saved) << c.Word;
        EXPECT_EQ(ReadBytes(state.WordFile) == "old;THING\r\n", !c.Saved) << c.Word;
    }
}

// With no word file the starter text is loaded (2 words); once a word file exists, only it is
// read.
TEST_F(StoresTest, StarterListIsReadUntilTheUserHasAWordFile) {
    state.StarterWordText = "tulip;THING\r\nRome;PLACE\r\n";
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(state.WordCount, 2);
    WriteBytes(state.WordFile, "own;THING\r\n");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(state.WordCount, 1);
    EXPECT_EQ(state.WordTable[1].Word, "own");
}

// Word files from today's editors: each loads its words, and the next save writes the program's
// own format, single-byte and CR LF.
struct EditorFileCase {
    // Bytes is the file as an editor left it; Saved is the program's own format after one save.
    const char* Name;
    std::string Bytes;
    std::int64_t Count;
    std::string Saved;
};

// Joins the fixture with the parameter interface, so each case gets its own folder and state.
class EditorWordFileTest : public StoresTest, public ::testing::WithParamInterface<EditorFileCase> {};

TEST_P(EditorWordFileTest, LoadsEveryWordAndSavesThePageFormat) {
    WriteBytes(state.WordFile, GetParam().Bytes);
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(state.WordCount, GetParam().Count);
    EXPECT_TRUE(services.Msg.Calls.empty());
    ASSERT_TRUE(SaveStoreFile(state, sv, StoreKind::Words));
    EXPECT_EQ(ReadBytes(state.WordFile), GetParam().Saved);
}

// Literals are split where a hex escape is followed by a letter from a to f, since the escape
// would otherwise take in that letter. A UTF-8 byte order mark is dropped on reading, and
// Windows-1252 bytes are kept as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, EditorWordFileTest,
    ::testing::Values(EditorFileCase{"LfLines", "dog;THING\ncat;THING\nRome;PLACE\n", 3,
                                     "dog;THING;cat;THING;Rome;PLACE\r\n"},
                      EditorFileCase{"CrLines", "dog;THING\rRome;PLACE", 2, "dog;THING;Rome;PLACE\r\n"},
                      EditorFileCase{"Utf8WithAccents",
                                     "caf\xC3\xA9;THING\nna\xC3\xAFve;THING\nStra\xC3\x9F"
                                     "e;PLACE\n"
                                     "Espa\xC3\xB1"
                                     "a;PLACE\nc\xC5\x93ur;THING\n",
                                     5,
                                     "caf\xE9;THING;na\xEFve;THING;Stra\xDF"
                                     "e;PLACE;Espa\xF1"
                                     "a;PLACE;c\x9Cur;THING\r\n"},
                      EditorFileCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9;THING\r\n", 1,
                                     "\xE9t\xE9;THING\r\n"},
                      EditorFileCase{"Windows1252WithOe",
                                     "\x8C"
                                     "dipe;PEOPLE\r\n\x93quote\x94;PHRASE\r\n",
                                     2,
                                     "\x8C"
                                     "dipe;PEOPLE;\x93quote\x94;PHRASE\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Lines the page cannot hold are skipped and told, as is a line without a category after them
// (numbered as in the file); the file as it was is kept once, under a dated name.
TEST_F(StoresTest, WordFileLinesThePageCannotHoldAreSkippedAndTold) {
    const std::string file = "caf\xC3\xA9;THING\n\xC5\x81\xC3\xB3"
                             "d\xC5\xBA;PLACE\n"
                             "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1;PLACE\nx\ntulip;THING\n";
    WriteBytes(state.WordFile, file);
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    // Skipped lines take no slot, so "tulip" lands in slot 2.
    EXPECT_EQ(state.WordCount, 2);
    EXPECT_EQ(state.WordTable[2].Word, "tulip");
    const std::string kept = state.WordFile + ".damaged-2026-12-09";
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[0].Title, "Words Skipped!");
    EXPECT_EQ(services.Msg.Calls[0].Text.rfind("2 lines of the word file were skipped", 0), 0u);
    // Utf8 marks the message as UTF-8 text, so skipped words are shown as the file wrote them.
    EXPECT_TRUE(services.Msg.Calls[0].Utf8);
    EXPECT_NE(services.Msg.Calls[0].Text.find("line 2, \"\xC5\x81\xC3\xB3"
                                              "d\xC5\xBA\""),
              std::string::npos);
    EXPECT_TRUE(services.Msg.Calls[0].Text.ends_with("leaves them out.\r\n\r\nThe file as it was is kept as\r\n" +
                                                     kept))
        << services.Msg.Calls[0].Text;
    EXPECT_EQ(services.Msg.Calls[1].Title, "Damaged File!");
    EXPECT_NE(services.Msg.Calls[1].Text.find("- line 4, \"x\": a line without a category\r\n\r\nThe file as it "
                                              "was is kept as\r\n" +
                                              kept),
              std::string::npos)
        << services.Msg.Calls[1].Text;
    // One kept copy serves both messages and holds the original bytes.
    EXPECT_EQ(ReadBytes(kept), file);
    EXPECT_FALSE(std::filesystem::exists(kept + "-2")) << "one copy for both messages";
    EXPECT_EQ(services.End.Count, 0);
}

// InitStatsRecord clears Player and HostNumber, turns a blank or all-space counter into "0", and
// keeps a counter that has a value, such as "17".
TEST(InitStatsRecordTest, BlankCountersBecomeZeroOthersStay) {
    AppState state;
    state.StatsTable[3].Player = "old";
    state.StatsTable[3].HostNumber = "h";
    state.StatsTable[3].GamesCompleted = "  ";
    state.StatsTable[3].RightGuesses = "17";
    InitStatsRecord(state, 3);
    EXPECT_EQ(state.StatsTable[3].Player, "");
    EXPECT_EQ(state.StatsTable[3].HostNumber, "");
    EXPECT_EQ(state.StatsTable[3].GamesCompleted, "0");
    EXPECT_EQ(state.StatsTable[3].Sum_WordLength, "0");
    EXPECT_EQ(state.StatsTable[3].RightGuesses, "17");
}

// PlayerTable takes indices 1 to 999, and 0 and 1000 throw RunTimeError. Writing index 999 grows
// storage to 999 entries, while a const read, even at MaxWords, returns a blank record and stores
// nothing.
TEST(TableTest, BoundsAreEnforcedAndStorageGrowsOnDemand) {
    AppState state;
    EXPECT_EQ(state.WordTable.stored(), 0);
    EXPECT_THROW(state.PlayerTable[0], RunTimeError);
    EXPECT_THROW(state.PlayerTable[1000], RunTimeError);
    state.PlayerTable[999].Name = "last";
    EXPECT_EQ(state.PlayerTable.stored(), 999);
    const AppState& view = state;
    EXPECT_EQ(view.WordTable[MaxWords].Word, "");
    EXPECT_EQ(view.WordTable.stored(), 0);
}

} // namespace
} // namespace gallowsby

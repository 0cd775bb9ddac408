/*
 * Tests the main-screen rules: which numbered options ComputeMainSettings enables and colours for
 * a given roster and game count, and the player list and game-memory caption it builds. It also
 * covers the word-version caption and the option delay. Login is tested for finding a player by
 * exact name and password, setting the player and stats indexes, and rehashing stored passwords
 * that are plain or use another salt. Each test fills PlayerTable and StatsTable by hand from
 * index 1 and sets the counts to match.
 */
#include "core/main/MainRules.h"
#include "core/roster/Passwords.h"

#include <gtest/gtest.h>

#include <set>

namespace gallowsby {
namespace {

// Appends active players first, then retired ones, after the current PlayerCount, with plain
// passwords. For example, active 1 and retired 2 on an empty state gives p1 ACTIVE, then p2 and p3
// RETIRED, and PlayerCount 3.
void AddPlayers(AppState& state, int active, int retired) {
    for (int i = 0; i < active + retired; ++i) {
        // The new index is one past the count, so the table fills from 1 and the count stays in
        // step after each entry.
        const auto index = static_cast<std::int16_t>(state.PlayerCount + 1);
        state.PlayerTable[index] = {"p" + std::to_string(index), "1/1/2026", "pw" + std::to_string(index),
                                    i < active ? "ACTIVE" : "RETIRED", "Newbie"};
        state.PlayerCount = index;
    }
}

// One row of the option table: the roster shape, the game count, and the option numbers that must
// come out enabled. Every other option from 1 to OptionCount must be disabled.
struct RefreshCase {
    const char* Name;
    int Active;
    int Retired;
    std::int64_t Games;
    std::set<int> Enabled;
    // Gives gtest the case name to print instead of a dump of the struct's bytes.
    friend void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.Name; }
};

class RefreshRulesTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshRulesTest, EnablesExactlyTheseOptions) {
    const RefreshCase& c = GetParam();
    AppState state;
    AddPlayers(state, c.Active, c.Retired);
    state.GameCount = c.Games;
    const MainScreenSettings settings = ComputeMainSettings(state, {',', '.'});
    for (int i = 1; i <= OptionCount; ++i) {
        const OptionEntry& entry = settings.OptionState[static_cast<std::size_t>(i)];
        const bool expected = c.Enabled.count(i) == 1;
        EXPECT_EQ(entry.Enabled, expected) << "option " << i;
        // Enabled options must be blue and disabled ones grey, so the colour is checked alongside
        // the flag.
        EXPECT_EQ(entry.ForeColor, expected ? ColorBlue : ColorGrey) << "option " << i;
    }
}

// With no active player only option 3 is on. One active player adds 1, 2, 5, 6 and 7, and a second
// adds 4. At 999 entries (998 active plus 1 retired) option 3 goes off. At 9998 games nothing
// changes, 9999 leaves only option 4 and only with two active players, and 99999 turns every
// option off.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefreshRulesTest,
    ::testing::Values(RefreshCase{"NoPlayers", 0, 0, 0, {3}}, RefreshCase{"OnlyRetiredPlayers", 0, 2, 0, {3}},
                      RefreshCase{"OneActive", 1, 3, 0, {1, 2, 3, 5, 6, 7}},
                      RefreshCase{"TwoActive", 2, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
                      RefreshCase{"RosterFull", 998, 1, 0, {1, 2, 4, 5, 6, 7}},
                      RefreshCase{"GamesJustBelowLimit", 2, 0, 9998, {1, 2, 3, 4, 5, 6, 7}},
                      RefreshCase{"GamesAtLimitTwoActive", 2, 0, 9999, {4}},
                      RefreshCase{"GamesAtLimitOneActive", 1, 0, 9999, {}},
                      RefreshCase{"GameTableFull", 3, 0, 99999, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only entries whose status is exactly ACTIVE are listed. They come after a <Select Player>
// placeholder, in table order rather than sorted.
TEST(RefreshRulesTest, PlayerListHoldsActivePlayersInTableOrder) {
    AppState state;
    state.PlayerTable[1] = {"zed", "", "", "ACTIVE", ""};
    state.PlayerTable[2] = {"amy", "", "", "RETIRED", ""};
    state.PlayerTable[3] = {"bob", "", "", "Active", ""}; // not exactly "ACTIVE"
    state.PlayerTable[4] = {"cat", "", "", "ACTIVE", ""};
    state.PlayerCount = 4;
    const auto settings = ComputeMainSettings(state, {',', '.'});
    EXPECT_EQ(settings.PlayerItems, (std::vector<std::string>{"<Select Player>", "zed", "cat"}));
}

// 9999 games shows as 10.0 and 49999 as 50,0, so the percentage is rounded to one decimal. The
// second character of the separator pair is the decimal mark: {',', '.'} gives a dot and {'.',
// ','} gives a comma.
TEST(RefreshRulesTest, GameMemoryCaption) {
    AppState state;
    EXPECT_EQ(ComputeMainSettings(state, {',', '.'}).GameMemory, "GAME MEMORY 0.0 %");
    state.GameCount = 9999;
    EXPECT_EQ(ComputeMainSettings(state, {',', '.'}).GameMemory, "GAME MEMORY 10.0 %");
    state.GameCount = 49999;
    EXPECT_EQ(ComputeMainSettings(state, {'.', ','}).GameMemory, "GAME MEMORY 50,0 %");
}

// Each decimal digit becomes one dotted field, read from the left. Fields are padded with zeros to
// at least five, so 850 gives 8.5.0.0.0, while a six-digit number gives six fields.
TEST(WordVersionTest, DigitsFromTheLeft) {
    EXPECT_EQ(WordVersionCaption(1234), "Word Version 1.2.3.4.0");
    EXPECT_EQ(WordVersionCaption(850), "Word Version 8.5.0.0.0");
    EXPECT_EQ(WordVersionCaption(0), "Word Version 0.0.0.0.0");
    EXPECT_EQ(WordVersionCaption(99999), "Word Version 9.9.9.9.9");
    EXPECT_EQ(WordVersionCaption(999999), "Word Version 9.9.9.9.9.9");
}

// The input picks whole seconds. Below 0.2 gives 1000 ms, 0.2 gives 2000, 0.6 gives 4000 and
// 0.9999 gives 5000. That is consistent with floor(x * 5) + 1 seconds, for example 0.6 * 5 = 3,
// plus 1 is 4.
TEST(OptionDelayTest, OneToFiveSeconds) {
    EXPECT_EQ(OptionDelayMs(0.0), 1000);
    EXPECT_EQ(OptionDelayMs(0.1999), 1000);
    EXPECT_EQ(OptionDelayMs(0.2), 2000);
    EXPECT_EQ(OptionDelayMs(0.6), 4000);
    EXPECT_EQ(OptionDelayMs(0.9999), 5000);
}

class LoginTest : public ::testing::Test {
protected:
    // Ann has a hash, Bob a plain password and Old is retired. The stats table lists Bob before
    // Ann, so a player's stats index differs from their player index. Both indexes start at 9, so
    // each test can see which one Login changed.
    void SetUp() override {
        state.PlayerTable[1] = {"Ann", "1/1/2026", HashPassword("secret1"), "ACTIVE", "Newbie"};
        state.PlayerTable[2] = {"Bob", "1/1/2026", "plainpw", "ACTIVE", "Newbie"}; // typed in by hand
        state.PlayerTable[3] = {"Old", "1/1/2026", HashPassword("retired1"), "RETIRED", "Newbie"};
        state.PlayerCount = 3;
        state.StatsTable[1].Player = "Bob";
        state.StatsTable[2].Player = "Ann";
        state.StatsCount = 2;
        state.PlayerIndex = 9;
        state.StatsIndex = 9;
    }
    AppState state;
};

TEST_F(LoginTest, RightNameAndPasswordSetsBothIndexes) {
    EXPECT_EQ(Login(state, "Ann", "secret1"), LoginResult::Found);
    EXPECT_EQ(state.PlayerIndex, 1);
    // The stats index comes from finding the name in StatsTable, where Ann is entry 2 even though
    // she is player 1.
    EXPECT_EQ(state.StatsIndex, 2);
}

TEST_F(LoginTest, ComparisonsAreExact) {
    EXPECT_EQ(Login(state, "ann", "secret1"), LoginResult::NotFound);
    EXPECT_EQ(Login(state, "Ann ", "secret1"), LoginResult::NotFound);
    EXPECT_EQ(Login(state, "Ann", "Secret1"), LoginResult::NotFound);
    EXPECT_EQ(state.PlayerIndex, 9) << "kept on failure";
    EXPECT_EQ(state.StatsIndex, 0) << "cleared before the search fails";
}

TEST_F(LoginTest, RetiredPlayerIsRefused) {
    // A retired player with the right password is refused, but PlayerIndex is still left pointing
    // at them (3).
    EXPECT_EQ(Login(state, "Old", "retired1"), LoginResult::Retired);
    EXPECT_EQ(state.PlayerIndex, 3);
}

TEST_F(LoginTest, PlainPasswordIsReplacedByItsHash) {
    EXPECT_EQ(Login(state, "Bob", "wrong"), LoginResult::NotFound);
    EXPECT_EQ(state.PlayerTable[2].Password, "plainpw");
    EXPECT_EQ(Login(state, "Bob", "plainpw"), LoginResult::Found);
    EXPECT_TRUE(IsPasswordHash(state.PlayerTable[2].Password));
    // Bob is the first stats entry, so a successful login sets StatsIndex to 1.
    EXPECT_EQ(state.StatsIndex, 1);
    EXPECT_EQ(Login(state, "Bob", "plainpw"), LoginResult::Found) << "the hash verifies the same password";
}

// A roster written before hashes shared a salt: every player has a salt of their own.
TEST(LoginMoveTest, OlderFileLogsEveryoneInAndMovesThemToTheRosterSalt) {
    AppState state;
    const std::vector<std::string> passwords{"first11", "second2", "third33", "fourth4"};
    for (std::int16_t i = 1; i <= 4; ++i)
        state.PlayerTable[i] = {"P" + std::to_string(i), "1/1/2026", HashPassword(passwords[i - 1u]),
                                "ACTIVE", "Newbie"};
    state.PlayerCount = 4;
    // RosterSalt takes the salt of the first usable hash, which is player 1's here. Each
    // HashPassword call without a salt draws its own, so the other three players need a rehash.
    const Salt salt = RosterSalt(state);
    const std::string first = state.PlayerTable[1].Password;
    ASSERT_TRUE(NeedsRehash(state.PlayerTable[2].Password, salt));

    const std::string before = state.PlayerTable[3].Password;
    // P3 with P2's password must fail and must leave P3's stored hash as it was.
    EXPECT_EQ(Login(state, "P3", "second2"), LoginResult::NotFound);
    EXPECT_EQ(state.PlayerTable[3].Password, before) << "a failed login moves nothing";

    // Each successful login rewrites the hash onto the roster salt and still verifies the same
    // password. Afterwards the roster salt itself is unchanged.
    for (std::int16_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(Login(state, "P" + std::to_string(i), passwords[i - 1u]), LoginResult::Found) << i;
        EXPECT_FALSE(NeedsRehash(state.PlayerTable[i].Password, salt)) << i;
        EXPECT_TRUE(VerifyPassword(state.PlayerTable[i].Password, passwords[i - 1u])) << i;
    }
    EXPECT_EQ(state.PlayerTable[1].Password, first) << "already on the roster salt: kept as it was";
    EXPECT_EQ(RosterSalt(state), salt);
    // PasswordTaken still finds a password after its hash has moved to the roster salt.
    EXPECT_TRUE(PasswordTaken(state, "fourth4"));
}

} // namespace
} // namespace gallowsby

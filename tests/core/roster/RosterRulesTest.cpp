/*
 * Tests the roster rules for adding a player, changing a password, retiring and listing players,
 * against a fixture roster of one active and one retired player. Table-driven suites feed
 * CheckNewPlayer and CheckPasswordChange and expect the first failing check's message, focus box
 * and flags, so each row's inputs trip one check while passing every earlier one. The other tests
 * check that AddPlayer stores only a hash under the roster's salt and throws on a full roster,
 * that names are filtered by character, and that PasswordTaken reads every stored hash.
 */
#include "core/roster/RosterRules.h"
#include "core/roster/Passwords.h"

#include <gtest/gtest.h>

namespace gallowsby {
namespace {

class RosterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AddPlayer(state, "Ann", "annpass", "1/1/2026");
        AddPlayer(state, "Old", "oldpass", "1/1/2026");
        // AddPlayer makes each new entry ACTIVE, so the second entry is retired by hand; the rows
        // below rely on a retired player's name and password still counting as taken.
        state.PlayerTable[2].Status = "RETIRED";
    }
    // gtest builds a fresh fixture for each test, so changes a test makes to the roster never
    // reach the next one.
    AppState state;
};

// One row of the new-player table: the three box texts and the expected failure; Name only labels
// the instance, through PrintTo and the name generator.
struct NewPlayerCase {
    const char* Name;
    std::string Player;
    std::string Password;
    std::string Again;
    const char* Message; // "" when the player is accepted
    RosterBox Focus;
    // Expected true in every password row of the table and false in every name row.
    bool ClearAgain;
    friend void PrintTo(const NewPlayerCase& c, std::ostream* os) { *os << c.Name; }
};

class NewPlayerChecksTest : public RosterFixture, public ::testing::WithParamInterface<NewPlayerCase> {};

TEST_P(NewPlayerChecksTest, FirstFailingCheckWins) {
    const NewPlayerCase& c = GetParam();
    const auto failure = CheckNewPlayer(state, c.Player, c.Password, c.Again);
    // An empty expected message means the player is accepted; the streamed failure->Message is
    // evaluated only when the expectation fails, which is when failure holds a value.
    if (std::string(c.Message).empty()) {
        EXPECT_FALSE(failure.has_value()) << failure->Message;
        return;
    }
    // ASSERT ends the test here, so the dereferences below never touch an empty optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Message, c.Message);
    EXPECT_EQ(failure->Focus, c.Focus);
    EXPECT_EQ(failure->ClearAgain, c.ClearAgain);
    // Beep must be set exactly for the invalid-character failure, so every other failure is
    // expected to be silent.
    EXPECT_EQ(failure->Beep, failure->Message == InvalidCharacterMessage()) << "the filter's two beeps";
}

const char* const Taken = "That name has already been used. Please enter another one!";
const char* const Blank = "Please enter a valid player name!";
const char* const Short = "Please enter a password that is greater than three characters!";
const char* const Mismatch = "Please enter the same password twice for verification purposes!";
const char* const Rejected = "Invalid password. Password rejected!";
// Expected texts are compared exactly; the invalid-character text breaks its two lines with CR LF.
const char* const Invalid = "You have entered an invalid character! The character range available to you is: \r\n"
                            "0 to 9, a to z, A to Z, [backspace], [underscore], [dash]";

// Rows follow the order of the checks: name taken, name blank, name characters, password length,
// comparison, password taken. For example, "Ann" with an empty password still fails as taken,
// which shows the name comes first; "Ann  " with trailing blanks is still Ann's name, while "ann"
// differs in case and is accepted; "abc" fails the length check and "abcd" passes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewPlayerChecksTest,
    ::testing::Values(
        NewPlayerCase{"NameTakenBeforeEverythingElse", "Ann", "", "x", Taken, RosterBox::Name, false},
        NewPlayerCase{"TrailingBlanksDoNotMakeANewName", "Ann  ", "abcd", "abcd", Taken, RosterBox::Name,
                      false},
        NewPlayerCase{"RetiredNameStaysTaken", "Old", "abcd", "abcd", Taken, RosterBox::Name, false},
        NewPlayerCase{"OtherCaseIsANewName", "ann", "abcd", "abcd", "", RosterBox::Name, false},
        NewPlayerCase{"EmptyName", "", "abcd", "abcd", Blank, RosterBox::Name, false},
        // A pasted name passed no key filter: its characters are checked after the two name checks.
        NewPlayerCase{"BlanksAreBlankBeforeTheFilter", "   ", "abcd", "abcd", Blank, RosterBox::Name, false},
        NewPlayerCase{"TakenWithABlankBeforeTheFilter", "Old ", "", "", Taken, RosterBox::Name, false},
        NewPlayerCase{"FilterBeforeThePassword", "C.y", "", "", Invalid, RosterBox::Name, false},
        NewPlayerCase{"ThreeCharactersTooShort", "Cy", "abc", "abc", Short, RosterBox::NewPassword, true},
        NewPlayerCase{"FourCharactersAccepted", "Cy", "abcd", "abcd", "", RosterBox::Name, false},
        NewPlayerCase{"MismatchAfterLength", "Cy", "abcd", "abce", Mismatch, RosterBox::NewPassword, true},
        NewPlayerCase{"ActivePlayersPasswordTaken", "Cy", "annpass", "annpass", Rejected,
                      RosterBox::NewPassword, true},
        NewPlayerCase{"RetiredPlayersPasswordTaken", "Cy", "oldpass", "oldpass", Rejected,
                      RosterBox::NewPassword, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Two players are already in the fixture, so the new one lands at index 3; its Password must be a
// hash that does not contain the plain text yet verifies against it.
TEST_F(RosterFixture, AddPlayerAppendsActiveNewbieWithHashOnly) {
    AddPlayer(state, "Cy", "cypass", "12/9/2026");
    ASSERT_EQ(state.PlayerCount, 3);
    const PlayerRecord& added = state.PlayerTable[3];
    EXPECT_EQ(added.Name, "Cy");
    EXPECT_EQ(added.StartDate, "12/9/2026");
    EXPECT_EQ(added.Status, "ACTIVE");
    EXPECT_EQ(added.Experience, "Newbie");
    EXPECT_TRUE(IsPasswordHash(added.Password));
    EXPECT_EQ(added.Password.find("cypass"), std::string::npos);
    EXPECT_TRUE(VerifyPassword(added.Password, "cypass"));
}

TEST_F(RosterFixture, FullRosterRefusesAnotherPlayer) {
    // The count is raised to MaxPlayers without filling the table; AddPlayer must throw
    // RunTimeError and leave the count as it was.
    state.PlayerCount = static_cast<std::int16_t>(MaxPlayers);
    EXPECT_THROW(AddPlayer(state, "Extra", "extra1", "1/1/2026"), RunTimeError);
    EXPECT_EQ(state.PlayerCount, MaxPlayers);
}

// Fails is kept apart from Message because the no-player row fails with an empty message.
struct ChangeCase {
    const char* Name;
    std::string Player;
    std::string Old;
    std::string Password;
    std::string Again;
    const char* Message;
    RosterBox Focus;
    bool Fails;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }
};

class PasswordChangeChecksTest : public RosterFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PasswordChangeChecksTest, FirstFailingCheckWins) {
    const ChangeCase& c = GetParam();
    const auto failure = CheckPasswordChange(state, c.Player, c.Old, c.Password, c.Again);
    // ASSERT rather than EXPECT, so a missing failure stops before the dereferences below.
    ASSERT_EQ(failure.has_value(), c.Fails);
    if (!c.Fails) return;
    EXPECT_EQ(failure->Message, c.Message);
    EXPECT_EQ(failure->Focus, c.Focus);
}

// The first row uses the choose-player item as the player and stops silently on the player box.
// "Nobody" is expected to pass every check, since the player is not on the roster. "annpass" is
// rejected even as Ann's own new password, because it is already stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChangeChecksTest,
    ::testing::Values(
        ChangeCase{"NoPlayerChosen", "<Choose player>", "x", "y", "z", "", RosterBox::Player, true},
        ChangeCase{"WrongOldPassword", "Ann", "nope", "abc", "x", "You have entered an invalid password!",
                   RosterBox::OldPassword, true},
        ChangeCase{"ShortNewPassword", "Ann", "annpass", "abc", "abc", Short, RosterBox::NewPassword, true},
        ChangeCase{"Mismatch", "Ann", "annpass", "abcd", "abcx", Mismatch, RosterBox::NewPassword, true},
        ChangeCase{"SameAsOwnOldPassword", "Ann", "annpass", "annpass", "annpass", Rejected,
                   RosterBox::NewPassword, true},
        ChangeCase{"RetiredPlayersPassword", "Ann", "annpass", "oldpass", "oldpass", Rejected,
                   RosterBox::NewPassword, true},
        ChangeCase{"Accepted", "Ann", "annpass", "fresh1", "fresh1", "", RosterBox::Player, false},
        ChangeCase{"UnknownPlayerPassesTheChecks", "Nobody", "x", "fresh1", "fresh1", "", RosterBox::Player,
                   false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A password box with characters the page cannot hold fails where that box's own first check
// runs: after the name checks and the silent player choice, before the length and the comparison.
TEST_F(RosterFixture, OutsideThePageFailsWhereTheBoxIsFirstChecked) {
    // The three flags, by their uses here, are for the old, new and again boxes in that order;
    // false marks the box whose text does not fit the page.
    const PasswordBoxesFit newBox{true, false, true};
    const PasswordBoxesFit againBox{true, true, false};
    EXPECT_EQ(CheckNewPlayer(state, "Ann", "ab?d", "ab?d", newBox)->Message, Taken) << "the name comes first";
    EXPECT_EQ(CheckNewPlayer(state, " ", "ab?d", "ab?d", newBox)->Message, Blank);
    // "a?" is also too short, yet the outside-page failure wins, and it leaves the again box as
    // typed (ClearAgain false).
    const auto inNew = CheckNewPlayer(state, "Cy", "a?", "x", newBox);
    EXPECT_EQ(inNew->Message, OutsidePageMessage()) << "before the length of that box";
    EXPECT_EQ(inNew->Focus, RosterBox::NewPassword);
    EXPECT_FALSE(inNew->ClearAgain);
    // Even with the again box flagged, a three-character new password fails on length first.
    EXPECT_EQ(CheckNewPlayer(state, "Cy", "abc", "a?", againBox)->Message, Short) << "the new box's check first";
    const auto inAgain = CheckNewPlayer(state, "Cy", "abcd", "ab?d", againBox);
    EXPECT_EQ(inAgain->Message, OutsidePageMessage()) << "before the comparison";
    EXPECT_EQ(inAgain->Focus, RosterBox::AgainPassword);

    const PasswordBoxesFit oldBox{false, true, true};
    // Even with the old box flagged, an unchosen player stops first, with an empty message.
    const auto unchosen = CheckPasswordChange(state, ChoosePlayerItem, "?", "abcd", "abcd", oldBox);
    EXPECT_TRUE(unchosen->Message.empty()) << "the silent stop comes first";
    EXPECT_EQ(unchosen->Focus, RosterBox::Player);
    const auto inOld = CheckPasswordChange(state, "Ann", "a?", "abcd", "abcd", oldBox);
    EXPECT_EQ(inOld->Message, OutsidePageMessage());
    EXPECT_EQ(inOld->Focus, RosterBox::OldPassword);
    EXPECT_EQ(CheckPasswordChange(state, "Ann", "annpass", "ab?d", "ab?d", newBox)->Focus, RosterBox::NewPassword);
}

// An empty name counts as allowed here; emptiness is caught by the blank check in CheckNewPlayer.
// Backspace is accepted as a typed key in NameFilterTest but not inside a whole name, and neither
// a space nor a byte outside ASCII is allowed.
TEST(NameCharactersTest, AWholeNameHoldsOnlyTheAllowedCharacters) {
    const struct {
        std::string Name;
        bool Allowed;
    } cases[] = {{"Ann_2-b", true},  {"", true},     {"ann bob", false}, {"ann\bx", false},
                 {"caf\xE9", false}, {"a;b", false}, {"a?", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedName(c.Name), c.Allowed) << c.Name;
}

// Retire's checks in their order: a player chosen, on the roster, and his password.
TEST_F(RosterFixture, RetireChecksChoiceRosterAndPasswordInOrder) {
    // CheckRetire uses the last entry named Ann, index 3, so "annpass", the first entry's
    // password, is rejected. Index is 0 both when no player is chosen and when the name is not on
    // the roster; for "Nobody" the check reports no failure.
    AddPlayer(state, "Ann", "newpass", "1/2/2026"); // a second entry of that name: the last one counts
    const struct {
        const char* Name;
        const char* Password;
        const char* Message; // nullptr: no failure
        RosterBox Focus;
        std::int16_t Index;
    } cases[] = {{"<Choose player>", "annpass", "", RosterBox::Player, 0},
                 {"Nobody", "x", nullptr, RosterBox::Player, 0},
                 {"Ann", "annpass", "You have entered an invalid password!", RosterBox::OldPassword, 3},
                 {"Ann", "newpass", nullptr, RosterBox::Player, 3},
                 {"Old", "oldpass", nullptr, RosterBox::Player, 2}};
    for (const auto& c : cases) {
        const RetireCheck check = CheckRetire(state, c.Name, c.Password);
        EXPECT_EQ(check.Index, c.Index) << c.Name << "/" << c.Password;
        ASSERT_EQ(check.Failure.has_value(), c.Message != nullptr) << c.Name << "/" << c.Password;
        if (check.Failure) {
            EXPECT_EQ(check.Failure->Message, c.Message);
            EXPECT_EQ(check.Failure->Focus, c.Focus);
        }
    }
}

// StorePassword returns false and changes nothing when no entry carries the name.
TEST_F(RosterFixture, StorePasswordReplacesTheHash) {
    EXPECT_TRUE(StorePassword(state, "Ann", "fresh1"));
    EXPECT_TRUE(VerifyPassword(state.PlayerTable[1].Password, "fresh1"));
    EXPECT_FALSE(VerifyPassword(state.PlayerTable[1].Password, "annpass"));
    EXPECT_FALSE(StorePassword(state, "Nobody", "fresh1"));
}

// A hash made by HashPassword alone carries a salt of its own, so NeedsRehash reports it.
// StorePassword writes the new hash under the roster salt, after which no rehash is needed.
TEST_F(RosterFixture, NewHashesUseTheRosterSalt) {
    const Salt salt = RosterSalt(state);
    EXPECT_FALSE(NeedsRehash(state.PlayerTable[2].Password, salt)) << "added with the first player's salt";
    state.PlayerTable[2].Password = HashPassword("oldpass"); // from an older file: a salt of its own
    ASSERT_TRUE(NeedsRehash(state.PlayerTable[2].Password, salt));
    EXPECT_TRUE(StorePassword(state, "Old", "fresh2"));
    EXPECT_FALSE(NeedsRehash(state.PlayerTable[2].Password, salt));
    EXPECT_TRUE(VerifyPassword(state.PlayerTable[2].Password, "fresh2"));
}

// The choose item comes first, then each active name in table order, with duplicates kept and
// retired Old left out. FindLastPlayerByName matches case exactly and returns 0 when no entry
// matches.
TEST_F(RosterFixture, ActiveItemsAndLastEntryByName) {
    AddPlayer(state, "Ann", "second1", "1/1/2026"); // only the record tool can make a duplicate name
    EXPECT_EQ(ActivePlayerItems(state), (std::vector<std::string>{"<Choose player>", "Ann", "Ann"}));
    EXPECT_EQ(FindLastPlayerByName(state, "Ann"), 3);
    EXPECT_EQ(FindLastPlayerByName(state, "ann"), 0);
}

TEST(NameFilterTest, AllowedCharacters) {
    // Code 8 is backspace, allowed as a typed key; tab, carriage return, NUL, space and a byte
    // above ASCII are refused.
    for (const int code : std::initializer_list<int>{'0', '9', 'A', 'Z', 'a', 'z', 8, '_', '-'})
        EXPECT_TRUE(IsAllowedNameCharacter(code)) << code;
    for (const int code : std::initializer_list<int>{' ', '.', ';', 9, 13, 0, '/', 0xE9})
        EXPECT_FALSE(IsAllowedNameCharacter(code)) << code;
}

// Twelve entries check that PasswordTaken compares against every index from 1 to PlayerCount, the
// first and the last included; an empty AppState has no password taken.
TEST(PasswordsTest, ManyStoredHashesAreAllChecked) {
    AppState state;
    for (int i = 1; i <= 12; ++i) {
        state.PlayerTable[i].Password = HashPassword("pw" + std::to_string(i));
        state.PlayerCount = static_cast<std::int16_t>(i);
    }
    EXPECT_TRUE(PasswordTaken(state, "pw12"));
    EXPECT_TRUE(PasswordTaken(state, "pw1"));
    EXPECT_FALSE(PasswordTaken(state, "pw13"));
    EXPECT_FALSE(PasswordTaken(AppState{}, "anything"));
}

} // namespace
} // namespace gallowsby

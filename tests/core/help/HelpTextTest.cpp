/*
 * Checks the help text ComposeHelpText builds for the help caller tags. A tag for a single screen
 * gets only its own section. The main screen gets an introduction followed by the Create A Player,
 * Retire Player, Password Change and Save Continue sections, in that order. HelpCallerName turns
 * each help tag into the matching frm name. Expected strings are assembled from CrLf, so every
 * line break and every run of dashes under a title is checked exactly.
 */
#include "core/help/HelpText.h"
#include "core/store/CallerTags.h"

#include <gtest/gtest.h>

namespace gallowsby {
namespace {

// Help lines end in a carriage return plus line feed, so expected text joins its pieces with this
// constant and a bare line feed would fail to match.
const std::string CrLf = "\r\n";

TEST(HelpTextTest, RetireHelpIsItsOwnSectionExactly) {
    // The whole string is compared. The three leading breaks, the 29-dash rule under the title and
    // the three trailing breaks are all part of what must match, and one missing or extra break
    // fails.
    const std::string expected =
        CrLf + CrLf + CrLf + "Retire Player" + CrLf + std::string(29, '-') + CrLf +
        "Retire Player -> Chose player you would like to delete." + CrLf + CrLf +
        "Password -> Enter password of player or the admin password." + CrLf + CrLf +
        "*** Only the player that knows their password can delete themselves." + CrLf + CrLf +
        "*** Once a player is retired they cannot play a game under the retired name as "
        "well." +
        CrLf + CrLf + CrLf;
    EXPECT_EQ(ComposeHelpText(CallerTags::HelpFromRemove), expected);
}

TEST(HelpTextTest, AddHelpStartsWithThreeBreaksAndHoldsNothingElse) {
    const std::string text = ComposeHelpText(CallerTags::HelpFromAdd);
    // rfind starting at position 0 can only match at index 0, so this is a starts-with check. The
    // rule under this title is 26 dashes, against 29 for Retire Player.
    EXPECT_EQ(text.rfind(CrLf + CrLf + CrLf + "Create A Player" + CrLf + std::string(26, '-') + CrLf, 0), 0u);
    EXPECT_NE(text.find("will not be displayed." + CrLf + CrLf +
                        "Password -> Enter a password you can easily "
                        "remember." +
                        CrLf + CrLf + CrLf),
              std::string::npos);
    // Text from another section or from the main introduction must not leak into the add help.
    EXPECT_EQ(text.find("Retire"), std::string::npos);
    EXPECT_EQ(text.find("In The Beginning"), std::string::npos);
}

TEST(HelpTextTest, MainHelpHoldsAllSixSectionsInOrder) {
    const std::string text = ComposeHelpText(CallerTags::HelpFromMain);
    // The main help opens with two breaks rather than three. The Look at Player Stats heading has
    // its dashes and then runs straight into Create A Player, with no body between them.
    EXPECT_EQ(text.rfind(CrLf + CrLf + "In The Beginning" + CrLf + std::string(30, '-') + CrLf +
                             "Before you can play a game you must create a player." + CrLf + CrLf + CrLf +
                             "Look at Player Stats" + CrLf + std::string(32, '-') + CrLf + CrLf + CrLf +
                             "Create A Player",
                         0),
              0u);
    // Each heading must appear after the one before it. Searching for the title followed by a
    // break and dashes finds the heading itself. It does not match a mention inside body text, and
    // Save Continue is also named in the closing sentence.
    std::size_t last = 0;
    for (const char* title : {"Create A Player", "Retire Player", "Password Change", "Save Continue"}) {
        const std::size_t at = text.find(std::string(title) + CrLf + "---");
        // ASSERT leaves the loop at the first missing title, so no order check runs against npos.
        ASSERT_NE(at, std::string::npos) << title;
        EXPECT_GT(at, last) << title;
        last = at;
    }
    EXPECT_NE(text.find("Save Continue" + CrLf + std::string(24, '-') + CrLf), std::string::npos);
    // It says what is saved when, not that nothing is saved until the program is shut down.
    EXPECT_EQ(text.find("until it is manually shut down"), std::string::npos);
    EXPECT_NE(
        text.find("Most changes are saved the moment they are made: every finished word (won, lost or "
                  "quit) with the player's statistics, a new player, a retirement, a password change and "
                  "every change to the word list."),
        std::string::npos);
    // The closing Save Continue sentence and its three breaks must end the whole main help.
    EXPECT_TRUE(text.ends_with("Save Continue tries every file again at once." + CrLf + CrLf + CrLf));
}

// The password section ends with its own last line, in the main screen's help as in its own.
TEST(HelpTextTest, PasswordSectionEndsWithItsLastLine) {
    const std::string last = "*** Two players cannot have the same password." + CrLf + CrLf + CrLf;
    EXPECT_TRUE(ComposeHelpText(CallerTags::HelpFromPassword).ends_with(last));
    // Finding this line directly before Save Continue shows that, in the main help, the password
    // section ends the same way and the save section follows at once.
    EXPECT_NE(ComposeHelpText(CallerTags::HelpFromMain).find(last + "Save Continue"), std::string::npos);
}

TEST(HelpTextTest, CallerNameIsTheKeyWithoutItsPrefix) {
    EXPECT_EQ(HelpCallerName(CallerTags::HelpFromAdd), CallerTags::frmAdd);
    EXPECT_EQ(HelpCallerName(CallerTags::HelpFromMain), CallerTags::frmMain);
    EXPECT_EQ(HelpCallerName(CallerTags::HelpFromPassword), CallerTags::frmPassword);
}

} // namespace
} // namespace gallowsby

/*
 * Builds the help window's text from fixed sections, choosing them by the key of the screen that
 * asks. The main screen gets all six sections, A to F in order. The add, remove and password
 * screens each get only their own section. Every section starts with a heading from Heading: some
 * line breaks, the translated title, a line break and a fixed row of hyphens. HelpCallerName gives
 * the key back without the help prefix.
 */
#include "core/help/HelpText.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/text/TextUtils.h"

namespace gallowsby {
namespace {

// The prefix HelpCallerName strips off the caller key.
constexpr std::string_view Prefix = CallerTags::HelpPrefix;

// breaks is the number of line breaks before the title. hyphens is set by each caller, not taken
// from the title's length. Titles are marked with ForTranslation where they are called and
// translated here.
std::string Heading(int breaks, const char* title, std::size_t hyphens) {
    return NewLines(breaks) + Translated("Help", title) + NewLines(1) + std::string(hyphens, '-');
}

// Only this section starts with two line breaks, because it opens the text for the main screen.
std::string SectionA() {
    return Heading(2, ForTranslation("Help", "In The Beginning"), 30) + NewLines(1) +
           Translated("Help", "Before you can play a game you must create a player.");
}

// This section is a heading alone, with no body text.
std::string SectionB() {
    return Heading(3, ForTranslation("Help", "Look at Player Stats"), 32);
}

// Shown on the main screen and on the screen whose key is HelpFromAdd.
std::string SectionC() {
    return Heading(3, ForTranslation("Help", "Create A Player"), 26) + NewLines(1) +
           Translated("Help", "New Player -> You can enter a player name only with certain characters. "
                              "Characters that are not "
                              "allowed will not be displayed.") +
           NewLines(2) + Translated("Help", "Password -> Enter a password you can easily remember.");
}

// Shown on the main screen and on the screen whose key is HelpFromRemove.
std::string SectionD() {
    return Heading(3, ForTranslation("Help", "Retire Player"), 29) + NewLines(1) +
           Translated("Help", "Retire Player -> Chose player you would like to delete.") + NewLines(2) +
           Translated("Help", "Password -> Enter password of player or the admin password.") + NewLines(2) +
           Translated("Help", "*** Only the player that knows their password can delete themselves.") +
           NewLines(2) +
           Translated("Help",
                      "*** Once a player is retired they cannot play a game under the retired name as well.");
}

// Shown on the main screen and on the screen whose key is HelpFromPassword.
std::string SectionE() {
    return Heading(3, ForTranslation("Help", "Password Change"), 29) + NewLines(1) +
           Translated("Help", "Player -> Select player whose password you would like to change.") +
           NewLines(2) + Translated("Help", "Old -> Enter old password.") + NewLines(2) +
           Translated("Help", "New -> Enter new password.") + NewLines(2) +
           Translated("Help", "New Again -> Enter new password again for verification purposes.") +
           NewLines(2) + Translated("Help", "*** Two players cannot have the same password.");
}

std::string SectionF() {
    // What is saved when, as the program does it: each change is written when it is made.
    return Heading(3, ForTranslation("Help", "Save Continue"), 24) + NewLines(1) +
           Translated(
               "Help",
               "Purpose: To save all game files now, while the game is open. Most changes are saved the "
               "moment "
               "they are made: every finished word (won, lost or quit) with the player's statistics, a new "
               "player, a retirement, a password change and every change to the word list. Everything is "
               "saved "
               "once more when the game is shut down.") +
           NewLines(2) +
           Translated("Help", "*** When a file cannot be saved (a full disk, a folder you may not write in), "
                              "the game says so "
                              "and offers to try again; the change is kept and saved with the next save. "
                              "Save Continue tries "
                              "every file again at once.");
}

} // namespace

// SectionA is assigned and every later section is appended in order, so A always comes first. A
// key equal to HelpFromAdd gives SectionC followed by three line breaks. A key that matches no tag
// gives the three line breaks alone.
std::string ComposeHelpText(std::string_view key) {
    const bool main = key == CallerTags::HelpFromMain;
    std::string text;
    if (main) text = SectionA();
    if (main) text += SectionB();
    if (main || key == CallerTags::HelpFromAdd) text += SectionC();
    if (main || key == CallerTags::HelpFromRemove) text += SectionD();
    if (main || key == CallerTags::HelpFromPassword) text += SectionE();
    if (main) text += SectionF();
    return text + NewLines(3);
}

// Removes the prefix only once. A key without it is returned unchanged.
std::string HelpCallerName(std::string_view key) {
    if (key.starts_with(Prefix)) key.remove_prefix(Prefix.size());
    return std::string(key);
}

} // namespace gallowsby

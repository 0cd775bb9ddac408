/*
 * Runs the checks of the add-player, retire-player and change-password screens and makes their
 * changes to the roster. Each check returns the first CheckFailure in a fixed order, or nothing;
 * the failure carries a message, the box to focus and flags to clear the "again" box or beep.
 * Password checks go through PlayerPasswordIs and PasswordTaken, which can throw ServerFault. The
 * check functions turn that into a failure that shows the fault's text, while PlayerIsSaved logs
 * it and answers false. AddPlayer, RetirePlayer and StorePassword change PlayerTable and set
 * Unsaved.Players.
 */
#include "core/roster/RosterRules.h"
#include "core/text/Translation.h"

#include "core/services/Log.h"
#include "core/store/SharedStore.h"

#include "core/roster/Passwords.h"
#include "core/text/TextUtils.h"

#include <algorithm>

namespace gallowsby {
namespace {

// These messages are kept as keys marked for translation; Translated is applied only when a
// failure is built.
const char* const ShortPassword =
    ForTranslation("Roster", "Please enter a password that is greater than three characters!");
const char* const Mismatch =
    ForTranslation("Roster", "Please enter the same password twice for verification purposes!");
const char* const Rejected = ForTranslation("Roster", "Invalid password. Password rejected!");

// The three new-password checks shared by the add-player and change-password screens.
std::optional<CheckFailure> CheckNewPassword(const AppState& state, const std::string& password,
                                             const std::string& again, PasswordBoxesFit fit) {
    // The order decides which message appears first. The length test comes before the "again" box
    // is looked at, and the costly PasswordTaken hashing runs last.
    if (!fit.New) return CheckFailure{OutsidePageMessage(), RosterBox::NewPassword};
    // size counts bytes of the page text: "abcd" passes, while "abc" fails and the "again" box is
    // emptied.
    if (password.size() <= 3)
        return CheckFailure{Translated("Roster", ShortPassword), RosterBox::NewPassword, true};
    if (!fit.Again) return CheckFailure{OutsidePageMessage(), RosterBox::AgainPassword};
    if (password != again) return CheckFailure{Translated("Roster", Mismatch), RosterBox::NewPassword, true};
    try {
        if (PasswordTaken(state, password))
            return CheckFailure{Translated("Roster", Rejected), RosterBox::NewPassword, true};
    } catch (const ServerFault& fault) {
        // A server fault shows the fault's own text and leaves the "again" box as it is.
        return CheckFailure{fault.what(), RosterBox::NewPassword};
    }
    return std::nullopt;
}

} // namespace

bool IsAllowedNameCharacter(int code) {
    // Code 8 is backspace, allowed here only so the key filter lets the user delete.
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           code == 8 || code == '_' || code == '-';
}

bool IsAllowedName(std::string_view name) {
    // An empty name passes this test; CheckNewPlayer catches it with its blank check first.
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code != 8 && IsAllowedNameCharacter(code);
    });
}

std::string OutsidePageMessage() {
    return Translated("Roster", "Please use only Western European characters here.");
}

std::string InvalidCharacterMessage() {
    return Translated("Roster",
                      "You have entered an invalid character! The character range available to you is: ") +
           NewLines(1) + Translated("Roster", "0 to 9, a to z, A to Z, [backspace], [underscore], [dash]");
}

std::optional<CheckFailure> CheckNewPlayer(const AppState& state, const std::string& name,
                                           const std::string& password, const std::string& again,
                                           PasswordBoxesFit fit) {
    // Trailing spaces are ignored on both sides, so "Ann  " is taken if "Ann" is on the roster.
    // Retired entries are included.
    const std::string_view wanted = TrimRightSpaces(name);
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i) {
        if (TrimRightSpaces(state.PlayerTable[i].Name) == wanted)
            return CheckFailure{
                Translated("Roster", "That name has already been used. Please enter another one!"),
                RosterBox::Name};
    }
    if (IsBlank(name))
        return CheckFailure{Translated("Roster", "Please enter a valid player name!"), RosterBox::Name};
    // Only this failure beeps; it reports a pasted character that the key filter would have
    // refused.
    if (!IsAllowedName(name)) return CheckFailure{InvalidCharacterMessage(), RosterBox::Name, false, true};
    return CheckNewPassword(state, password, again, fit);
}

std::string PlayerAddedMessage() {
    return Translated("Roster",
                      "You have been added to the roster. It is important to remember your password. ") +
           NewLines(1) +
           Translated("Roster", "The password is used therefore no other player can play under your name, "
                                "unless you give them "
                                "your password!");
}

void AddPlayer(AppState& state, const std::string& name, const std::string& password,
               const std::string& startDate) {
    // The braced record below is built before it is assigned and before PlayerCount moves. So
    // RosterSalt sees only the existing entries, and a hashing throw leaves the roster unchanged.
    const auto index = static_cast<std::int16_t>(state.PlayerCount + 1);
    PlayerRecord& record = state.PlayerTable[index]; // throws when the roster is full
    record = {name, startDate, HashForRoster(state, password), std::string(PlayerStatus::Active),
              std::string(NewbieExperience)};
    state.PlayerCount = index;
    state.Unsaved.Players = true;
}

bool PlayerIsSaved(const AppState& state, const std::string& name, std::string_view password) {
    // Unsaved changes answer false without asking the server.
    if (state.Unsaved.Players) return false;
    try {
        // The password tells him from a player of the same name another computer saved first; a
        // home that keeps the passwords from this copy is asked.
        for (std::int64_t i = 1; i <= state.PlayerCount; ++i)
            if (state.PlayerTable[i].Name == name && PlayerPasswordIs(state, i, password)) return true;
    } catch (const ServerFault& fault) {
        // A fault is logged and the player counts as not saved.
        LogFault(LogArea::Server, fault.what());
    }
    return false;
}

void RetirePlayer(AppState& state, std::int16_t index) {
    state.PlayerTable[index].Status = PlayerStatus::Retired;
    state.Unsaved.Players = true;
}

std::vector<std::string> ActivePlayerItems(const AppState& state) {
    // Names keep roster order, and a name held by two active entries appears twice.
    std::vector<std::string> items{ChoosePlayerItem};
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i)
        if (state.PlayerTable[i].Status == PlayerStatus::Active) items.push_back(state.PlayerTable[i].Name);
    return items;
}

std::int16_t FindLastPlayerByName(const AppState& state, const std::string& name) {
    std::int16_t found = 0;
    // A later entry overwrites an earlier match, so the highest index wins. Since indexes start at
    // 1, 0 means none.
    for (std::int16_t i = 1; i <= state.PlayerCount; ++i)
        if (state.PlayerTable[i].Name == name) found = i;
    return found;
}

RetireCheck CheckRetire(const AppState& state, const std::string& name, const std::string& password) {
    // No message: the focus only moves to the player list.
    if (name == ChoosePlayerItem) return {CheckFailure{"", RosterBox::Player}, 0};
    const std::int16_t index = FindLastPlayerByName(state, name);
    if (index == 0) return {};
    try {
        if (!PlayerPasswordIs(state, index, password))
            return {CheckFailure{Translated("Roster", "You have entered an invalid password!"),
                                 RosterBox::OldPassword},
                    index};
    } catch (const ServerFault& fault) {
        return {CheckFailure{fault.what(), RosterBox::OldPassword}, index};
    }
    return {std::nullopt, index};
}

std::optional<CheckFailure> CheckPasswordChange(const AppState& state, const std::string& name,
                                                const std::string& oldPassword, const std::string& password,
                                                const std::string& again, PasswordBoxesFit fit) {
    if (name == ChoosePlayerItem) return CheckFailure{"", RosterBox::Player};
    if (!fit.Old) return CheckFailure{OutsidePageMessage(), RosterBox::OldPassword};
    try {
        // Every entry with this name must accept the old password. If no entry has the name, the
        // new-password checks run alone.
        for (std::int64_t i = 1; i <= state.PlayerCount; ++i) {
            if (state.PlayerTable[i].Name == name && !PlayerPasswordIs(state, i, oldPassword))
                return CheckFailure{Translated("Roster", "You have entered an invalid password!"),
                                    RosterBox::OldPassword};
        }
        // Both the old-password checks and CheckNewPassword can raise a ServerFault. Either one
        // ends in the catch below, which puts the focus on the old-password box.
        return CheckNewPassword(state, password, again, fit);
    } catch (const ServerFault& fault) {
        return CheckFailure{fault.what(), RosterBox::OldPassword};
    }
}

bool StorePassword(AppState& state, const std::string& name, const std::string& password) {
    bool stored = false;
    std::string hash;
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i) {
        PlayerRecord& player = state.PlayerTable[i];
        if (player.Name != name) continue;
        // The hash is computed once, at the first match, so every entry of this name gets the same
        // string. With no match no hashing is done and nothing is marked unsaved.
        if (hash.empty()) hash = HashForRoster(state, password);
        player.Password = hash;
        stored = true;
    }
    if (stored) state.Unsaved.Players = true;
    return stored;
}

} // namespace gallowsby

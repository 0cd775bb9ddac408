// The checks of the add-player, retire-player and change-password screens, in their order,
// and the changes they make to the roster.
#pragma once

#include "core/store/AppState.h"
#include "core/text/Translation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

// The box a failed check puts the focus in (its whole text selected).
enum class RosterBox { Name, Player, OldPassword, NewPassword, AgainPassword };

struct CheckFailure {
    std::string Message; // empty: no message, only the focus moves
    RosterBox Focus;
    bool ClearAgain = false; // the "again" box is emptied
    bool Beep = false;       // two beeps first, as the name box's key filter gives
};

inline const std::string ChoosePlayerItem = ForTranslation("Players", "<Choose player>");

// Name box filter: digits, letters, backspace, underscore and dash.
bool IsAllowedNameCharacter(int code);
// A whole name as typed or pasted (pasted text passes no key filter): every character allowed, and
// none of them a backspace, which only the key filter lets through (as an edit).
bool IsAllowedName(std::string_view name);
std::string InvalidCharacterMessage();

// Which password boxes hold only characters the page can hold. A box that holds others fails with
// OutsidePageMessage where that box's own first check runs.
struct PasswordBoxesFit {
    bool Old = true;
    bool New = true;
    bool Again = true;
};
std::string OutsidePageMessage();

// The add-player checks in their order: name taken, name blank, then a character of the name that
// the key filter would have refused (a pasted name), then the new password's checks.
std::optional<CheckFailure> CheckNewPlayer(const AppState& state, const std::string& name,
                                           const std::string& password, const std::string& again,
                                           PasswordBoxesFit fit = {});
std::string PlayerAddedMessage();
// Appends an active player with the password's roster hash.
void AddPlayer(AppState& state, const std::string& name, const std::string& password,
               const std::string& startDate);
// Whether the roster holds this player (his name, with this password) and has no changes its store
// still lacks.
bool PlayerIsSaved(const AppState& state, const std::string& name, std::string_view password);

// The names the retire and password screens offer: "<Choose player>", then the active players.
std::vector<std::string> ActivePlayerItems(const AppState& state);

// The last roster entry with this exact name, or 0.
std::int16_t FindLastPlayerByName(const AppState& state, const std::string& name);
// The checks of Retire before its question, in their order: a player chosen, on the roster (the last
// entry of that name), and the password his. Index 0 without a failure: no such player, which nothing
// on the screen can name (the error shutdown).
struct RetireCheck {
    std::optional<CheckFailure> Failure;
    std::int16_t Index = 0;
};
RetireCheck CheckRetire(const AppState& state, const std::string& name, const std::string& password);
// Retires the roster entry at index: it keeps its name, password, games and statistics.
void RetirePlayer(AppState& state, std::int16_t index);

std::optional<CheckFailure> CheckPasswordChange(const AppState& state, const std::string& name,
                                                const std::string& oldPassword, const std::string& password,
                                                const std::string& again, PasswordBoxesFit fit = {});
// Stores the new password's roster hash in every entry of that name; false when there is none.
bool StorePassword(AppState& state, const std::string& name, const std::string& password);

} // namespace gallowsby

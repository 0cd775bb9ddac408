/*
 * Works out the state of the main screen from the application state: whether each option is
 * enabled and its colour, the list of active players, the game-memory caption and the word-version
 * caption. It also holds the login check and the random delay before an option. The rules in
 * ComputeMainSettings only ever disable options. Once a rule disables an option, no later rule
 * brings it back, so the order of the rules decides which option stays usable.
 */
#include "core/main/MainRules.h"
#include "core/text/Translation.h"

#include "core/roster/Passwords.h"

#include <cmath>

namespace gallowsby {
namespace {

void Disable(OptionEntry& entry) {
    entry.Enabled = false;
    entry.ForeColor = ColorGrey;
}

// Options are numbered 1 to OptionCount. The kept option is left as it is, not enabled again, so
// an earlier rule may already have disabled it.
void DisableAllBut(MainScreenSettings& settings, int keep) {
    for (int i = 1; i <= OptionCount; ++i)
        if (i != keep) Disable(settings.OptionState[static_cast<std::size_t>(i)]);
}

} // namespace

MainScreenSettings ComputeMainSettings(const AppState& state, NumberStyle style) {
    MainScreenSettings settings;
    auto option = [&settings](int i) -> OptionEntry& {
        return settings.OptionState[static_cast<std::size_t>(i)];
    };

    // Every option starts blue and enabled before the rules below apply.
    for (int i = 1; i <= OptionCount; ++i)
        option(i) = {ColorBlue, true};
    if (state.PlayerCount >= MaxPlayers) Disable(option(MainOption::CreatePlayer));

    settings.PlayerItems.push_back(ForTranslation("Players", "<Select Player>"));
    int activeCount = 0;
    // Only active players are listed and counted; retired players are skipped.
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i) {
        const PlayerRecord& player = state.PlayerTable[i];
        if (player.Status == PlayerStatus::Active) {
            settings.PlayerItems.push_back(player.Name);
            ++activeCount;
        }
    }
    if (activeCount == 0) DisableAllBut(settings, MainOption::CreatePlayer);

    // A game count equal to half of MaxGames gives "50.0 %", written with one decimal.
    const double memory = static_cast<double>(state.GameCount) / static_cast<double>(MaxGames) * 100.0;
    settings.GameMemory =
        Translated("Main", "GAME MEMORY ") + FormatNumber(memory, 1, 1, false, style) + " %";

    // The 9,999 games of this rule are the game file's limit; a home without it (a classroom's
    // server holds what the game table holds) is stopped only by the full table below.
    if (state.GameCount >= state.Home().RetireOnlyFrom())
        DisableAllBut(settings, MainOption::RetirePlayer);
    // With only one active player left, that player cannot be retired.
    if (activeCount == 1) Disable(option(MainOption::RetirePlayer));
    settings.WordVersion = WordVersionCaption(state.WordCount);
    // A full game table leaves only PasswordChange. This rule runs last, so it overrides the
    // RetirePlayer rule above.
    if (state.GameCount >= MaxGames) DisableAllBut(settings, MainOption::PasswordChange);
    return settings;
}

std::string WordVersionCaption(std::int64_t wordCount) {
    // Uses the absolute value and pads with zeros on the right: 1234 becomes "12340" and the
    // caption reads "Word Version 1.2.3.4.0".
    std::string digits = std::to_string(wordCount < 0 ? -wordCount : wordCount);
    // Five places; a count of 100,000 or more shows every one of its digits.
    while (digits.size() < 5)
        digits += '0';
    std::string caption = Translated("Main", "Word Version ");
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) caption += '.';
        caption += digits[i];
    }
    return caption;
}

int OptionDelayMs(double r) {
    return 1000 * (1 + static_cast<int>(std::floor(5.0 * r)));
}

// Picks the first player whose name and password both match. A stored hash that needs it is hashed
// again with the roster salt and marked unsaved. The player is then linked to the first statistics
// row under that name. A retired player is still selected, with both indexes set, but the result
// is Retired.
LoginResult Login(AppState& state, const std::string& name, const std::string& password) {
    std::int16_t found = 0;
    for (std::int16_t i = 1; i <= state.PlayerCount; ++i) {
        PlayerRecord& player = state.PlayerTable[i];
        if (player.Name == name && PlayerPasswordIs(state, i, password)) {
            // A server that keeps the passwords keeps their hashes too.
            const bool kept = state.Home().Passwords() != nullptr;
            const Salt salt = kept ? Salt{} : RosterSalt(state);
            if (!kept && NeedsRehash(player.Password, salt)) {
                player.Password = HashPassword(password, salt);
                state.Unsaved.Players = true;
            }
            found = i;
            break;
        }
    }
    // Reset even when no player is found. An index of 0 means the player has no record yet, and
    // RefreshScorePanel creates one for that case.
    state.StatsIndex = 0;
    if (found == 0) return LoginResult::NotFound;
    state.PlayerIndex = found;
    for (std::int16_t i = 1; i <= state.StatsCount; ++i) {
        if (state.StatsTable[i].Player == name) {
            state.StatsIndex = i;
            break;
        }
    }
    if (state.PlayerTable[state.PlayerIndex].Status == PlayerStatus::Retired) return LoginResult::Retired;
    return LoginResult::Found;
}

} // namespace gallowsby

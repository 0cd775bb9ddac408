// Rules of the main screen: which options are available, the player list, the game-memory gauge
// and word-version captions, the option delay and the login.
#pragma once

#include "core/store/AppState.h"
#include "core/store/ColorNumbers.h"
#include "core/store/Formats.h"

#include <array>
#include <string>
#include <vector>

namespace gallowsby {

constexpr int OptionCount = 7;
// The option labels' indexes.
namespace MainOption {
enum : int { PlayGame = 1, PlayerStats, CreatePlayer, RetirePlayer, PasswordChange, LoadWords, SaveContinue };
}

struct OptionEntry {
    long ForeColor = ColorBlue; // a colour number
    bool Enabled = true;
};

struct MainScreenSettings {
    std::array<OptionEntry, OptionCount + 1> OptionState; // 1..7
    std::vector<std::string> PlayerItems;                 // "<Select Player>", then active names
    std::string GameMemory;
    std::string WordVersion;
};

// The refresh rules, in their order; a rule only ever disables.
MainScreenSettings ComputeMainSettings(const AppState& state, NumberStyle style);

// "Word Version d1.d2.d3.d4.d5": the count's digits from the left, padded with 0.
std::string WordVersionCaption(std::int64_t wordCount);

// 1000, 2000, 3000, 4000 or 5000 ms for r uniform in [0, 1).
int OptionDelayMs(double r);

enum class LoginResult { Found, NotFound, Retired };

// Finds the roster entry whose name and password both match exactly, sets PlayerIndex and
// StatsIndex, and refuses a retired player. Once the password has matched, a password stored in
// the clear, or a hash with another salt than the roster's, is replaced by its roster hash.
LoginResult Login(AppState& state, const std::string& name, const std::string& password);

} // namespace gallowsby

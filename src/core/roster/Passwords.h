// Player passwords are stored as Argon2id hash strings, never in the clear. A stored value that is
// not such a string was typed in by hand (record layout tool) and is compared exactly until the
// player's next login replaces it with its hash.
#pragma once

#include "core/store/AppState.h"

#include <string>
#include <string_view>

namespace gallowsby {

bool IsPasswordHash(std::string_view stored);
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view stored, std::string_view typed);

// True when any roster entry, retired ones included, holds this password. Every stored hash is
// verified, spread over the processor's cores.
bool PasswordTaken(const AppState& state, std::string_view typed);

} // namespace gallowsby

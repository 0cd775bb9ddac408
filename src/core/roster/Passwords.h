// Player passwords are stored as Argon2id hash strings, never in the clear. A stored value that is
// not such a string was typed in by hand (record layout tool) and is compared exactly until the
// player's next login replaces it with its hash.
//
// All hashes of a roster share one salt (the roster salt), so the rule that no two players share a
// password hashes the candidate once per (salt, parameters) group instead of once per player.
// Hashes with another salt or other parameters (older files) are still read; they move to the roster
// salt at the player's next login or password change.
#pragma once

#include "core/store/AppState.h"

#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

using Salt = std::vector<unsigned char>;

bool IsPasswordHash(std::string_view stored);

// A fresh random salt: the first hash of a roster gets one.
Salt NewSalt();
// The salt of the first stored Argon2id hash that has one we can hash with, or a fresh one.
Salt RosterSalt(const AppState& state);

// The standard "$argon2id$v=19$m=...,t=...,p=1$<salt>$<hash>" string, readable by
// crypto_pwhash_str_verify.
std::string HashPassword(std::string_view password, const Salt& salt);
std::string HashPassword(std::string_view password); // with a fresh salt
// The hash this roster stores for a password: with the roster salt.
std::string HashForRoster(const AppState& state, std::string_view password);

bool VerifyPassword(std::string_view stored, std::string_view typed);
// True unless the stored value is a hash of this program's parameters with this salt.
bool NeedsRehash(std::string_view stored, const Salt& rosterSalt);

// True when typed is the password of roster entry index. Where a server keeps the passwords from
// this copy, the server is asked (throws ServerFault when it cannot answer).
bool PlayerPasswordIs(const AppState& state, std::int64_t index, std::string_view typed);

// The proof a server that keeps the passwords is given for typed against a stored password of
// which it tells the text before the hash (prefix, "" for a password stored as typed) and the
// hash's length in base64 characters: the hash with that salt and those parameters, or for a
// password stored as typed the SHA-256 of its UTF-8 text ("sha256:" and hex digits).
std::string PasswordProof(std::string_view prefix, std::size_t hashCharacters, std::string_view typed);
// The salt of a hash's leading text ("$argon2id$v=19$m=...,t=...,p=1$<salt>$"), when it has this
// program's shape; empty otherwise.
Salt SaltOfPrefix(std::string_view prefix);

// True when any roster entry, retired ones included, holds this password. The candidate is hashed
// once per group of stored hashes that share salt and parameters, and compared with each hash of
// the group in constant time; the groups are spread over the processor's cores.
bool PasswordTaken(const AppState& state, std::string_view typed);

} // namespace gallowsby

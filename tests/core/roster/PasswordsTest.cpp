/*
 * Checks Passwords against libsodium's own argon2id functions. Strings HashPassword writes must
 * verify in libsodium, and libsodium's strings must be reproduced byte for byte from their salt.
 * RosterSalt takes the salt of the first usable hash in the roster, or makes a fresh one.
 * NeedsRehash flags anything not on that salt with these parameters, and PasswordTaken is checked
 * against every kind of stored value. RosterOf builds a roster that holds only passwords, filled
 * from index 1.
 */
#include "core/roster/Passwords.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace gallowsby {
namespace {

// These must match what HashPassword uses. 19 MiB is 19456 KiB, the m value in the prefix checked
// below, and 2 passes is the t value.
constexpr unsigned long long Passes = 2;
constexpr std::size_t Memory = 19u * 1024u * 1024u;

// What libsodium writes by itself: its own random salt.
std::string SodiumHash(const std::string& password, unsigned long long passes = Passes) {
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(hash, password.data(), password.size(), passes, Memory), 0);
    // crypto_pwhash_str writes a null-terminated string, so returning the array copies exactly
    // that string.
    return hash;
}

bool SodiumVerifies(const std::string& stored, const std::string& password) {
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

AppState RosterOf(const std::vector<std::string>& passwords) {
    AppState state;
    for (const std::string& password : passwords) {
        ++state.PlayerCount;
        state.PlayerTable[state.PlayerCount].Password = password;
    }
    return state;
}

TEST(PasswordHashTest, LibsodiumReadsWhatWeWrite) {
    ASSERT_GE(sodium_init(), 0);
    const Salt salt = NewSalt();
    const std::string stored = HashPassword("letmein", salt);
    EXPECT_TRUE(stored.starts_with("$argon2id$v=19$m=19456,t=2,p=1$")) << stored;
    EXPECT_TRUE(SodiumVerifies(stored, "letmein"));
    EXPECT_FALSE(SodiumVerifies(stored, "letmeim"));
    // A result of 0 means HashPassword used the same passes and memory as these constants.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(stored.c_str(), Passes, Memory), 0) << "same parameters";
    EXPECT_EQ(RosterSalt(RosterOf({stored})), salt);
    // With the salt fixed, hashing is repeatable. That is what lets every player's hash share one
    // roster salt and still be reproduced.
    EXPECT_EQ(HashPassword("letmein", salt), stored) << "the same salt gives the same string";
}

TEST(PasswordHashTest, WeReadWhatLibsodiumWrites) {
    const std::string written = SodiumHash("letmein");
    const Salt salt = RosterSalt(RosterOf({written}));
    // Hashing again with the salt read back gives libsodium's string byte for byte.
    EXPECT_EQ(HashPassword("letmein", salt), written);
    EXPECT_FALSE(NeedsRehash(written, salt));
    EXPECT_TRUE(VerifyPassword(written, "letmein"));
}

// Salts are 16 bytes and two fresh ones differ. The plain text and the broken hash are skipped, so
// the third entry, the first valid hash, gives the salt ahead of libsodium's fourth.
TEST(PasswordHashTest, RosterSaltIsTheFirstUsableHashes) {
    const Salt first = NewSalt();
    EXPECT_EQ(first.size(), 16u);
    EXPECT_NE(NewSalt(), first);
    EXPECT_EQ(RosterSalt(AppState{}).size(), 16u) << "a fresh salt for an empty roster";
    const AppState state = RosterOf({"plainpw", "$argon2id$v=19$m=19456,t=2,p=1$bad$bad",
                                     HashPassword("second", first), SodiumHash("third")});
    EXPECT_EQ(RosterSalt(state), first);
}

TEST(PasswordHashTest, NeedsRehashUnlessRosterSaltAndOurParameters) {
    const Salt salt = NewSalt();
    // Three passes instead of two stands for other parameters, even when the salt is the roster's
    // own.
    const std::string slower = SodiumHash("pw", 3);
    EXPECT_FALSE(NeedsRehash(HashPassword("pw", salt), salt));
    // HashPassword with no salt picks a new one, which differs from the roster salt here.
    EXPECT_TRUE(NeedsRehash(HashPassword("pw"), salt)) << "another salt";
    EXPECT_TRUE(NeedsRehash(slower, RosterSalt(RosterOf({slower})))) << "other parameters";
    EXPECT_TRUE(NeedsRehash("plainpw", salt));
}

// A roster as an older file and hand edits leave it: hashes with the roster salt, with their own
// salts, with the roster salt but other parameters, a password in the clear and a broken hash.
TEST(PasswordTakenTest, EveryKindOfStoredValueIsChecked) {
    // Player 1's three-pass hash fixes the roster salt. Players 2 and 3 use that salt, 4 and 5
    // carry their own, 6 is plain text and 7 is a broken hash.
    const std::string slower = SodiumHash("slower1", 3); // player 1: its salt is the roster's
    const Salt salt = RosterSalt(RosterOf({slower}));
    const std::string broken = "$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA";
    const AppState state = RosterOf({slower, HashPassword("alpha1", salt), HashPassword("bravo2", salt),
                                     SodiumHash("charlie3"), HashPassword("delta4"), "echo5", broken});
    for (const char* taken : {"slower1", "alpha1", "bravo2", "charlie3", "delta4", "echo5"})
        EXPECT_TRUE(PasswordTaken(state, taken)) << taken;
    // Near misses must not count as taken, and neither does typing a stored hash string or the
    // broken string itself. Plain echo5 counts because it is stored in the clear, but a
    // hash-shaped value only counts when the password verifies against it.
    for (const std::string& free : {std::string("foxtrot6"), std::string("alpha"), std::string("echo5 "),
                                    state.PlayerTable[2].Password, broken})
        EXPECT_FALSE(PasswordTaken(state, free)) << free;
}

} // namespace
} // namespace gallowsby

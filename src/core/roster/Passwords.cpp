#include "core/roster/Passwords.h"

#include "core/store/Table.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace gallowsby {
namespace {

// About 25 ms a hash on the machines we target.
constexpr unsigned long long OpsLimit = 2;
constexpr std::size_t MemLimit = 19u * 1024u * 1024u;

void EnsureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw RunTimeError("libsodium could not start");
}

} // namespace

bool IsPasswordHash(std::string_view stored) {
    return stored.starts_with("$argon2id$");
}

std::string HashPassword(std::string_view password) {
    EnsureSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), OpsLimit, MemLimit) != 0)
        throw RunTimeError("out of memory while hashing a password");
    return hash;
}

bool VerifyPassword(std::string_view stored, std::string_view typed) {
    if (!IsPasswordHash(stored)) return stored == typed;
    EnsureSodium();
    const std::string hash(stored); // crypto_pwhash_str_verify wants a terminated string
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

bool PasswordTaken(const AppState& state, std::string_view typed) {
    EnsureSodium(); // before any worker thread needs it
    const std::int64_t count = state.PlayerCount;
    std::atomic<std::int64_t> next{1};
    std::atomic<bool> taken{false};
    auto work = [&] {
        for (std::int64_t i = next++; i <= count && !taken; i = next++)
            if (VerifyPassword(state.PlayerTable[i].Password, typed)) taken = true;
    };
    const auto cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = std::min<std::int64_t>(cores, count) - 1;
    std::vector<std::jthread> threads;
    for (std::int64_t t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    threads.clear(); // joins
    return taken;
}

} // namespace gallowsby

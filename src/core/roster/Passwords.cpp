/*
 * Turns player passwords into Argon2id hash strings and checks typed passwords against them, using
 * libsodium. A stored hash is read by ParseHash into its memory, passes, salt and hash bytes; the
 * same shape is written by HashPassword and reused by PasswordProof, SaltOfPrefix, RosterSalt,
 * NeedsRehash and PasswordTaken. When the home has a PasswordKeeper, the checks ask it through
 * AskServer instead of reading the roster's Password fields. PasswordTaken groups the roster's
 * hashes by salt, parameters and length, and spreads those groups over threads with AnyHolds.
 */
#include "core/roster/Passwords.h"

#include "core/store/SharedStore.h"
#include "core/store/Table.h"
#include "core/text/CodePage.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace gallowsby {
namespace {

// About 25 ms a hash on the machines we target.
constexpr std::uint32_t Passes = 2;
// Hashes written here take 19 * 1024 = 19456 KiB; RawHash multiplies this by 1024 to get bytes.
constexpr std::uint32_t MemoryKiB = 19u * 1024u;
constexpr std::size_t HashBytes = 32;
constexpr int Base64Variant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
// Everything up to the memory figure; ParseHash refuses any string that does not start with it, so
// the version is fixed at 19.
constexpr std::string_view Prefix = "$argon2id$v=19$m=";

using Bytes = std::vector<unsigned char>;

void EnsureSodium() {
    // The static is initialized once per process. A failed start is remembered, so every later
    // call throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw RunTimeError("libsodium could not start");
}

std::string ToBase64(const Bytes& bytes) {
    // ENCODED_LEN counts the terminating zero, which sodium_bin2base64 writes and the resize then
    // drops.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), Base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), Base64Variant);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

// Empty text, or text that is not valid unpadded base64, gives nothing.
std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Base64 never decodes to more bytes than it has characters, so the text's size is a large
    // enough buffer. The resize trims it to the decoded length.
    Bytes bytes(text.size());
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          Base64Variant) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

// Cuts the text up to the next separator (or the end) off the front of rest.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    // When the separator is absent, find gives npos and at becomes the whole length. Example: rest
    // "19456" with ',' gives "19456" and leaves rest empty.
    const std::size_t at = std::min(rest.find(separator), rest.size());
    const std::string_view field = rest.substr(0, at);
    rest.remove_prefix(std::min(at + 1, rest.size()));
    return field;
}

// A plain decimal: digits only, no leading zero.
std::optional<std::uint32_t> ParseDecimal(std::string_view text) {
    // A lone "0" is accepted and "019" is refused. from_chars then also refuses a sign or a value
    // above the uint32 range.
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// What a stored hash string holds, when it has the shape this file hashes itself: version 19, one
// lane, a salt of crypto_pwhash's size. Anything else is left to crypto_pwhash_str_verify.
struct ParsedHash {
    std::uint32_t MemoryKiB;
    std::uint32_t Passes;
    Bytes Salt;
    Bytes Hash;
};

std::optional<ParsedHash> ParseHash(std::string_view stored) {
    // The text is read in its fixed order: m=<decimal>, then "t=" and a decimal, then "p=1$", then
    // the salt up to '$', and the hash as the rest. A missing literal stops the parse at once; bad
    // numbers or base64 are caught by the combined check below.
    if (!stored.starts_with(Prefix)) return std::nullopt;
    std::string_view rest = stored.substr(Prefix.size());
    const auto memory = ParseDecimal(TakeUntil(rest, ','));
    if (!rest.starts_with("t=")) return std::nullopt;
    rest.remove_prefix(2);
    const auto passes = ParseDecimal(TakeUntil(rest, ','));
    if (!rest.starts_with("p=1$")) return std::nullopt;
    rest.remove_prefix(4);
    auto salt = FromBase64(TakeUntil(rest, '$'));
    auto hash = FromBase64(rest);
    // Only salts of exactly SALTBYTES are taken, because HashPassword and NeedsRehash compare
    // salts of that size.
    if (!memory || !passes || !salt || !hash || salt->size() != crypto_pwhash_SALTBYTES ||
        hash->size() < crypto_pwhash_BYTES_MIN || hash->size() > crypto_pwhash_STRBYTES)
        return std::nullopt;
    return ParsedHash{*memory, *passes, std::move(*salt), std::move(*hash)};
}

// The raw Argon2id hash of a password; nothing when the parameters are refused or memory is short.
std::optional<Bytes> RawHash(std::string_view password, const Bytes& salt, std::uint32_t memoryKiB,
                             std::uint32_t passes, std::size_t length) {
    Bytes hash(length);
    // Widening to size_t before the multiplication keeps the byte count from wrapping in 32 bits
    // (19456 KiB gives 19,922,944 bytes).
    if (crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), salt.data(), passes,
                      std::size_t{memoryKiB} * 1024u, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return hash;
}

// Stored hashes that one hash of the candidate can be compared with.
struct HashGroup {
    Bytes Salt;
    std::uint32_t MemoryKiB;
    std::uint32_t Passes;
    std::vector<Bytes> Hashes; // all of one length
};

// Every group has at least one hash, and the key it was filed under includes the hash length. So
// the candidate is hashed once at that length and can be compared with every member.
bool GroupHolds(const HashGroup& group, std::string_view typed) {
    const auto candidate =
        RawHash(typed, group.Salt, group.MemoryKiB, group.Passes, group.Hashes.front().size());
    if (!candidate) return false;
    bool found = false;
    // The loop never stops early and uses sodium_memcmp. Time spent does not depend on which hash
    // matched, or whether any did.
    for (const Bytes& hash : group.Hashes)
        found |= sodium_memcmp(candidate->data(), hash.data(), hash.size()) == 0;
    return found;
}

// True when any of the checks holds; they run on the processor's cores and stop early.
bool AnyHolds(const std::vector<std::function<bool()>>& checks) {
    // Each thread takes the next unclaimed index from next, so every check runs at most once. A
    // thread stops after its current check once holds is set.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> holds{false};
    auto work = [&] {
        for (std::size_t i = next++; i < checks.size() && !holds; i = next++)
            if (checks[i]()) holds = true;
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works too, so one less helper is started. With 8 cores and 5 checks, 4
    // helpers start; with no checks, none do and the result is false.
    const std::size_t helpers = std::min(cores, checks.size()) - std::min<std::size_t>(1, checks.size());
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    // Destroying each jthread joins it, so every check has finished before holds is read.
    threads.clear(); // joins
    return holds;
}

} // namespace

bool IsPasswordHash(std::string_view stored) {
    return stored.starts_with("$argon2id$");
}

Salt NewSalt() {
    EnsureSodium();
    Salt salt(crypto_pwhash_SALTBYTES);
    randombytes_buf(salt.data(), salt.size());
    return salt;
}

namespace {

// A null keeper means this copy holds the passwords itself, and the functions below read the
// roster.
PasswordKeeper* KeeperOf(const AppState& state) {
    return state.Home().Passwords();
}

// Asks the server on the worker that keeps the windows painting.
template <class Answer> Answer AskServer(const std::function<Answer()>& question) {
    // answer starts value-initialized (false, or an empty Salt) and takes the question's result
    // through the reference capture.
    Answer answer{};
    RunServerWork([&] { answer = question(); });
    return answer;
}

} // namespace

Salt SaltOfPrefix(std::string_view prefix) {
    // A stand-in hash completes the text to the shape ParseHash reads.
    const std::string whole = std::string(prefix) + std::string(43, 'A');
    // Empty when the prefix is not of the shape ParseHash accepts.
    if (auto parsed = ParseHash(whole)) return std::move(parsed->Salt);
    return {};
}

std::string PasswordProof(std::string_view prefix, std::size_t hashCharacters, std::string_view typed) {
    EnsureSodium();
    // An empty prefix marks a password stored as typed. The proof is the SHA-256 of its UTF-8 text
    // in lowercase hex, after the "sha256:" tag.
    if (prefix.empty()) {
        const std::string text = PageToUtf8(typed);
        Bytes digest(crypto_hash_sha256_BYTES);
        crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
        // The extra byte holds the zero that sodium_bin2hex writes; pop_back removes it.
        std::string hex(digest.size() * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
        hex.pop_back();
        return "sha256:" + hex;
    }
    // Base64 carries 3 bytes in 4 characters, so for example 40 hash characters give 30 bytes.
    // Lengths below crypto_pwhash_BYTES_MIN give an empty proof.
    const std::size_t bytes = hashCharacters * 3 / 4;
    const auto parsed = ParseHash(std::string(prefix) + std::string(hashCharacters, 'A'));
    if (!parsed || bytes < crypto_pwhash_BYTES_MIN) return {};
    const auto hash = RawHash(typed, parsed->Salt, parsed->MemoryKiB, parsed->Passes, bytes);
    return hash ? std::string(prefix) + ToBase64(*hash) : std::string();
}

bool PlayerPasswordIs(const AppState& state, std::int64_t index, std::string_view typed) {
    if (PasswordKeeper* keeper = KeeperOf(state)) {
        // The keeper is asked by name. The index is not checked against PlayerCount here.
        const std::string name = state.PlayerTable[index].Name;
        return AskServer<bool>([&] { return keeper->Verify(name, typed); });
    }
    return VerifyPassword(state.PlayerTable[index].Password, typed);
}

Salt RosterSalt(const AppState& state) {
    if (PasswordKeeper* keeper = KeeperOf(state)) {
        Salt salt = AskServer<Salt>([&] { return keeper->RosterSalt(); });
        // A keeper that answers with no salt is treated like a roster without hashes: a fresh
        // salt.
        return salt.empty() ? NewSalt() : salt;
    }
    // Retired entries count too. Clear-text passwords and hashes of another shape are skipped.
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i)
        if (auto parsed = ParseHash(state.PlayerTable[i].Password)) return std::move(parsed->Salt);
    return NewSalt();
}

std::string HashPassword(std::string_view password, const Salt& salt) {
    EnsureSodium();
    // Only salts of crypto_pwhash's size are hashed, so ParseHash can always read the result back.
    if (salt.size() != crypto_pwhash_SALTBYTES) throw RunTimeError("a password salt has the wrong size");
    const auto hash = RawHash(password, salt, MemoryKiB, Passes, HashBytes);
    if (!hash) throw RunTimeError("out of memory while hashing a password");
    // Built to the same layout that ParseHash reads. So NeedsRehash gives false for it as long as
    // the roster salt stays the same.
    return std::string(Prefix) + std::to_string(MemoryKiB) + ",t=" + std::to_string(Passes) + ",p=1$" +
           ToBase64(salt) + "$" + ToBase64(*hash);
}

std::string HashPassword(std::string_view password) {
    return HashPassword(password, NewSalt());
}

std::string HashForRoster(const AppState& state, std::string_view password) {
    return HashPassword(password, RosterSalt(state));
}

bool VerifyPassword(std::string_view stored, std::string_view typed) {
    // A value that is not an Argon2id string is a password typed in by hand and is compared byte
    // for byte.
    if (!IsPasswordHash(stored)) return stored == typed;
    EnsureSodium();
    const std::string hash(stored); // crypto_pwhash_str_verify wants a terminated string
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

bool NeedsRehash(std::string_view stored, const Salt& rosterSalt) {
    const auto parsed = ParseHash(stored);
    // A clear-text password, or any unreadable hash string, always needs a rehash.
    return !parsed || parsed->Salt != rosterSalt || parsed->MemoryKiB != MemoryKiB ||
           parsed->Passes != Passes || parsed->Hash.size() != HashBytes;
}

bool PasswordTaken(const AppState& state, std::string_view typed) {
    EnsureSodium(); // before any worker thread needs it
    if (PasswordKeeper* keeper = KeeperOf(state))
        return AskServer<bool>([&] { return keeper->Taken(typed); });
    std::map<std::string, HashGroup> groups; // by the text before the hash and its length
    std::vector<std::string_view> others; // hash strings of another shape, verified one by one
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i) {
        const std::string& stored = state.PlayerTable[i].Password;
        if (!IsPasswordHash(stored)) {
            // A clear-text match settles the answer before any hashing is done.
            if (stored == typed) return true;
            continue;
        }
        auto parsed = ParseHash(stored);
        if (!parsed) {
            // These start with "$argon2id$" but are not of ParseHash's shape;
            // crypto_pwhash_str_verify checks them one by one.
            others.push_back(stored);
            continue;
        }
        // The key is everything up to the last '$' (parameters and salt) followed by the hash
        // length. Two hashes land in one group only if one candidate hash serves both.
        const std::string key(stored.substr(0, stored.rfind('$') + 1) + std::to_string(parsed->Hash.size()));
        HashGroup& group = groups[key];
        if (group.Hashes.empty()) group = {std::move(parsed->Salt), parsed->MemoryKiB, parsed->Passes, {}};
        group.Hashes.push_back(std::move(parsed->Hash));
    }
    std::vector<std::function<bool()>> checks;
    for (const auto& entry : groups)
        checks.emplace_back([&group = entry.second, typed] { return GroupHolds(group, typed); });
    for (const std::string_view stored : others)
        checks.emplace_back([stored, typed] { return VerifyPassword(stored, typed); });
    return AnyHolds(checks);
}

} // namespace gallowsby

/*
 * Fills an AppState with generated records at the sizes MaxPlayers, MaxStats, MaxWords and
 * MaxGames, all drawn from one mt19937 with a fixed seed, so every call yields the same content.
 * The tables are filled in order: players, statistics, words, then games. Games copy their words
 * out of WordTable, so the words must exist before the games loop runs. Each table is filled from
 * index 1, and its count is set after its loop. The draws share one engine, so changing how many
 * numbers any loop draws shifts every value drawn after it.
 */
#include "FullSize.h"

#include <random>
#include <string>

namespace gallowsby::bench {
namespace {

// Draws a length in [minLength, maxLength], both ends included, then overwrites each of the 'a'
// fill characters with a random lowercase letter.
std::string RandomWord(std::mt19937& rng, int minLength, int maxLength) {
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string word(static_cast<std::size_t>(length(rng)), 'a');
    for (char& c : word)
        c = static_cast<char>(letter(rng));
    return word;
}

// Builds a fixed prefix, then 22 symbols, a '$' and 43 symbols; pick(0, 63) covers the 64 symbols
// of alphabet and never reaches its terminating NUL.
std::string FakeHash(std::mt19937& rng) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::uniform_int_distribution<int> pick(0, 63);
    std::string hash = "$argon2id$v=19$m=19456,t=2,p=1$";
    for (int i = 0; i < 22; ++i)
        hash += alphabet[pick(rng)];
    hash += '$';
    for (int i = 0; i < 43; ++i)
        hash += alphabet[pick(rng)];
    return hash;
}

} // namespace

void FillFullSize(AppState& state) {
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> small(0, 400);

    // Index 0 is left untouched. Every seventh player (7, 14, ...) is marked RETIRED and the rest
    // ACTIVE.
    for (std::int16_t i = 1; i <= MaxPlayers; ++i) {
        state.PlayerTable[i] = {"player" + std::to_string(i), "12/9/2026", FakeHash(rng),
                                i % 7 == 0 ? "RETIRED" : "ACTIVE", "Newbie"};
    }
    state.PlayerCount = static_cast<std::int16_t>(MaxPlayers);

    for (std::int16_t i = 1; i <= MaxStats; ++i) {
        StatsRecord& record = state.StatsTable[i];
        // Fields from index 2 on get numbers from 0 to 400; fields 0 and 1 are not given numbers,
        // and Player is set after the loop.
        for (int j = 2; j < FieldCount<StatsRecord>; ++j)
            FieldOf(record, j) = std::to_string(small(rng));
        record.Player = "player" + std::to_string(i);
    }
    state.StatsCount = static_cast<std::int16_t>(MaxStats);

    state.WordTable.reserve(MaxWords);
    for (std::int64_t i = 1; i <= MaxWords; ++i) {
        std::string word = RandomWord(rng, 4, 12);
        // When i % 5 == 2 (i = 2, 7, 12, ...) the word gets '_' and a second word of 2 to 8
        // letters. The category is Categories[i % 5], so all these phrases fall in Categories[2],
        // and each category gets a fifth of the list.
        if (i % 5 == 2) word.append(1, '_').append(RandomWord(rng, 2, 8)); // a phrase
        state.WordTable[i] = {std::move(word), std::string(Categories[static_cast<std::size_t>(i % 5)].Name)};
    }
    state.WordCount = MaxWords;

    state.GameTable.reserve(MaxGames);
    // The range 1..MaxWords, both ends included, matches exactly the word indices filled above.
    std::uniform_int_distribution<std::int64_t> anyWord(1, MaxWords);
    static const char* const outcomes[] = {"W", "L", "quit"};
    for (std::int64_t i = 1; i <= MaxGames; ++i) {
        // The player is 1 + i % MaxPlayers, so it stays in 1..MaxPlayers: i = 1 gives player2 and
        // i = MaxPlayers gives player1. The outcome cycles by i % 3: i = 1 gives "L", i = 2 gives
        // "quit" and i = 3 gives "W".
        state.GameTable[i] = {"12/9/26", state.WordTable[anyWord(rng)].Word,
                              "player" + std::to_string(1 + i % MaxPlayers), outcomes[i % 3]};
    }
    state.GameCount = MaxGames;
}

} // namespace gallowsby::bench

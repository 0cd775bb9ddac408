#include "core/game/WordChoice.h"

#include "core/text/CodePage.h"
#include "core/text/TextUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace gallowsby {

std::optional<std::int64_t> ChooseWord(const AppState& state, const std::string& player, IRandom& random) {
    if (state.WordCount < 1) return std::nullopt;

    std::unordered_set<std::string_view> played;
    for (std::int64_t i = 1; i <= state.GameCount; ++i) {
        const GameRecord& game = state.GameTable[i];
        if (game.Player == player) played.insert(game.Word);
    }
    auto isPlayed = [&](std::int64_t index) { return played.count(state.WordTable[index].Word) != 0; };
    auto draw = [&] {
        const auto index = static_cast<std::int64_t>(
            std::floor(random.Uniform() * static_cast<double>(state.WordCount) + 1.0));
        return std::clamp<std::int64_t>(index, 1, state.WordCount);
    };

    random.Reseed();
    std::int64_t index = draw();
    // As many tries as there are game records; with none, the first draw is taken.
    const std::int64_t tries = std::max<std::int64_t>(state.GameCount, 1);
    for (std::int64_t t = 0; t < tries; ++t) {
        if (!isPlayed(index)) return index;
        index = draw();
    }
    for (std::int64_t i = 1; i <= state.WordCount; ++i)
        if (!isPlayed(i)) return i;
    return std::nullopt;
}

namespace {

// Letters of the page beyond ASCII: Š Œ Ž š œ ž Ÿ and À..ÿ but × and ÷.
bool IsLetterBeyondAscii(unsigned char code) {
    switch (code) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
        return true;
    default:
        return code >= 0xC0 && code != 0xD7 && code != 0xF7;
    }
}

} // namespace

std::vector<char> ListLettersBeyondAToZ(const AppState& state) {
    std::array<bool, 256> used{};
    for (std::int64_t i = 1; i <= state.WordCount; ++i)
        for (const char c : state.WordTable[i].Word)
            used[static_cast<unsigned char>(c)] = true;
    std::vector<char> letters;
    std::array<bool, 256> taken{};
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (!used[static_cast<std::size_t>(code)] || !IsLetterBeyondAscii(static_cast<unsigned char>(code))) continue;
        const char capital = UpperCase(static_cast<char>(code));
        if (taken[static_cast<unsigned char>(capital)]) continue;
        taken[static_cast<unsigned char>(capital)] = true;
        letters.push_back(capital);
    }
    // Plain letter first (É after E's other forms by code), letters of their own (0) after Z.
    auto key = [](char c) {
        const char plain = PlainLetterOf(c);
        return std::pair(plain == 0 ? 'Z' + 1 : static_cast<int>(plain), static_cast<unsigned char>(c));
    };
    std::sort(letters.begin(), letters.end(), [&](char a, char b) { return key(a) < key(b); });
    return letters;
}

} // namespace gallowsby

#include "core/game/WordChoice.h"

#include <algorithm>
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

} // namespace gallowsby

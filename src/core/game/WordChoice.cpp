#include "core/game/WordChoice.h"

#include "core/text/CodePage.h"
#include "core/text/TextUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace gallowsby {

namespace {

// The rule over candidates 1..count, candidate k being the word at position(k): a draw among them
// as long as there are game records to try, then a scan in order.
template <class Position, class Played>
std::optional<std::int64_t> ChooseAmong(std::int64_t count, Position position, Played isPlayed,
                                        std::int64_t gameCount, IRandom& random) {
    if (count < 1) return std::nullopt;
    auto draw = [&] {
        const auto k =
            static_cast<std::int64_t>(std::floor(random.Uniform() * static_cast<double>(count) + 1.0));
        return position(std::clamp<std::int64_t>(k, 1, count));
    };

    random.Reseed();
    std::int64_t index = draw();
    // As many tries as there are game records; with none, the first draw is taken.
    const std::int64_t tries = std::max<std::int64_t>(gameCount, 1);
    for (std::int64_t t = 0; t < tries; ++t) {
        if (!isPlayed(index)) return index;
        index = draw();
    }
    for (std::int64_t k = 1; k <= count; ++k)
        if (!isPlayed(position(k))) return position(k);
    return std::nullopt;
}

// A word's category compared in capitals, as the statistics compare it, without a copy per word.
bool IsOfCategory(std::string_view wordCategory, std::string_view category) {
    return wordCategory.size() == category.size() &&
           std::equal(wordCategory.begin(), wordCategory.end(), category.begin(),
                      [](char a, char b) { return UpperCase(a) == b; });
}

} // namespace

std::optional<std::int64_t> ChooseWord(const AppState& state, const std::string& player, IRandom& random,
                                       std::string_view category) {
    if (state.WordCount < 1) return std::nullopt;

    std::unordered_set<std::string_view> played;
    for (std::int64_t i = 1; i <= state.GameCount; ++i) {
        const GameRecord& game = state.GameTable[i];
        if (game.Player == player) played.insert(game.Word);
    }
    auto isPlayed = [&](std::int64_t index) { return played.count(state.WordTable[index].Word) != 0; };

    if (category.empty())
        return ChooseAmong(
            state.WordCount, [](std::int64_t k) { return k; }, isPlayed, state.GameCount, random);
    std::vector<std::int64_t> positions;
    for (std::int64_t i = 1; i <= state.WordCount; ++i)
        if (IsOfCategory(state.WordTable[i].Category, category)) positions.push_back(i);
    return ChooseAmong(
        static_cast<std::int64_t>(positions.size()),
        [&](std::int64_t k) { return positions[static_cast<std::size_t>(k - 1)]; }, isPlayed, state.GameCount,
        random);
}

namespace {

// The setting's key for one player: the name's bytes in hexadecimal, since a name may hold any
// character of the page, and a settings file gives "/" and "\" meanings of their own.
std::string PracticeCategoryKey(const std::string& player) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string key(SettingKeys::PracticeCategory);
    key += '/';
    for (const char c : player) {
        const auto code = static_cast<unsigned char>(c);
        key += Digits[code >> 4];
        key += Digits[code & 0xF];
    }
    return key;
}

} // namespace

std::string PracticeCategory(const ISettings& settings, const std::string& player) {
    const std::string kept = settings.Text(PracticeCategoryKey(player), "");
    for (const Category& known : Categories)
        if (kept == known.Name) return kept;
    return {};
}

void SetPracticeCategory(ISettings& settings, const std::string& player, std::string_view category) {
    settings.SetText(PracticeCategoryKey(player), category);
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

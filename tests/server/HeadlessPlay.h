// What a player does at one computer, through the core's own rules and the server store, without
// windows: join the roster, add a word, play a game to a win, a loss or a quit. Each step ends with
// the save the screens make, so it is sent to the server as one transaction.
#pragma once

#include "core/game/Board.h"
#include "core/game/GameRound.h"
#include "core/game/ScorePanel.h"
#include "core/game/WordChoice.h"
#include "core/main/MainRules.h"
#include "core/roster/RosterRules.h"
#include "core/store/Formats.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "core/words/WordList.h"
#include "support/Doubles.h"

#include <optional>
#include <string>

namespace gallowsby::test {

// The add-player screen: its checks on this computer, then the change and its save. True when the
// player is on the roster afterwards (the server may refuse what the local checks let through).
inline bool JoinRoster(AppState& state, TestServices& services, const std::string& name,
                       const std::string& password) {
    RefreshStores(state);
    if (CheckNewPlayer(state, name, password, password)) return false;
    AddPlayer(state, name, password, "1/2/2026");
    const auto shown = services.Msg.Calls.size();
    SaveChangedStores(state, services.Bundle);
    // A refusal is told in a message, and the roster read again (with the other computer's player).
    return services.Msg.Calls.size() == shown && !state.Unsaved.Any();
}

inline bool AddWord(AppState& state, Services& services, const std::string& word,
                    const std::string& category) {
    AppendWord(state, word, category);
    SaveChangedStores(state, services);
    return !state.Unsaved.Any();
}

struct PlayedGame {
    std::string Player;
    std::string Word;
    std::string Category;
    std::string Outcome; // an Outcomes value
    std::size_t Length = 0;
    int Right = 0;
    int Wrong = 0;
    bool Saved = false;
};

// One game of the logged-in player: the word choice, the score panel's first look (which makes the
// player's statistics record), the letters, and the save of the outcome.
inline std::optional<PlayedGame> PlayGame(AppState& state, Services& services, std::string_view outcome) {
    RefreshStores(state);
    const std::string player = state.PlayerTable[state.PlayerIndex].Name;
    const auto chosen = ChooseWord(state, player, services.Random);
    if (!chosen) return std::nullopt;
    const WordRecord word = state.WordTable[*chosen];
    GameRound round;
    round.Start(word.Word, *chosen, LayOutWord(word.Word));
    RefreshScorePanel(state, *chosen, NumberStyle{});
    if (outcome == Outcomes::Quit) {
        RecordQuitGame(state, round, "1/2/26");
    } else {
        // A win types the word's letters; a loss types letters the word does not hold.
        const std::string upper = UpperCase(word.Word);
        std::string letters = upper;
        if (outcome == Outcomes::Lost) {
            letters.clear();
            for (char c = 'A'; c <= 'Z'; ++c)
                if (upper.find(c) == std::string::npos) letters += c;
        }
        for (const char c : letters)
            if (!round.Ended()) round.KeyPress(static_cast<unsigned char>(c));
        if (!round.Ended()) return std::nullopt;
        RecordFinishedGame(state, round, "1/2/26");
    }
    SaveChangedStores(state, services);
    const bool quit = outcome == Outcomes::Quit;
    return PlayedGame{player,
                      word.Word,
                      word.Category,
                      quit ? std::string(Outcomes::Quit)
                           : std::string(round.Status() == RoundStatus::Won ? Outcomes::Won : Outcomes::Lost),
                      quit ? 0 : round.LetterString().size(),
                      quit ? 0 : round.RightCount(),
                      quit ? 0 : round.WrongCount(),
                      !state.Unsaved.Any()};
}

} // namespace gallowsby::test

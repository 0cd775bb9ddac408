#include "core/store/AppState.h"

namespace gallowsby {

void InitSettings(AppState& state, const std::string& appFolder) {
    state.AppTitle = "Gallowsby";
    state.AppFolder = appFolder;
    state.SoundFolder = appFolder + "sounds/";
    state.PlayerFile = appFolder + "player1.ini";
    state.StatsFile = appFolder + "stats1.ini";
    state.WordFile = appFolder + "words/words.txt";
    state.GameFile = appFolder + "game.ini";
}

} // namespace gallowsby

#include "core/store/AppState.h"

#include <utility>

namespace gallowsby {

StoreFiles StoreFilesIn(const std::string& appFolder) {
    return {appFolder + "player1.ini", appFolder + "stats1.ini", appFolder + "words/words.txt",
            appFolder + "game.ini"};
}

void InitSettings(AppState& state, const std::string& appFolder) {
    state.AppTitle = "Gallowsby";
    state.AppFolder = appFolder;
    state.SoundFolder = appFolder + "sounds/";
    StoreFiles files = StoreFilesIn(appFolder);
    state.PlayerFile = std::move(files.Player);
    state.StatsFile = std::move(files.Stats);
    state.WordFile = std::move(files.Word);
    state.GameFile = std::move(files.Game);
}

} // namespace gallowsby

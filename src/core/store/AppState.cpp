/*
 * Derives each store's path by appending the StoreTable entry's file name to the application
 * folder. InitSettings writes these paths through each entry's member pointer, along with the
 * title and the sound folder.
 */
#include "core/store/AppState.h"
#include "core/store/StoreTable.h"

namespace gallowsby {

std::vector<std::string> StorePathsIn(const std::string& appFolder) {
    std::vector<std::string> paths;
    for (const StoreEntry& store : StoreTable)
        paths.push_back(appFolder + std::string(store.FileName));
    return paths;
}

void InitSettings(AppState& state, const std::string& appFolder) {
    state.AppTitle = "Gallowsby";
    state.AppFolder = appFolder;
    state.SoundFolder = appFolder + "sounds/";
    for (const StoreEntry& store : StoreTable)
        state.*store.File = appFolder + std::string(store.FileName);
}

} // namespace gallowsby

/*
 * Moves whole stores between a folder and the server through a fresh AppState: an import loads the
 * four files and hands them to ServerStore::Import, which fills only an empty database; an export
 * fills the state with Refresh, then saves the four files.
 */
#include "core/server/FileTransfer.h"

#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"

namespace gallowsby {
namespace {

std::string Counts(const AppState& state) {
    return std::to_string(state.PlayerCount) + " players, " + std::to_string(state.StatsCount) +
           " statistics records, " + std::to_string(state.WordCount) + " words and " +
           std::to_string(state.GameCount) + " games";
}

} // namespace

std::optional<std::string> ImportFolder(ServerStore& server, const std::string& folder, Services& services) {
    AppState state;
    InitSettings(state, folder);
    // The && chain stops at the first store that fails to load, so later files are not read.
    if (!(LoadPlayers(state, services) && LoadStats(state, services) && LoadWords(state, services) &&
          LoadGames(state, services)))
        return std::nullopt;
    server.Import(state);
    return "Imported " + Counts(state) + " from " + folder + " into " + server.Where() + ".";
}

std::optional<std::string> ExportFolder(ServerStore& server, const std::string& folder, Services& services) {
    AppState state;
    InitSettings(state, folder);
    server.Refresh(state);
    MakePath(folder);
    if (!(SavePlayers(state, services) && SaveStats(state, services) && SaveWords(state, services) &&
          SaveGames(state, services)) ||
        state.Unsaved.Any())
        return std::nullopt;
    return "Exported " + Counts(state) + " from " + server.Where() + " into " + folder + ".";
}

} // namespace gallowsby

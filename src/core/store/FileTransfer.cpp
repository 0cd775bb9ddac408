/*
 * Copies the stores between a folder's files and another home through CopyStores, with a fresh
 * AppState carrying the records. Its counts afterwards make the one-line summary, and a failed
 * copy yields nothing.
 */
#include "core/store/FileTransfer.h"

#include "core/store/Stores.h"

namespace gallowsby {
namespace {

std::string Counts(const AppState& state) {
    return std::to_string(state.PlayerCount) + " players, " + std::to_string(state.StatsCount) +
           " statistics records, " + std::to_string(state.WordCount) + " words and " +
           std::to_string(state.GameCount) + " games";
}

} // namespace

std::optional<std::string> ImportFolder(StoreHome& home, const std::string& folder, Services& services) {
    AppState state;
    // The folder home is a temporary that lives until the end of this statement, which is long
    // enough for the copy.
    if (!CopyStores(*FolderHome(folder), home, state, services)) return std::nullopt;
    return "Imported " + Counts(state) + " from " + folder + " into " + home.Where(state) + ".";
}

std::optional<std::string> ExportFolder(StoreHome& home, const std::string& folder, Services& services) {
    AppState state;
    if (!CopyStores(home, *FolderHome(folder), state, services)) return std::nullopt;
    return "Exported " + Counts(state) + " from " + home.Where(state) + " into " + folder + ".";
}

} // namespace gallowsby

// One store reader fed any bytes: load, save, load again. Whatever loads must come back with the
// same number of records, and a save that is refused must leave the file as it was. Built once per
// store (FUZZ_STORE 0 players, 1 statistics, 2 words, 3 games).
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"
#include "support/Doubles.h"
#include "ScratchFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

namespace {

using namespace gallowsby;

constexpr StoreKind TheStore = AllStores[FUZZ_STORE];

std::int64_t Count(AppState& state) {
    return VisitStore(state, TheStore, [](const auto&, auto count) { return static_cast<std::int64_t>(count); });
}

// True when the last record holds only empty fields: the file keeps its separators, which read
// back as no record.
bool LastRecordIsBlank(AppState& state) {
    return VisitStore(state, TheStore, [](const auto& table, auto count) {
        if (count < 1) return false;
        for (int j = 0; j < FieldCount<std::remove_cvref_t<decltype(table[1])>>; ++j)
            if (!FieldOf(table[count], j).empty()) return false;
        return true;
    });
}

const std::string& Folder() {
    static const fuzz::ScratchFolder folder("gallowsby-fuzz");
    [[maybe_unused]] static const bool made = std::filesystem::create_directories(folder.Path + "words");
    return folder.Path;
}

std::string ReadAll(const std::string& path) {
    std::string text;
    ReadTextFile(path, text);
    return text;
}

// Removes the dated copies that loading a damaged store keeps beside it.
void RemoveKeptCopies(const std::string& folder) {
    for (const std::string& sub : {folder, folder + "words"})
        for (const auto& entry : std::filesystem::directory_iterator(sub))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                std::filesystem::remove(entry.path());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AppState state;
    InitSettings(state, Folder());
    const std::string& path = state.*EntryOf(TheStore).File;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input;

    test::TestServices services;
    const bool loaded = LoadStoreFile(state, services.Bundle, TheStore);
    RemoveKeptCopies(Folder()); // a damaged input is kept aside each time; the next input needs none
    if (!loaded) return 0; // a store error ends the program
    const std::int64_t count = Count(state);
    const std::int64_t lost = LastRecordIsBlank(state) ? 1 : 0; // a blank last record reads back as none
    services.Msg.Calls.clear(); // a load may tell of skipped lines; only the save's messages count below
    if (!SaveStoreFile(state, services.Bundle, TheStore)) return 0; // a store error, nothing written
    if (!services.Msg.Calls.empty()) {
        // Refused: the old file must be whole.
        if (ReadAll(path) != input) std::abort();
        return 0;
    }
    AppState back;
    InitSettings(back, Folder());
    if (!LoadStoreFile(back, services.Bundle, TheStore)) std::abort();
    if (const std::int64_t read = Count(back); read != count && read != count - lost) std::abort();
    return 0;
}

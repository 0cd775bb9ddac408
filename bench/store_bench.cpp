// Loading and saving each full-size store, against a plain baseline on the same bytes:
// reading the file and splitting it at ";" in a plain loop, or writing the same bytes.
#include "BenchServices.h"
#include "FullSize.h"
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace gallowsby::bench {
namespace {

// The four full-size files, written once into a temporary folder.
struct StoreFiles {
    // InitSettings with the folder gives the state the file paths; SaveStoreFile writes to those
    // paths, and the baselines read them back through Store::File.
    StoreFiles() {
        folder = (std::filesystem::temp_directory_path() / "gallowsby-bench").string() + "/";
        std::filesystem::create_directories(folder);
        InitSettings(state, folder);
        FillFullSize(state);
        auto& sv = services.Get();
        SaveStoreFile(state, sv, StoreKind::Players);
        SaveStoreFile(state, sv, StoreKind::Stats);
        SaveStoreFile(state, sv, StoreKind::Words);
        SaveStoreFile(state, sv, StoreKind::Games);
    }
    std::string folder;
    AppState state;
    BenchServices services;
};

// A function-local static is built on the first call. Every benchmark calls this before its timed
// loop, so writing the files is never timed, and all benchmarks share the one set.
StoreFiles& Files() {
    static StoreFiles files;
    return files;
}

// These wrappers turn the StoreKind into a template argument, so each instance is a plain function
// that fits StoreProc.
template <StoreKind Kind> bool LoadKind(AppState& state, Services& services) {
    return LoadStoreFile(state, services, Kind);
}
template <StoreKind Kind> bool SaveKind(AppState& state, Services& services) {
    return SaveStoreFile(state, services, Kind);
}

using StoreProc = bool (*)(AppState&, Services&);

struct Store {
    const char* Name;
    StoreProc Load;
    StoreProc Save;
    // A pointer to the AppState member holding this store's path, read by the baselines as
    // files.state.*File.
    std::string AppState::*File;
};

// Holds one entry per store. Name becomes the part of the benchmark name after the '/'.
const Store Stores[] = {{"players", LoadKind<StoreKind::Players>, SaveKind<StoreKind::Players>, &AppState::PlayerFile},
                        {"statistics", LoadKind<StoreKind::Stats>, SaveKind<StoreKind::Stats>, &AppState::StatsFile},
                        {"words", LoadKind<StoreKind::Words>, SaveKind<StoreKind::Words>, &AppState::WordFile},
                        {"games", LoadKind<StoreKind::Games>, SaveKind<StoreKind::Games>, &AppState::GameFile}};

void BM_Load(benchmark::State& run, const Store& store) {
    StoreFiles& files = Files();
    for (auto _ : run) {
        // A new AppState each iteration makes every load start from empty tables; building it and
        // calling InitSettings are timed with the load.
        AppState state;
        InitSettings(state, files.folder);
        store.Load(state, files.services.Get());
        benchmark::DoNotOptimize(state);
    }
}

void BM_LoadBaseline(benchmark::State& run, const Store& store) {
    StoreFiles& files = Files();
    // This is the same file that BM_Load reads for this store.
    const std::string& path = files.state.*store.File;
    for (auto _ : run) {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> tokens;
        std::size_t start = 0;
        // Each ';' ends a token, and the text after the last ';' is always added, so n separators
        // give n + 1 tokens: "a;b;" gives "a", "b" and "".
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ';') {
                tokens.emplace_back(text, start, i - start);
                start = i + 1;
            }
        }
        tokens.emplace_back(text, start);
        benchmark::DoNotOptimize(tokens);
    }
}

void BM_Save(benchmark::State& run, const Store& store) {
    StoreFiles& files = Files();
    // Saves the same unchanged state each time, rewriting the store's file in place.
    for (auto _ : run)
        store.Save(files.state, files.services.Get());
}

void BM_SaveBaseline(benchmark::State& run, const Store& store) {
    StoreFiles& files = Files();
    const std::string& path = files.state.*store.File;
    // Reads the bytes once, outside the timed loop. Each iteration then times opening, truncating,
    // writing and flushing a sibling ".baseline" file, which is removed afterwards.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string copy = path + ".baseline";
    for (auto _ : run) {
        std::ofstream out(copy, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
    }
    std::remove(copy.c_str());
}

// The save after each finished game: the games and statistics it changed, each flushed to disk.
// Target: 20 ms.
void BM_SaveAfterGame(benchmark::State& run) {
    StoreFiles& files = Files();
    for (auto _ : run) {
        // Both flags are set before every save, so each iteration has these two stores to write,
        // whatever the previous save left in the flags.
        files.state.Unsaved.Stats = true;
        files.state.Unsaved.Games = true;
        benchmark::DoNotOptimize(SaveChangedStores(files.state, files.services.Get()));
    }
}

using StoreBenchmark = void (*)(benchmark::State&, const Store&);

// One row per store, named after it: BM_Load/players, BM_Load/statistics, ...
bool RegisterStoreBenchmarks() {
    const std::pair<const char*, StoreBenchmark> kinds[] = {{"BM_Load", BM_Load},
                                                            {"BM_LoadBaseline", BM_LoadBaseline},
                                                            {"BM_Save", BM_Save},
                                                            {"BM_SaveBaseline", BM_SaveBaseline}};
    // 4 kinds × 4 stores register 16 benchmarks, each given its Store entry as an extra argument.
    for (const auto& [kind, function] : kinds)
        for (const Store& store : Stores)
            benchmark::RegisterBenchmark((std::string(kind) + "/" + store.Name).c_str(), function, store)
                ->Unit(benchmark::kMillisecond);
    return true;
}

// Runs at static initialisation, before the main made by BENCHMARK_MAIN lists and runs the
// benchmarks.
const bool registered = RegisterStoreBenchmarks();
BENCHMARK(BM_SaveAfterGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gallowsby::bench

BENCHMARK_MAIN();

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
#include <vector>

namespace gallowsby::bench {
namespace {

// The four full-size files, written once into a temporary folder.
struct StoreFiles {
    StoreFiles() {
        folder = (std::filesystem::temp_directory_path() / "gallowsby-bench").string() + "/";
        std::filesystem::create_directories(folder);
        InitSettings(state, folder);
        FillFullSize(state);
        auto& sv = services.Get();
        SavePlayers(state, sv);
        SaveStats(state, sv);
        SaveWords(state, sv);
        SaveGames(state, sv);
    }
    std::string folder;
    AppState state;
    BenchServices services;
};

StoreFiles& Files() {
    static StoreFiles files;
    return files;
}

using StoreProc = bool (*)(AppState&, Services&);

struct Store {
    StoreProc Load;
    StoreProc Save;
    std::string AppState::*File;
};

const Store Stores[] = {{LoadPlayers, SavePlayers, &AppState::PlayerFile},
                        {LoadStats, SaveStats, &AppState::StatsFile},
                        {LoadWords, SaveWords, &AppState::WordFile},
                        {LoadGames, SaveGames, &AppState::GameFile}};

const Store& StoreOf(const benchmark::State& run) {
    return Stores[run.range(0)];
}

void BM_Load(benchmark::State& run) {
    StoreFiles& files = Files();
    const Store& store = StoreOf(run);
    for (auto _ : run) {
        AppState state;
        InitSettings(state, files.folder);
        store.Load(state, files.services.Get());
        benchmark::DoNotOptimize(state);
    }
}

void BM_LoadBaseline(benchmark::State& run) {
    StoreFiles& files = Files();
    const std::string& path = files.state.*StoreOf(run).File;
    for (auto _ : run) {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> tokens;
        std::size_t start = 0;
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

void BM_Save(benchmark::State& run) {
    StoreFiles& files = Files();
    const Store& store = StoreOf(run);
    for (auto _ : run)
        store.Save(files.state, files.services.Get());
}

void BM_SaveBaseline(benchmark::State& run) {
    StoreFiles& files = Files();
    const std::string& path = files.state.*StoreOf(run).File;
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

void StoreArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"store"})->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
}

// store: 0 players, 1 statistics, 2 words, 3 games
BENCHMARK(BM_Load)->Apply(StoreArgs);
BENCHMARK(BM_LoadBaseline)->Apply(StoreArgs);
BENCHMARK(BM_Save)->Apply(StoreArgs);
BENCHMARK(BM_SaveBaseline)->Apply(StoreArgs);

} // namespace
} // namespace gallowsby::bench

BENCHMARK_MAIN();

// Word choice and the main screen's rules at full size, the password check of the roster, and the
// class report (every player, with their last day among the full game table) and its CSV.
#include "BenchServices.h"
#include "FullSize.h"
#include "core/game/WordChoice.h"
#include "core/main/MainRules.h"
#include "core/roster/Passwords.h"
#include "core/stats/ClassReport.h"

#include <benchmark/benchmark.h>

#include <random>

namespace gallowsby::bench {
namespace {

// Full-size stores in which player1 has played 50,000 different words.
const AppState& ExperiencedPlayer() {
    static const AppState state = [] {
        AppState s;
        FillFullSize(s);
        for (std::int64_t i = 1; i <= 50000; ++i)
            s.GameTable[i] = {"12/9/26", s.WordTable[i * 19].Word, "player1", "W"};
        return s;
    }();
    return state;
}

void BM_ChooseWord(benchmark::State& run) {
    const AppState& state = ExperiencedPlayer();
    SeededRandom random;
    for (auto _ : run)
        benchmark::DoNotOptimize(ChooseWord(state, "player1", random));
}
BENCHMARK(BM_ChooseWord)->Unit(benchmark::kMillisecond);

// The same player practising one category: a fifth of the list is drawn from.
void BM_ChooseWordInCategory(benchmark::State& run) {
    const AppState& state = ExperiencedPlayer();
    SeededRandom random;
    for (auto _ : run)
        benchmark::DoNotOptimize(ChooseWord(state, "player1", random, "SPORTS"));
}
BENCHMARK(BM_ChooseWordInCategory)->Unit(benchmark::kMillisecond);

void BM_MainSettings(benchmark::State& run) {
    const AppState& state = ExperiencedPlayer();
    for (auto _ : run)
        benchmark::DoNotOptimize(ComputeMainSettings(state, {',', '.'}));
}
BENCHMARK(BM_MainSettings)->Unit(benchmark::kMicrosecond);

void BM_ClassReport(benchmark::State& run) {
    const AppState& state = ExperiencedPlayer();
    for (auto _ : run)
        benchmark::DoNotOptimize(ClassReportCsv(ClassReport(state)));
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond);

// A roster whose hashes all share the roster salt, as every add, login and password change leaves it.
// One hash string serves every player: comparing against distinct hashes of one group costs the same.
void BM_PasswordTaken(benchmark::State& run) {
    AppState state;
    const std::string hash = HashPassword("someone-elses");
    for (std::int64_t i = 1; i <= run.range(0); ++i)
        state.PlayerTable[i].Password = hash;
    state.PlayerCount = static_cast<std::int16_t>(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(PasswordTaken(state, "a-new-password"));
}
BENCHMARK(BM_PasswordTaken)
    ->ArgName("hashes")
    ->Arg(20)
    ->Arg(999)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Login of the last of 999 players: the name search and one verification; with moved:1 the player's
// hash has a salt of its own (an older file), so the login also rehashes it with the roster salt.
void BM_PasswordLogin(benchmark::State& run) {
    AppState state;
    const std::string others = HashPassword("someone-elses");
    for (std::int16_t i = 1; i <= MaxPlayers; ++i)
        state.PlayerTable[i] = {"player" + std::to_string(i), "12/9/2026", others, "ACTIVE", "Newbie"};
    state.PlayerCount = static_cast<std::int16_t>(MaxPlayers);
    const std::string onRosterSalt = HashForRoster(state, "player999-pw");
    const std::string ownSalt = HashPassword("player999-pw");
    for (auto _ : run) {
        run.PauseTiming();
        state.PlayerTable[999].Password = run.range(0) != 0 ? ownSalt : onRosterSalt;
        run.ResumeTiming();
        benchmark::DoNotOptimize(Login(state, "player999", "player999-pw"));
    }
}
BENCHMARK(BM_PasswordLogin)->ArgName("moved")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gallowsby::bench

BENCHMARK_MAIN();

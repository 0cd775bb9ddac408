// Word choice and the main screen's rules at full size, and the password check of the roster.
#include "FullSize.h"
#include "core/game/WordChoice.h"
#include "core/main/MainRules.h"
#include "core/roster/Passwords.h"

#include <benchmark/benchmark.h>

#include <random>

namespace gallowsby::bench {
namespace {

class SeededRandom final : public IRandom {
public:
    void Reseed() override {}
    double Uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_{42};
};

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

void BM_MainSettings(benchmark::State& run) {
    const AppState& state = ExperiencedPlayer();
    for (auto _ : run)
        benchmark::DoNotOptimize(ComputeMainSettings(state, {',', '.'}));
}
BENCHMARK(BM_MainSettings)->Unit(benchmark::kMicrosecond);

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
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gallowsby::bench

BENCHMARK_MAIN();

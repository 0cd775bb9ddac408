// The server store on a private local PostgreSQL 15 with full-size stores (99,000 games, so games
// can still be added): the start's read of all four stores, and what a screen does after another
// computer has just finished a game: the login, a new game's word choice and the statistics
// window, each with the re-read of the server before it. Both computers are pupils' copies: they
// read no password and write through the classroom's rules.
#include "BenchServices.h"
#include "FullSize.h"
#include "PrivateServer.h"
#include "core/game/Board.h"
#include "core/game/GameRound.h"
#include "core/game/WordChoice.h"
#include "core/main/MainRules.h"
#include "core/roster/Passwords.h"
#include "core/roster/RosterRules.h"
#include "core/server/ServerStore.h"
#include "core/stats/StatsView.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace gallowsby::bench {
namespace {

constexpr std::int64_t Games = 99000;

// One computer of the classroom: its connection, services and state, read from the server.
struct Computer {
    explicit Computer(const std::string& db) : store(db) {
        state.SetHome(store);
        if (!state.Home().Load(state, services.Get())) std::abort();
    }
    BenchServices services;
    ServerStore store;
    AppState state;
};

struct Classroom {
    Classroom() : db(test::PrivateServer::Get().NewDatabase()) {
        AppState full;
        FillFullSize(full);
        full.GameCount = Games;
        full.PlayerTable[999].Password = HashForRoster(full, "player999-pw");
        full.PlayerTable[2].Password = HashForRoster(full, "player2-pw");
        const std::string role = test::PrivateServer::Get().UniqueName("pupils");
        test::PrivateServer::Get().Admin("CREATE ROLE " + role + " LOGIN");
        {
            ServerStore owner(db);
            owner.Import(full);
            owner.SetUpClassroom(role, AppState{});
        }
        pupil = db + " user=" + role;
        here = std::make_unique<Computer>(pupil);
        there = std::make_unique<Computer>(pupil);
        if (Login(there->state, "player2", "player2-pw") != LoginResult::Found) std::abort();
    }

    // The other computer: player2 wins a word, sent as the game window sends it.
    void GameElsewhere() {
        AppState& s = there->state;
        const std::int64_t index = 1 + (s.GameCount * 7919) % s.WordCount;
        const std::string word = s.WordTable[index].Word;
        GameRound round;
        round.Start(word, index, LayOutWord(word));
        for (const char c : UpperCase(word))
            if (!round.Ended()) round.KeyPress(static_cast<unsigned char>(c));
        RecordFinishedGame(s, round, "12/9/26");
        SaveChangedStores(s, there->services.Get());
    }

    std::string db;
    std::string pupil;
    std::unique_ptr<Computer> here;
    std::unique_ptr<Computer> there;
};

Classroom& Class() {
    static Classroom room;
    return room;
}

void BM_ServerStart(benchmark::State& run) {
    Classroom& room = Class();
    for (auto _ : run)
        benchmark::DoNotOptimize(Computer(room.pupil).state.WordCount);
}
BENCHMARK(BM_ServerStart)->Iterations(3)->Unit(benchmark::kMillisecond);

// Times what `screen` does on this computer, each time after a game on the other one.
template <class Screen> void AfterGameElsewhere(benchmark::State& run, Screen screen) {
    Classroom& room = Class();
    for (auto _ : run) {
        run.PauseTiming();
        room.GameElsewhere();
        run.ResumeTiming();
        RefreshStores(room.here->state);
        screen(room.here->state);
    }
}

void BM_ServerLogin(benchmark::State& run) {
    AfterGameElsewhere(run,
                       [](AppState& s) { benchmark::DoNotOptimize(Login(s, "player999", "player999-pw")); });
}
BENCHMARK(BM_ServerLogin)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ServerWordChoice(benchmark::State& run) {
    SeededRandom random;
    AfterGameElsewhere(
        run, [&random](AppState& s) { benchmark::DoNotOptimize(ChooseWord(s, "player2", random)); });
}
BENCHMARK(BM_ServerWordChoice)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_ServerStatsWindow(benchmark::State& run) {
    AfterGameElsewhere(run, [](AppState& s) {
        benchmark::DoNotOptimize(ShowPlayerStats(s, "player2", "PLACE", NumberStyle{}));
    });
}
BENCHMARK(BM_ServerStatsWindow)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gallowsby::bench

BENCHMARK_MAIN();

// The screens at full size, through their widgets (offscreen): the main screen's refresh with 999
// players, the word list editor with 999,999 words, the statistics window with 99,999 games and
// the record layout tool's grid of 999,999 words; the statistics and progress windows opening.
#include "BenchServices.h"
#include "FullSize.h"
#include "ui/main/frmMain.h"
#include "ui/stats/frmProgress.h"
#include "ui/stats/frmStats.h"
#include "ui/tools/frmRecordManipulate.h"
#include "ui/words/frmAddWords.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace gallowsby::bench {
namespace {

struct FullState {
    FullState() {
        FillFullSize(state);
        // One player owns every game, for the statistics window.
        for (std::int64_t i = 1; i <= state.GameCount; ++i)
            state.GameTable[i].Player = "player1";
    }
    AppState state;
    BenchServices services;
};

FullState& Full() {
    static FullState full;
    return full;
}

void BM_UpdatefrmMainSettings(benchmark::State& run) {
    FullState& f = Full();
    frmMain screen(f.state, f.services.Get());
    screen.show();
    for (auto _ : run)
        screen.UpdatefrmMainSettings();
}
BENCHMARK(BM_UpdatefrmMainSettings)->Unit(benchmark::kMillisecond);

void BM_WordEditorOpen(benchmark::State& run) {
    FullState& f = Full();
    for (auto _ : run) {
        frmAddWords editor(f.state, f.services.Get());
        editor.Form_Load();
        editor.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WordEditorOpen)->Unit(benchmark::kMillisecond);

void BM_WordEditorShowAll(benchmark::State& run) {
    FullState& f = Full();
    frmAddWords editor(f.state, f.services.Get());
    editor.Form_Load();
    editor.show();
    for (auto _ : run) {
        editor.lblShowAll_Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WordEditorShowAll)->Unit(benchmark::kMillisecond);

void BM_WordEditorSearch(benchmark::State& run) {
    FullState& f = Full();
    frmAddWords editor(f.state, f.services.Get());
    editor.Form_Load();
    editor.show();
    editor.txtAddWord->setPlainText(run.range(0) == 0 ? QStringLiteral("ab") : QString());
    for (auto _ : run) {
        editor.lblSearch_Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WordEditorSearch)->ArgName("blank")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StatsWindowOnePlayer(benchmark::State& run) {
    FullState& f = Full();
    frmStats stats(f.state, f.services.Get());
    stats.Form_Load();
    stats.show();
    stats.cboPlayer->setCurrentText(QStringLiteral("player1"));
    for (auto _ : run) {
        stats.cboPlayer_Click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StatsWindowOnePlayer)->Unit(benchmark::kMillisecond);

// The statistics window as the main screen opens it: made, loaded ("<Select Player>") and shown.
void BM_StatsWindowOpen(benchmark::State& run) {
    FullState& f = Full();
    for (auto _ : run) {
        frmStats stats(f.state, f.services.Get());
        stats.Form_Load();
        stats.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StatsWindowOpen)->Unit(benchmark::kMillisecond);

// The progress window of the player who owns all 99,999 games, made, loaded and shown.
void BM_ProgressWindowOpen(benchmark::State& run) {
    FullState& f = Full();
    for (auto _ : run) {
        frmProgress progress(f.state, f.services.Get(), "player1");
        progress.Form_Load();
        progress.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ProgressWindowOpen)->Unit(benchmark::kMillisecond);

void BM_RecordGridWords(benchmark::State& run) {
    FullState& f = Full();
    frmRecordManipulate tool(f.state, f.services.Get());
    tool.Form_Load();
    tool.show();
    for (auto _ : run) {
        tool.cboRecord->setCurrentText(QStringLiteral("PROHMWordList"));
        QApplication::processEvents();
        tool.cboRecord->setCurrentText(QStringLiteral("Click record layout"));
    }
}
BENCHMARK(BM_RecordGridWords)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gallowsby::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main screen's refresh with 999 players, through its widgets (offscreen).
#include "FullSize.h"
#include "BenchServices.h"
#include "app/Navigator.h"
#include "main/frmMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace gallowsby::bench {
namespace {

void BM_UpdatefrmMainSettings(benchmark::State& run) {
    AppState state;
    FillFullSize(state);
    BenchServices services;
    Navigator navigator(state, services.Get());
    frmMain screen(state, services.Get(), navigator);
    screen.show();
    for (auto _ : run) screen.UpdatefrmMainSettings();
}
BENCHMARK(BM_UpdatefrmMainSettings)->Unit(benchmark::kMillisecond);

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

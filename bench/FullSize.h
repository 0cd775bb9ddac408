// Full-size stores for benchmarks: 999 players, 999 statistics records, 999,999 words and
// 99,999 games, made from a fixed seed so every run measures the same data.
#pragma once

#include "core/store/AppState.h"

namespace gallowsby::bench {

void FillFullSize(AppState& state);

} // namespace gallowsby::bench

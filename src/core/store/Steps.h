// Runs a procedure's steps one after another; a step that fails (throws) is handed to onFailure
// and the next step still runs. This is the "report (or skip) and continue" error rule.
#pragma once

#include <exception>
#include <utility>

namespace gallowsby {

template <class OnFailure, class... Steps> void RunSteps(OnFailure&& onFailure, Steps&&... steps) {
    auto run = [&onFailure](auto&& step) {
        try {
            step();
        } catch (const std::exception&) {
            onFailure();
        }
    };
    (run(std::forward<Steps>(steps)), ...);
}

// Skips a failing step silently.
inline void SkipFailure() {}

} // namespace gallowsby

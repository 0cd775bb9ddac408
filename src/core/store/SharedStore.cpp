/*
 * Keeps the installed runner in an atomic, loaded once per call, so it may be installed on one
 * thread and used on another. The tables' lock is a function-local static.
 */
#include "core/store/SharedStore.h"

#include <atomic>

namespace gallowsby {
namespace {

std::atomic<ServerWorkRunner> runner{nullptr};

} // namespace

void InstallServerWorkRunner(ServerWorkRunner installed) {
    runner = installed;
}

void RunServerWork(const std::function<void()>& work) {
    if (const ServerWorkRunner run = runner.load()) {
        run(work);
        return;
    }
    work();
}

std::shared_mutex& TablesLock() {
    static std::shared_mutex lock;
    return lock;
}

} // namespace gallowsby

// The program's ways of running server work and logging faults: server work runs on a thread of
// its own while the window's thread keeps painting and answering screen readers (user input waits
// until the work is done) and shows the busy pointer when the work takes a moment; faults go to Qt
// logging categories (gallowsby.store, gallowsby.server, gallowsby.sound, gallowsby.reader).
#pragma once

#include <functional>

namespace gallowsby {

void RunOffWindowThread(const std::function<void()>& work);

// Installs both for the core's server work and fault log.
void InstallServerWorkAndLog();

} // namespace gallowsby

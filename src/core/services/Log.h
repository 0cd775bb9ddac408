// The program's log of faults it handles without stopping (a refresh the server did not answer, a
// save that failed, a sound that could not play): one line each, by area. The program sends them to
// Qt's logging categories (standard error, which the desktop's journal keeps); without a sink they
// go to standard error. Never a password or a password's proof.
#pragma once

#include <string_view>

namespace gallowsby {

enum class LogArea { Store, Server, Sound, ScreenReader };

using LogSink = void (*)(LogArea area, std::string_view message);
void InstallLogSink(LogSink sink);

void LogFault(LogArea area, std::string_view message);

} // namespace gallowsby

/*
 * Routes each handled fault to one process-wide sink, a function pointer kept in an atomic so
 * installing and logging need no lock; with no sink, or after nullptr is installed, LogFault
 * writes a prefixed line to standard error.
 */
#include "core/services/Log.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace gallowsby {
namespace {

std::atomic<LogSink> installed{nullptr};

void ToStandardError(LogArea area, std::string_view message) {
    // Indexed by the LogArea value, so the names must stay in the enum's order.
    static constexpr const char* Names[] = {"store", "server", "sound", "screen reader"};
    const std::string line = std::string("gallowsby ") + Names[static_cast<int>(area)] + ": " +
                             std::string(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

} // namespace

void InstallLogSink(LogSink sink) {
    installed = sink;
}

void LogFault(LogArea area, std::string_view message) {
    const LogSink sink = installed.load();
    (sink != nullptr ? sink : ToStandardError)(area, message);
}

} // namespace gallowsby

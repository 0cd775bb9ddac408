// Runs a check as an ordinary user, where file permissions apply: as "nobody" in a child process
// when the tests run as root, in this process otherwise. The check returns 0 when it holds.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace gallowsby::test {

inline constexpr uid_t NobodyId = 65534;

template <class Check> int RunAsOrdinaryUser(Check check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::setresgid(NobodyId, NobodyId, NobodyId) != 0 || ::setresuid(NobodyId, NobodyId, NobodyId) != 0)
            ::_exit(99);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace gallowsby::test

// Runs a check as an ordinary user, where file permissions apply: as "nobody" in a child process
// when the tests run as root, in this process otherwise. The check returns 0 when it holds.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace gallowsby::test {

inline constexpr uid_t NobodyId = 65534;

// Starts the check in a child process, as "nobody" when asOrdinaryUser and the tests run as root;
// the child's exit status is the check's result. -1 when no child could be made.
template <class Check> pid_t StartChild(Check check, bool asOrdinaryUser) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    if (asOrdinaryUser && ::geteuid() == 0 &&
        (::setresgid(NobodyId, NobodyId, NobodyId) != 0 || ::setresuid(NobodyId, NobodyId, NobodyId) != 0))
        ::_exit(99);
    ::_exit(check());
}

// The exit status of a child, or -1 when it did not exit (a signal ended it).
inline int WaitForChild(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

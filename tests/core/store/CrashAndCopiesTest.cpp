// The stores under real faults: a save of full-size stores killed with SIGKILL at random points,
// and two copies of the program on one data folder that each add a player.
#include "FullSize.h"
#include "core/store/DataFolderLock.h"
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"

#include "support/Doubles.h"
#include "support/OtherUser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gallowsby {
namespace {

using test::ReadBytes;
using test::WriteBytes;


bool SaveAll(AppState& state, Services& services) {
    return SaveStoreFile(state, services, StoreKind::Players) && SaveStoreFile(state, services, StoreKind::Stats) && SaveStoreFile(state, services, StoreKind::Words) &&
           SaveStoreFile(state, services, StoreKind::Games);
}

bool LoadAll(AppState& state, Services& services) {
    return LoadStoreFile(state, services, StoreKind::Players) && LoadStoreFile(state, services, StoreKind::Stats) && LoadStoreFile(state, services, StoreKind::Words) &&
           LoadStoreFile(state, services, StoreKind::Games);
}

// A save run in a child process under ptrace and killed with SIGKILL when it reaches its killAt-th
// system call boundary (the entry or the exit of a call): a kill at a point where the save touches
// a file, or anywhere in between. Past the last boundary the save runs to its end.
struct TracedSave {
    long Boundaries = 0; // boundaries passed
    bool Traced = false;
    bool Killed = false;
    int ExitCode = -1;
};

TracedSave SaveInTracedChild(AppState& state, long killAt) {
    TracedSave run;
    const pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(3);
        ::raise(SIGSTOP);
        test::TestServices quiet;
        ::_exit(SaveAll(state, quiet.Bundle) && quiet.Msg.Calls.empty() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return run;
    run.Traced = ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0;
    long pass = 0; // a signal stop hands its signal on
    for (;;) {
        if (run.Boundaries == killAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.Killed = true;
            return run;
        }
        ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(pass));
        pass = 0;
        if (::waitpid(child, &status, 0) != child) return run;
        if (WIFEXITED(status)) {
            run.ExitCode = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status)) return run;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80))
            ++run.Boundaries;
        else if (WSTOPSIG(status) != SIGTRAP)
            pass = WSTOPSIG(status);
    }
}

// Every store after a save killed at a random point is the old file or the new one, whole: never
// a mix, never cut short. The points are drawn from all system call boundaries of a full save, so
// they fall into the composing, the writes, flushes and renames, and the keeping of backups.
TEST(KilledSaveTest, EveryFullSizeStoreIsOldOrNewAndWhole) {
    test::TempDir oldDir;
    test::TempDir newDir;
    test::TestServices services;
    AppState state;
    InitSettings(state, oldDir.Folder());
    bench::FillFullSize(state);
    ASSERT_TRUE(SaveAll(state, services.Bundle));

    // The new content differs in every store, at its start and at its end.
    state.PlayerTable[1].Experience = "Expert";
    state.PlayerTable[state.PlayerCount].Status = "RETIRED";
    state.StatsTable[1].GamesCompleted = "123456";
    state.StatsTable[state.StatsCount].WrongGuesses = "98765";
    state.WordTable[1].Word = "changed";
    state.WordCount -= 1000;
    state.GameTable[1].WinLoss = "quit";
    state.GameCount -= 10;
    InitSettings(state, newDir.Folder());
    ASSERT_TRUE(SaveAll(state, services.Bundle));
    ASSERT_TRUE(services.Msg.Calls.empty());

    std::array<std::string, 4> oldBytes;
    std::array<std::string, 4> newBytes;
    for (std::size_t i = 0; i < 4; ++i) {
        oldBytes[i] = ReadBytes(StorePathsIn(oldDir.Folder())[i]);
        newBytes[i] = ReadBytes(StorePathsIn(newDir.Folder())[i]);
        ASSERT_NE(oldBytes[i], newBytes[i]);
    }

    // A round: the old stores in a fresh folder, the save killed at a boundary; returns the run.
    auto round = [&](long killAt, const char* what) {
        test::TempDir dir;
        const std::vector<std::string> paths = StorePathsIn(dir.Folder());
        for (std::size_t i = 0; i < 4; ++i)
            WriteBytes(paths[i], oldBytes[i]);
        InitSettings(state, dir.Folder());
        const TracedSave run = SaveInTracedChild(state, killAt);
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string now = ReadBytes(paths[i]);
            EXPECT_TRUE(now == oldBytes[i] || now == newBytes[i])
                << paths[i] << " is neither the old nor the new file (" << what << ", killed at boundary "
                << killAt << " of " << run.Boundaries << ", " << now.size() << " bytes on disk)";
        }
        test::TestServices next;
        AppState reloaded;
        InitSettings(reloaded, dir.Folder());
        EXPECT_TRUE(LoadAll(reloaded, next.Bundle));
        EXPECT_TRUE(next.Msg.Calls.empty()) << "the next start finds no damage (" << what << ")";
        return run;
    };

    const TracedSave whole = round(-1, "a whole save");
    ASSERT_TRUE(whole.Traced) << "ptrace is not allowed here";
    ASSERT_EQ(whole.ExitCode, 0);
    ASSERT_GT(whole.Boundaries, 20);

    // A save may make a few system calls fewer than the whole one measured (a busy machine changes
    // how memory and locks are taken): a point beyond its end lets it finish, and its stores must
    // then be the new ones, which the round checks as for any other.
    const auto seed = std::random_device{}();
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<long> point(0, whole.Boundaries - 1);
    for (int k = 0; k < 16; ++k) {
        const long killAt = point(rng);
        const TracedSave run = round(killAt, "a killed save");
        EXPECT_TRUE(run.Killed || run.ExitCode == 0) << "boundary " << killAt << ", seed " << seed;
    }
}

// A change that touches every store, saved in a child that is ended at one step of the save (after
// writing the new files beside the old ones, before each rename, after the last): after the next
// start completes what the save's journal names, the four files are all old or all new.
TEST(CrashBetweenRenamesTest, TheStoresOfOneChangeAreAllOldOrAllNew) {
    auto change = [](AppState& state, bool changed) {
        state.PlayerTable[1] = {"ann", "1/2/2026", "pw", "ACTIVE", changed ? "Expert" : "Newbie"};
        state.PlayerCount = 1;
        state.StatsTable[1] = {};
        state.StatsTable[1].Player = "ann";
        InitStatsRecord(state, 1);
        state.StatsTable[1].GamesCompleted = changed ? "2" : "1";
        state.StatsCount = 1;
        state.WordTable[1] = {changed ? "zebu" : "ox", "THING"};
        state.WordCount = 1;
        state.GameTable[1] = {"1/2/26", "ox", "ann", "W"};
        state.GameTable[2] = {"1/3/26", "zebu", "ann", "L"};
        state.GameCount = changed ? 2 : 1;
        state.Unsaved = {true, true, true, true};
    };
    // Saves the stores, as they were before the change or after it, in folder.
    auto saveIn = [&](const std::string& folder, AppState& state, bool changed) {
        InitSettings(state, folder);
        change(state, changed);
        test::TestServices services;
        EXPECT_TRUE(SaveChangedStores(state, services.Bundle));
    };
    auto bytesIn = [](const std::string& folder) {
        std::vector<std::string> bytes;
        for (const std::string& path : StorePathsIn(folder))
            bytes.push_back(ReadBytes(path));
        return bytes;
    };
    test::TempDir oldDir;
    test::TempDir newDir;
    AppState before;
    AppState after;
    saveIn(oldDir.Folder(), before, false);
    saveIn(newDir.Folder(), after, true);

    for (int step = 0; step <= 5; ++step) {
        test::TempDir dir;
        AppState state;
        saveIn(dir.Folder(), state, false);
        change(state, true);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetBetweenRenamesHook([step](int at) {
                if (at == step) ::_exit(7);
            });
            test::TestServices quiet;
            SaveChangedStores(state, quiet.Bundle);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "step " << step;

        CompleteInterruptedStoreSave(dir.Folder());
        // Before the journal the files written beside the stores are left over; after it, none.
        EXPECT_EQ(RemoveStaleTempFiles(StorePathsIn(dir.Folder())), step == 0 ? 4 : 0) << "step " << step;
        EXPECT_TRUE(bytesIn(dir.Folder()) == bytesIn(step == 0 ? oldDir.Folder() : newDir.Folder()))
            << "step " << step;
        EXPECT_FALSE(std::filesystem::exists(JournalIn(dir.Folder()))) << "step " << step;
    }
}

// A journal another user planted, or one that names files that are not the stores' temporary
// files, is removed and followed in nothing.
TEST(CrashBetweenRenamesTest, AJournalThatIsNotOursRenamesNothing) {
    test::TempDir dir;
    const std::string game = StorePathsIn(dir.Folder())[3];
    WriteBytes(game, "1/2/26;ox;ann;W\r\n");
    const std::string other = dir.File("notes.txt");
    WriteBytes(other, "mine\r\n");
    for (const std::string& journal : {other + std::string(1, '\0') + game + std::string(1, '\0') + "end",
                                        game + ".tmp-abcdef" + std::string(1, '\0') + other +
                                            std::string(1, '\0') + "end",
                                        game + ".tmp-abcdef" + std::string(1, '\0') + game}) {
        WriteBytes(game + ".tmp-abcdef", "planted\r\n");
        WriteBytes(JournalIn(dir.Folder()), journal);
        EXPECT_EQ(CompleteInterruptedStoreSave(dir.Folder()), 0);
        EXPECT_EQ(ReadBytes(game), "1/2/26;ox;ann;W\r\n");
        EXPECT_EQ(ReadBytes(other), "mine\r\n");
        EXPECT_FALSE(std::filesystem::exists(JournalIn(dir.Folder())));
    }
    // A journal as this program writes it, but another user's (a group member of a shared folder).
    if (::geteuid() == 0) {
        const std::string temp = game + ".tmp-abcdef";
        WriteBytes(temp, "planted\r\n");
        WriteBytes(JournalIn(dir.Folder()), temp + std::string(1, '\0') + game + std::string(1, '\0') + "end");
        ASSERT_EQ(::chown(temp.c_str(), test::NobodyId, test::NobodyId), 0);
        ASSERT_EQ(::chown(JournalIn(dir.Folder()).c_str(), test::NobodyId, test::NobodyId), 0);
        EXPECT_EQ(CompleteInterruptedStoreSave(dir.Folder()), 0);
        EXPECT_EQ(ReadBytes(game), "1/2/26;ox;ann;W\r\n");
    }
}

// One copy of the program on the folder: takes the lock, reads the stores, adds a player and saves
// when told to. Exit status 0 when saved, 10 when refused by the lock, 1 on any other failure.
constexpr int Refused = 10;

int RunCopy(const std::string& folder, const std::string& name, int readyFd, int goFd) {
    const DataFolderLock lock(folder);
    if (!lock.Held()) return Refused;
    test::TestServices services;
    AppState state;
    InitSettings(state, folder);
    if (!LoadAll(state, services.Bundle)) return 1;
    state.PlayerCount += 1;
    state.PlayerTable[state.PlayerCount] = {name, "1/1/2026", "pw-" + name, "ACTIVE", "Newbie"};
    if (readyFd >= 0 && ::write(readyFd, "r", 1) != 1) return 1;
    char byte = 0;
    if (goFd >= 0 && ::read(goFd, &byte, 1) != 1) return 1;
    const bool saved = SaveAll(state, services.Bundle);
    return saved && services.Msg.Calls.empty() ? 0 : 1;
}

struct FolderCase {
    const char* Name;
    bool ReadOnlyFolder; // the folder cannot hold a lock file, its store files are writable
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.Name; }
};

class TwoCopiesTest : public ::testing::TestWithParam<FolderCase> {};

// A second copy started while the first holds the folder is refused before it reads or writes;
// the first copy's player is saved, and a copy started afterwards adds its own: nothing is lost.
TEST_P(TwoCopiesTest, SecondCopyIsRefusedAndNoPlayerIsLost) {
    test::TempDir dir;
    const std::string folder = dir.Folder();
    const bool readOnly = GetParam().ReadOnlyFolder;
    if (readOnly) {
        for (const std::string& path : StorePathsIn(folder)) {
            WriteBytes(path, "\r\n");
            ::chmod(path.c_str(), 0666);
        }
        ::chmod((folder + "words").c_str(), ::geteuid() == 0 ? 0755 : 0555);
        ::chmod(folder.c_str(), ::geteuid() == 0 ? 0755 : 0555);
    } else {
        ::chmod(folder.c_str(), 0777);
    }

    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t first = test::StartChild([&] { return RunCopy(folder, "ann", ready[1], go[0]); }, true);
    ASSERT_GE(first, 0);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the first copy is running";

    const pid_t second = test::StartChild([&] { return RunCopy(folder, "bob", -1, -1); }, true);
    EXPECT_EQ(test::WaitForChild(second), Refused);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(test::WaitForChild(first), 0);
    for (const int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);

    const pid_t third = test::StartChild([&] { return RunCopy(folder, "bob", -1, -1); }, true);
    EXPECT_EQ(test::WaitForChild(third), 0) << "the folder is free once the first copy ended";

    ::chmod(folder.c_str(), 0755);
    ::chmod((folder + "words").c_str(), 0755);
    test::TestServices services;
    AppState state;
    InitSettings(state, folder);
    ASSERT_TRUE(LoadStoreFile(state, services.Bundle, StoreKind::Players));
    ASSERT_EQ(state.PlayerCount, 2);
    EXPECT_EQ(state.PlayerTable[1].Name, "ann");
    EXPECT_EQ(state.PlayerTable[2].Name, "bob");
}

INSTANTIATE_TEST_SUITE_P(Folders, TwoCopiesTest,
                         ::testing::Values(FolderCase{"WritableFolder", false}, FolderCase{"ReadOnlyFolder", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace gallowsby

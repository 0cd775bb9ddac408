#include "core/store/FileFunctions.h"

#include "core/store/DataFolderLock.h"
#include "support/Doubles.h"
#include "support/OtherUser.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gallowsby {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(WriteTextFileTest, CreatesMissingFolderChainAndEndsWithCrLf) {
    TempDir dir;
    test::RecordingMessageBox msg;
    const std::string path = dir.Folder() + "a/b/c/file.txt";
    ASSERT_TRUE(WriteTextFile(path, "x", false, msg));
    EXPECT_EQ(ReadBytes(path), "x\r\n");
    ASSERT_TRUE(WriteTextFile(dir.File("empty.txt"), "", false, msg));
    EXPECT_EQ(ReadBytes(dir.File("empty.txt")), "\r\n");
    EXPECT_TRUE(msg.Calls.empty());
}

TEST(WriteTextFileTest, ReplacesOrAppends) {
    TempDir dir;
    test::RecordingMessageBox msg;
    const std::string path = dir.File("f.txt");
    WriteBytes(path, "old content that is longer");
    ASSERT_TRUE(WriteTextFile(path, "new", false, msg));
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    ASSERT_TRUE(WriteTextFile(path, "more", true, msg));
    EXPECT_EQ(ReadBytes(path), "new\r\nmore\r\n");
    // Nothing but the file itself and the safety copy of its first replace is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Folder()), {}), 2);
    EXPECT_EQ(ReadBytes(path + ".bak"), "old content that is longer");
}

TEST(WriteTextFileTest, FailedOpenIsReportedWithFileAndReason) {
    TempDir dir;
    test::RecordingMessageBox msg;
    WriteBytes(dir.File("plain"), "a file, not a folder");
    const std::string path = dir.File("plain") + "/inside.txt";
    EXPECT_FALSE(WriteTextFile(path, "x", false, msg));
    ASSERT_EQ(msg.Calls.size(), 1u);
    EXPECT_EQ(msg.Calls[0].Title, "Error!");
    EXPECT_EQ(msg.Calls[0].Icon, MsgIcon::Critical);
    EXPECT_EQ(msg.Calls[0].Text, "Unable to save " + path + "\r\nThe folder " + dir.File("plain") +
                                     "/ could not be created: File exists");
}

TEST(ReadTextFileTest, ReadsBytesOrGivesEmptyText) {
    TempDir dir;
    const std::string bytes("a\0b\xFF\r\n", 6);
    WriteBytes(dir.File("bin"), bytes);
    std::string text = "stale";
    EXPECT_TRUE(ReadTextFile(dir.File("bin"), text));
    EXPECT_EQ(text, bytes);
    EXPECT_FALSE(ReadTextFile(dir.File("missing"), text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(ReadTextFile(dir.Folder(), text)) << "a folder is not a text file";
}

// Only "no such file" may be taken as empty; a path that is not a regular file is refused before
// it is opened, so a FIFO cannot make the read wait.
TEST(ReadWholeFileTest, TellsMissingFromUnreadable) {
    TempDir dir;
    std::string text;
    EXPECT_EQ(ReadWholeFile(dir.File("missing"), text).Status, ReadOutcome::Missing);
    const ReadOutcome folder = ReadWholeFile(dir.Folder(), text);
    EXPECT_EQ(folder.Status, ReadOutcome::Failed);
    EXPECT_EQ(folder.Reason, "Is a directory");
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    const ReadOutcome fifo = ReadWholeFile(dir.File("fifo"), text);
    EXPECT_EQ(fifo.Status, ReadOutcome::Failed);
    EXPECT_EQ(fifo.Reason, "Not a regular file");

    WriteBytes(dir.File("locked"), "secret");
    ::chmod(dir.File("locked").c_str(), 0);
    ::chmod(dir.Folder().c_str(), 0755);
    const int result = test::RunAsOrdinaryUser([&] {
        std::string bytes;
        const ReadOutcome read = ReadWholeFile(dir.File("locked"), bytes);
        return read.Status == ReadOutcome::Failed && read.Reason == "Permission denied" ? 0 : 1;
    });
    EXPECT_EQ(result, 0);

    WriteBytes(dir.File("long"), "0123456789");
    EXPECT_EQ(ReadWholeFile(dir.File("long"), text, 4).Status, ReadOutcome::Read);
    EXPECT_EQ(text, "0123");
}

// Replacing keeps what the user set up: the mode, a symbolic link (its target is replaced), and
// the old file once as "<name>.bak" per run.
TEST(WriteTextFileTest, KeepsModeLinkAndOneBackup) {
    TempDir dir;
    test::RecordingMessageBox msg;
    const std::string real = dir.Folder() + "elsewhere/game.ini";
    WriteBytes(real, "first");
    ::chmod(real.c_str(), 0640);
    const std::string link = dir.File("game.ini");
    std::filesystem::create_symlink("elsewhere/game.ini", link);

    ASSERT_TRUE(WriteTextFile(link, "second", false, msg));
    ASSERT_TRUE(WriteTextFile(link, "third", false, msg));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "third\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(real + ".bak"), "first") << "the .bak is the file as the run found it";
    EXPECT_FALSE(std::filesystem::exists(link + ".bak"));
    EXPECT_TRUE(msg.Calls.empty());
}

// In a data folder shared with others, a link that another user planted (to the player's own
// files) is never written through, nor is a folder link of another user: the save names the link
// and the files it points at stay as they were. The user's own links are still followed (above).
TEST(WriteTextFileTest, ALinkAnotherUserMadeIsNotWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link of another user";
    TempDir dir;
    const std::string victim = dir.Folder() + "home/.bash_login";
    WriteBytes(victim, "echo hello");
    std::filesystem::create_directories(dir.Folder() + "home/words");
    struct Planted {
        std::string Link;    // what the other user made
        std::string Target;  // where it points
        std::string Written; // the store file written
    };
    const std::vector<Planted> cases{
        {dir.File("game.ini"), victim, dir.File("game.ini")},
        {dir.File("words"), dir.Folder() + "home/words", dir.File("words/words.txt")},
    };
    for (const Planted& planted : cases) {
        std::filesystem::create_symlink(planted.Target, planted.Link);
        ASSERT_EQ(::lchown(planted.Link.c_str(), test::NobodyId, test::NobodyId), 0);
        test::RecordingMessageBox msg;
        EXPECT_FALSE(WriteTextFile(planted.Written, "$(id>/tmp/P);THING", false, msg)) << planted.Link;
        ASSERT_EQ(msg.Calls.size(), 1u) << planted.Link;
        EXPECT_NE(msg.Calls[0].Text.find(planted.Link + " is a link that another user made"), std::string::npos)
            << msg.Calls[0].Text;
    }
    EXPECT_EQ(ReadBytes(victim), "echo hello");
    EXPECT_FALSE(std::filesystem::exists(victim + ".bak"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Folder() + "home/words"));
}

TEST(WriteTextFileTest, RootKeepsTheOwnerOfTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    test::RecordingMessageBox msg;
    const std::string path = dir.File("stats1.ini");
    WriteBytes(path, "x");
    ASSERT_EQ(::chown(path.c_str(), test::NobodyId, test::NobodyId), 0);
    ASSERT_TRUE(WriteTextFile(path, "y", false, msg));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, test::NobodyId);
    EXPECT_EQ(info.st_gid, test::NobodyId);
}

// A folder we may not write in, holding a file we may: the file is written in place.
TEST(WriteTextFileTest, WritesInPlaceWhenOnlyTheFileIsWritable) {
    TempDir dir;
    const std::string path = dir.File("player1.ini");
    WriteBytes(path, "a longer old content");
    ::chown(path.c_str(), test::NobodyId, test::NobodyId);
    ::chmod(dir.Folder().c_str(), 0555);
    const int result = test::RunAsOrdinaryUser([&] {
        test::RecordingMessageBox box;
        return WriteTextFile(path, "new", false, box) && box.Calls.empty() ? 0 : 1;
    });
    ::chmod(dir.Folder().c_str(), 0755);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

// Retry writes again after the user mended the cause; Cancel gives up.
TEST(WriteTextFileTest, RetryWritesAgain) {
    TempDir dir;
    test::RecordingMessageBox msg;
    WriteBytes(dir.File("blocker"), "a file where a folder must be");
    const std::string path = dir.File("blocker") + "/game.ini";
    msg.Answers = {MsgAnswer::Retry};
    msg.OnShow = [&](const test::MessageCall&) { std::filesystem::remove(dir.File("blocker")); };
    EXPECT_TRUE(WriteTextFile(path, "g", false, msg));
    ASSERT_EQ(msg.Calls.size(), 1u);
    EXPECT_EQ(msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(ReadBytes(path), "g\r\n");
}

// A data folder that cannot be made is named with its reason, not as a missing file.
TEST(WriteTextFileTest, AFolderThatCannotBeMadeIsNamed) {
    TempDir dir;
    ::chmod(dir.Folder().c_str(), 0755); // the ordinary user reaches the folders below
    std::filesystem::create_directory(dir.File("closed"));
    ::chmod(dir.File("closed").c_str(), 0555);
    const std::string denied = dir.Folder() + "closed/Gallowsby/player1.ini";
    const int result = test::RunAsOrdinaryUser([&] {
        test::RecordingMessageBox box;
        const bool written = WriteTextFile(denied, "p", false, box);
        const std::string expected = "Unable to save " + denied + "\r\nThe folder " + dir.Folder() +
                                     "closed/Gallowsby/ could not be created: Permission denied";
        return !written && box.Calls.size() == 1 && box.Calls[0].Text == expected ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// A save that fails for want of room, on a real full disk (a small RAM disk) or at the file size
// limit, both where the file is replaced and where it is written in place (a folder the user may
// not write in, holding a file he may): the message says why while the old file is still whole,
// and Retry after space was freed writes the new one. Nothing is left beside the file.
enum class Room { FullDisk, SizeLimit };
struct NoRoomCase {
    const char* Name;
    Room Fault;
    bool InPlace;
    friend void PrintTo(const NoRoomCase& c, std::ostream* os) { *os << c.Name; }
};

class NoRoomTest : public testing::TestWithParam<NoRoomCase> {};

// The file as a save left it: "old", "new", or how many bytes of what.
std::string Shape(const std::string& bytes, const std::string& old, const std::string& fresh) {
    if (bytes == old) return "old";
    if (bytes == fresh) return "new";
    return "torn, " + std::to_string(bytes.size()) + " bytes";
}

TEST_P(NoRoomTest, TheFileIsTheOldOrTheNewOne) {
    const NoRoomCase& c = GetParam();
    TempDir dir;
    ::chmod(dir.Folder().c_str(), 0755); // the ordinary user reaches the folders below
    const std::string folder = dir.File("store");
    std::optional<test::SmallDisk> disk;
    if (c.Fault == Room::FullDisk && !disk.emplace(folder, "64k").Mounted())
        GTEST_SKIP() << test::SmallDisk::SkipReason;
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/game.ini";
    const std::string filler = folder + "/filler";
    const std::string old = "old;game;record;W\r\n";
    const std::string fresh = std::string(30 * 1024, 'g') + "\r\n";
    WriteBytes(path, old);
    if (c.Fault == Room::FullDisk) WriteBytes(filler, std::string(60 * 1024, 'f'));
    for (const std::string& file : {path, filler}) {
        if (c.InPlace && std::filesystem::exists(file)) {
            ASSERT_EQ(::chown(file.c_str(), test::NobodyId, test::NobodyId), 0);
        }
    }
    ::chmod(folder.c_str(), c.InPlace ? 0555 : 0777);

    // The save runs in a child (as the ordinary user where the folder is closed), which reports
    // through a pipe what it saw.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = test::StartChild(
        [&] {
            ::close(report[0]);
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            if (c.Fault == Room::SizeLimit) ::setrlimit(RLIMIT_FSIZE, &limit);
            test::RecordingMessageBox msg;
            std::string seen;
            msg.OnShow = [&](const test::MessageCall& call) {
                seen += call.Text + "\n" + Shape(ReadBytes(path), old, fresh) + "\n";
                if (c.Fault == Room::FullDisk) {
                    [[maybe_unused]] const int freed = ::truncate(filler.c_str(), 0);
                    msg.Answers = {MsgAnswer::Retry};
                }
            };
            const bool written = WriteTextFile(path, fresh.substr(0, fresh.size() - 2), false, msg);
            seen += std::string(written ? "written" : "not written") + ", " + Shape(ReadBytes(path), old, fresh);
            const ssize_t sent = ::write(report[1], seen.data(), seen.size());
            return sent == static_cast<ssize_t>(seen.size()) ? 0 : 1;
        },
        c.InPlace);
    ::close(report[1]);
    std::string seen;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = ::read(report[0], buffer.data(), buffer.size())) > 0;)
        seen.append(buffer.data(), static_cast<std::size_t>(got));
    ::close(report[0]);
    EXPECT_EQ(test::WaitForChild(child), 0);
    ::chmod(folder.c_str(), 0755);

    const bool retried = c.Fault == Room::FullDisk;
    const std::string reason = std::string(retried ? "No space left on device" : "File too large") +
                               (c.InPlace ? "\r\nThe folder cannot be written in, so the file is written in "
                                            "place: it was left as it was."
                                          : "");
    EXPECT_EQ(seen, "Unable to save " + path + "\r\n" + reason + "\nold\n" +
                        (retried ? "written, new" : "not written, old"));
    EXPECT_EQ(std::filesystem::exists(path + ".bak"), retried && !c.InPlace);
    if (retried && !c.InPlace) {
        EXPECT_EQ(ReadBytes(path + ".bak"), old);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}),
              1 + (retried ? 1 : 0) + (retried && !c.InPlace ? 1 : 0))
        << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(, NoRoomTest,
                         testing::Values(NoRoomCase{"FullDiskReplaced", Room::FullDisk, false},
                                         NoRoomCase{"FullDiskInPlace", Room::FullDisk, true},
                                         NoRoomCase{"SizeLimitReplaced", Room::SizeLimit, false},
                                         NoRoomCase{"SizeLimitInPlace", Room::SizeLimit, true}),
                         [](const testing::TestParamInfo<NoRoomCase>& info) { return info.param.Name; });

TEST(RemoveStaleTempFilesTest, RemovesOnlyOurOwnNames) {
    TempDir dir;
    const std::string game = dir.File("game.ini");
    for (const char* name : {"game.ini", "game.ini.tmp-a1B2c3", "game.ini.bak.tmp", "game.ini.bak",
                             "game.ini.tmp-abc", "game.ini.tmp-abc!23", "other.tmp-a1B2c3", "words.tmp-zzzzzz"})
        WriteBytes(dir.File(name), "x");
    EXPECT_EQ(RemoveStaleTempFiles({game, dir.File("missing/words.txt")}), 2);
    for (const char* name : {"game.ini", "game.ini.bak", "game.ini.tmp-abc", "game.ini.tmp-abc!23",
                             "other.tmp-a1B2c3", "words.tmp-zzzzzz"})
        EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.File("game.ini.tmp-a1B2c3")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("game.ini.bak.tmp")));
}

TEST(DataFolderLockTest, SecondCopyIsRefusedAndADeadHolderDoesNotBlock) {
    TempDir dir;
    {
        const DataFolderLock first(dir.Folder());
        ASSERT_TRUE(first.Held());
        const DataFolderLock second(dir.Folder());
        EXPECT_FALSE(second.Held());
        ASSERT_TRUE(second.Holder().has_value());
        EXPECT_EQ(second.Holder()->rfind("process " + std::to_string(::getpid()) + " on ", 0), 0u);
        EXPECT_NE(AlreadyRunningText(dir.Folder(), second.Holder()).find(dir.Folder()), std::string::npos);
    }
    EXPECT_TRUE(DataFolderLock(dir.Folder()).Held()) << "a closed copy leaves the folder free";

    const pid_t child = ::fork();
    if (child == 0) {
        const DataFolderLock held(dir.Folder());
        ::kill(::getpid(), SIGKILL); // dies holding the lock
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(DataFolderLock(dir.Folder()).Held()) << "a copy killed with -9 leaves the folder free";
}

// Runs the check as an ordinary user while the folder has a mode that limits that user: as root
// the folder stays root's and "nobody" gets asRoot's bits for others; otherwise asUser applies.
template <class Check> int RunInFolderWithMode(const std::string& folder, mode_t asRoot, mode_t asUser, Check check) {
    ::chmod(folder.c_str(), ::geteuid() == 0 ? asRoot : asUser);
    const int result = test::RunAsOrdinaryUser(check);
    ::chmod(folder.c_str(), 0755);
    return result;
}

// A folder where no lock file can be made (read-only for this user) is locked all the same.
TEST(DataFolderLockTest, ReadOnlyFolderIsLockedWithoutALockFile) {
    TempDir dir;
    const std::string folder = dir.Folder();
    const int result = RunInFolderWithMode(folder, 0755, 0555, [&folder] {
        const DataFolderLock first(folder);
        if (!first.Held()) return 1;
        if (std::filesystem::exists(folder + LockFileName)) return 2;
        const DataFolderLock second(folder);
        return second.Held() || second.Refused() ? 3 : 0;
    });
    EXPECT_EQ(result, 0);
}

// A folder that can be neither opened nor hold a lock file is refused, not run unlocked.
TEST(DataFolderLockTest, FolderThatCannotBeLockedIsRefused) {
    TempDir dir;
    const std::string folder = dir.Folder();
    const int result = RunInFolderWithMode(folder, 0711, 0111, [&folder] {
        const DataFolderLock lock(folder);
        return !lock.Held() && lock.Refused() && !lock.Holder() ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_NE(CannotLockText(folder).find(folder), std::string::npos);
    const DataFolderLock missing(folder + "not-made-yet/");
    EXPECT_TRUE(missing.Held()) << "a folder that does not exist yet is not refused";
}

// A data folder that cannot be made: the message names the folder of the path that failed and the
// system's reason, not the lock.
TEST(DataFolderLockTest, FolderThatCannotBeMadeIsNamedWithItsReason) {
    TempDir dir;
    WriteBytes(dir.File("plain"), "a file, not a folder");
    const std::string folder = dir.File("plain/Gallowsby/");
    const auto failure = MakeFolders(folder);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Folder, dir.File("plain/"));
    const std::string text = CannotMakeFolderText(folder, *failure);
    EXPECT_EQ(text.rfind("Gallowsby cannot make its data folder:\r\n" + folder, 0), 0u) << text;
    EXPECT_FALSE(failure->Reason.empty());
    EXPECT_NE(text.find(dir.File("plain/") + " could not be made: " + failure->Reason), std::string::npos) << text;
    EXPECT_EQ(text.find("only copy"), std::string::npos) << text;
}

// A lock file that is a symbolic link is neither followed nor written, and the lock still holds.
TEST(DataFolderLockTest, LockFileThatIsALinkIsNeverFollowed) {
    TempDir dir;
    const std::string lockFile = dir.File(LockFileName);
    WriteBytes(dir.File("precious"), "keep me");
    ASSERT_EQ(::symlink(dir.File("precious").c_str(), lockFile.c_str()), 0);
    {
        const DataFolderLock first(dir.Folder());
        ASSERT_TRUE(first.Held());
        EXPECT_FALSE(DataFolderLock(dir.Folder()).Held());
    }
    EXPECT_EQ(ReadBytes(dir.File("precious")), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(lockFile));

    std::filesystem::remove(lockFile);
    ASSERT_EQ(::symlink(dir.File("planted").c_str(), lockFile.c_str()), 0); // a dangling link
    EXPECT_TRUE(DataFolderLock(dir.Folder()).Held());
    EXPECT_FALSE(std::filesystem::exists(dir.File("planted")));
}

TEST(SplitPathTest, FolderFileAndPrefixes) {
    std::array<std::string, 8> prefixes;
    std::string folder;
    std::string name;
    ASSERT_TRUE(SplitPath("/home/u/Gallowsby/words/words.txt", folder, prefixes, name));
    EXPECT_EQ(folder, "/home/u/Gallowsby/words/");
    EXPECT_EQ(name, "words.txt");
    const std::array<std::string, 8> expected{"/", "/home/", "/home/u/", "/home/u/Gallowsby/",
                                              "/home/u/Gallowsby/words/"};
    EXPECT_EQ(prefixes, expected);

    std::array<std::string, 2> two;
    ASSERT_TRUE(SplitPath("/a/b/c/", folder, two, name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(two[1], "/a/");

    folder = "unchanged";
    EXPECT_FALSE(SplitPath("noslash", folder, two, name));
    EXPECT_EQ(folder, "unchanged");
}

TEST(MakePathTest, CreatesChainAndToleratesExisting) {
    TempDir dir;
    const std::string target = dir.Folder() + "x/y/z/";
    EXPECT_TRUE(MakePath(target));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_TRUE(MakePath(target));
    EXPECT_TRUE(MakePath(dir.Folder() + "x/y/file.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Folder() + "x/y/file.txt"));
}

} // namespace
} // namespace gallowsby

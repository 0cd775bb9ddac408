#include "core/store/FileFunctions.h"

#include "support/Doubles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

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
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Folder()), {}), 1);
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
    EXPECT_EQ(msg.Calls[0].Text, "Unable to save " + path + "\r\nNot a directory");
}

// A write that fails part-way (the file size limit, like a full disk) leaves the old file whole,
// says so, and leaves no temporary file behind.
TEST(WriteTextFileTest, FailurePartWayKeepsOldFileWhole) {
    TempDir dir;
    test::RecordingMessageBox msg;
    const std::string path = dir.File("store.ini");
    WriteBytes(path, "previous;content\r\n");

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const bool written = WriteTextFile(path, std::string(100000, 'w'), false, msg);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), "previous;content\r\n");
    ASSERT_EQ(msg.Calls.size(), 1u);
    EXPECT_EQ(msg.Calls[0].Text, "Unable to save " + path + "\r\nFile too large");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Folder()), {}), 1);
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

TEST(DeleteTextFileTest, DeletesOnceThenFails) {
    TempDir dir;
    WriteBytes(dir.File("gone"), "x");
    EXPECT_TRUE(DeleteTextFile(dir.File("gone")));
    EXPECT_FALSE(DeleteTextFile(dir.File("gone")));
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

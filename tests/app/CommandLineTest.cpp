#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace gallowsby {
namespace {

struct ArgumentsCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::optional<int> ExitCode;
    const char* OutputHolds;
    std::optional<std::string> DataFolder;
};

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, AnswersOrRuns) {
    const ArgumentsCase& c = GetParam();
    const CommandLine command = ParseCommandLine(c.Arguments);
    EXPECT_EQ(command.ExitCode, c.ExitCode);
    EXPECT_NE(command.Output.find(c.OutputHolds), std::string::npos) << command.Output;
    EXPECT_EQ(command.DataFolder, c.DataFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        ArgumentsCase{"NoneRuns", {"gallowsby"}, std::nullopt, "", std::nullopt},
        ArgumentsCase{"Version", {"gallowsby", "--version"}, 0, "Gallowsby 1.0.0\n", std::nullopt},
        ArgumentsCase{"Help", {"/usr/games/gallowsby", "-h"}, 0, "Usage: gallowsby [options]", std::nullopt},
        ArgumentsCase{
            "HelpNamesTheFolderOption", {"gallowsby", "--help"}, 0, "--data-folder <DIR>", std::nullopt},
        ArgumentsCase{
            "DataFolder", {"gallowsby", "--data-folder", "/srv/class"}, std::nullopt, "", "/srv/class"},
        ArgumentsCase{
            "DataFolderWithEquals", {"gallowsby", "--data-folder=my games"}, std::nullopt, "", "my games"},
        ArgumentsCase{"DataFolderMissing", {"gallowsby", "--data-folder"}, 2, "data-folder", std::nullopt},
        ArgumentsCase{"DataFolderEmpty", {"gallowsby", "--data-folder="}, 2, "needs a folder", std::nullopt},
        ArgumentsCase{"UnknownOption", {"gallowsby", "--colour"}, 2, "colour", std::nullopt},
        ArgumentsCase{"StrayArgument", {"gallowsby", "words.txt"}, 2, "words.txt", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CommandLineTest, HelpAndVersionAreAnsweredBeforeTheApplication) {
    EXPECT_TRUE(AsksForHelpOrVersion({"gallowsby", "--data-folder", "x", "--version"}));
    EXPECT_TRUE(AsksForHelpOrVersion({"gallowsby", "-h"}));
    EXPECT_FALSE(AsksForHelpOrVersion({"gallowsby", "--data-folder", "x"}));
    EXPECT_FALSE(AsksForHelpOrVersion({"--help"})) << "the first argument is the program's name";
}

} // namespace
} // namespace gallowsby

/*
 * Checks the command-line parser: a table of argument lists against exit code, a piece of the
 * output and the data folder, then the stripping of Qt's own options, the choice of database
 * connection, and the rules for the class report. An exit code of nullopt means the program goes
 * on to run; 0 answers and stops; 2 rejects the arguments.
 */
#include "app/CommandLine.h"
#include "app/ServerStart.h"
#include "support/Doubles.h"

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
    // OutputHolds need only appear somewhere in Output, so a case names just a telling fragment
    // such as the bad option.
    EXPECT_NE(command.Output.find(c.OutputHolds), std::string::npos) << command.Output;
    EXPECT_EQ(command.DataFolder, c.DataFolder);
}

// Each case is named after its Name field by the last lambda, so a failure reports, say,
// DataFolderEmpty rather than a number.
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

// The command line is read before the application object takes Qt's options out: they are taken
// out first, with their values, and nothing else is.
TEST(CommandLineTest, QtsOwnOptionsAreTakenOutBeforeParsing) {
    // Each Qt option goes with its value whether written split (-platform xcb) or joined
    // (-style=fusion); the fourth case shows -platform taken even where it would be the folder's
    // value, and the last that the first element stays though it looks like an option.
    const struct {
        std::vector<std::string> Arguments;
        std::vector<std::string> Kept;
    } cases[] = {
        {{"gallowsby", "-platform", "xcb", "--data-folder", "d"}, {"gallowsby", "--data-folder", "d"}},
        {{"gallowsby", "-style=fusion", "--reverse", "--version"}, {"gallowsby", "--version"}},
        {{"gallowsby", "--display", ":1", "-session", "s1", "--bogus"}, {"gallowsby", "--bogus"}},
        {{"gallowsby", "--data-folder", "-platform"}, {"gallowsby", "--data-folder"}},
        {{"-reverse", "words.txt", "-"}, {"-reverse", "words.txt", "-"}}, // the program's name stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutQtOptions(c.Arguments), c.Kept) << c.Arguments.back();
    // After stripping, a bare program name parses to no exit code, so the program runs.
    EXPECT_EQ(ParseCommandLine(WithoutQtOptions({"gallowsby", "-platform", "offscreen"})).ExitCode, std::nullopt);
}

// Where the stores live: --database, else a folder named on the command line, else the setting, so
// a lab PC whose system-wide setting names the class's server still plays from a folder it is given.
TEST(CommandLineTest, AFolderOnTheCommandLineIsPlayedFromWhateverServerTheSettingsName) {
    // With the setting at classroom: no arguments use it, a data folder gives an empty connection,
    // --database beats the folder, and --setup-classroom leaves the setting in force.
    test::MemorySettings settings;
    settings.SetText(SettingKeys::Database, "classroom");
    struct Where {
        std::vector<std::string> Arguments;
        const char* Connection;
    };
    for (const Where& where : std::vector<Where>{
             {{"gallowsby"}, "classroom"},
             {{"gallowsby", "--data-folder", "/srv/home"}, ""},
             {{"gallowsby", "--data-folder", "/srv/home", "--database", "lab"}, "lab"},
             {{"gallowsby", "--setup-classroom", "pupils"}, "classroom"},
         })
        EXPECT_EQ(DatabaseConnection(ParseCommandLine(where.Arguments), settings), where.Connection)
            << where.Arguments.back();
    // --setup-classroom counts as a file transfer, a lone --database does not, and pairing it with
    // --import-files is rejected.
    EXPECT_TRUE(AsksForFileTransfer(ParseCommandLine({"gallowsby", "--database", "x", "--setup-classroom", "pupils"})));
    EXPECT_FALSE(AsksForFileTransfer(ParseCommandLine({"gallowsby", "--database", "x"})));
    EXPECT_EQ(ParseCommandLine({"gallowsby", "--setup-classroom", "pupils", "--import-files", "d"}).ExitCode, 2);
}

// The class report runs without a display, from the folder or the server the command names, and
// moves no store at the same time.
TEST(CommandLineTest, TheClassReportIsAskedForAlone) {
    test::MemorySettings settings;
    settings.SetText(SettingKeys::Database, "classroom");
    const CommandLine files =
        ParseCommandLine({"gallowsby", "--data-folder", "/srv/3b", "--class-report", "3b.csv"});
    EXPECT_EQ(files.ExitCode, std::nullopt);
    EXPECT_TRUE(AsksForClassReport(files));
    EXPECT_FALSE(AsksForFileTransfer(files));
    EXPECT_EQ(files.ClassReportFile, "3b.csv");
    // A report run from a folder has an empty connection; without a folder the setting's server is
    // used.
    EXPECT_EQ(DatabaseConnection(files, settings), "");
    EXPECT_EQ(DatabaseConnection(ParseCommandLine({"gallowsby", "--class-report", "3b.csv"}), settings),
              "classroom");
    EXPECT_FALSE(AsksForClassReport(ParseCommandLine({"gallowsby"})));
    // An empty report file name and a report combined with --export-files both exit with 2.
    EXPECT_EQ(ParseCommandLine({"gallowsby", "--class-report", ""}).ExitCode, 2);
    EXPECT_EQ(ParseCommandLine({"gallowsby", "--class-report", "a.csv", "--export-files", "d"}).ExitCode, 2);
}

} // namespace
} // namespace gallowsby

/*
 * Checks the administrator's class report window against four players built in SetUp. The fixture
 * wraps the window's model in a fatal QAbstractItemModelTester, then loads and shows the window,
 * and reads rows back through report->Sorted(), so names come out in the order the table shows
 * them. The tests cover the figures shown, sorting by clicked headings as numbers and dates,
 * saving the shown list as CSV through the AskCsvPath hook, refused or failed saves, and reaching
 * the window from the main screen.
 */
#include "ui/stats/frmClassReport.h"
#include "core/store/CallerTags.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "ui/main/frmMain.h"
#include "ui/platform/ClickLabel.h"
#include "ui/stats/ClassReportModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace gallowsby {
namespace {

using Column = ClassReportModel::Column;

class ClassReportTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        UseDataFolder();
        // Completed games, places won, and the day played: as text "10" < "2" < "9" and
        // "11/30/24" < "12/1/23" < "2/1/24"; as numbers and dates the order differs.
        AddPlayer("ann", "ACTIVE", 10, 1, "2/1/24");
        // bob wins both of his games, so his share is 100.0 and he sorts last by share.
        AddPlayer("bob", "RETIRED", 2, 2, "12/1/23");
        AddPlayer("cy", "ACTIVE", 9, 0, "11/30/24");
        AddPlayer("dee", "ACTIVE", -1, 0, nullptr); // no statistics, no game
        report = std::make_unique<frmClassReport>(state, sv);
        tester = std::make_unique<QAbstractItemModelTester>(
            report->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        report->Form_Load();
        report->show();
    }
    // A negative played count adds no statistics record, and a null day adds no game; losses are
    // played minus won, so ann's 10 and 1 give 9.
    void AddPlayer(const std::string& name, const char* status, int played, int won, const char* day) {
        state.PlayerTable[++state.PlayerCount] = {name, "1/1/2023", "", status, "Newbie"};
        if (played >= 0) {
            InitStatsRecord(state, ++state.StatsCount);
            StatsRecord& stats = state.StatsTable[state.StatsCount];
            stats.Player = name;
            stats.GamesCompleted = stats.Sum_PlacesGame = std::to_string(played);
            stats.Win_PlacesGame = std::to_string(won);
            stats.Loss_PlacesGame = std::to_string(played - won);
        }
        if (day) state.GameTable[++state.GameCount] = {day, "Oslo", name, "W"};
    }
    // Clicks a column's heading, as the administrator sorts.
    void ClickHeading(int column) const {
        // The click aims 4 pixels inside the section's left edge and halfway down the header, so
        // it lands on that column and not on a neighbour.
        QHeaderView* header = report->msfClass->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    }
    // Reads names through the sort proxy, which gives the order on screen rather than the stored
    // order.
    QStringList Players() const {
        QStringList names;
        for (int row = 0; row < report->Sorted()->rowCount(); ++row)
            names << report->Sorted()->index(row, Column::Player).data().toString();
        return names;
    }
    QString Shown(const QString& player, int column) const {
        // An absent player gives -1, which makes an invalid index and so an empty string.
        const int row = static_cast<int>(Players().indexOf(player));
        return report->Sorted()->index(row, column).data().toString();
    }
    // The save-file dialog's answer.
    void AnswerPath(std::optional<std::string> path) const {
        // Replaces the file dialog; std::nullopt plays the part of a cancelled dialog.
        report->AskCsvPath = [path] { return path; };
    }
    std::unique_ptr<frmClassReport> report;
    // Members are destroyed in reverse order, so the tester goes before report and never outlives
    // the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ClassReportTest, ListsEveryPlayerWithTheirFigures) {
    EXPECT_EQ(Players(), (QStringList{"ann", "bob", "cy", "dee"}));
    EXPECT_EQ(report->Model()->headerData(Column::ShareWon, Qt::Horizontal).toString(), "Won %");
    EXPECT_EQ(Shown("ann", Column::Completed), "10");
    EXPECT_EQ(Shown("ann", Column::Losses), "9");
    EXPECT_EQ(Shown("ann", Column::ShareWon), "10.0");
    EXPECT_EQ(Shown("ann", Column::Best), "PLACE");
    EXPECT_EQ(Shown("ann", Column::LastPlayed), "2/1/24");
    EXPECT_EQ(Shown("bob", Column::Status), "Retired");
    EXPECT_EQ(Shown("cy", Column::Status), "Active");
    EXPECT_EQ(Shown("dee", Column::ShareWon), "");
    EXPECT_EQ(Shown("dee", Column::LastPlayed), "");
    EXPECT_TRUE(report->lblPlayers->text().startsWith("Players: 4 "));
}

// Ascending is the expected order of names when this column is sorted ascending.
struct SortCase {
    const char* Name;
    int Column;
    QStringList Ascending;
};

class ClassReportSortTest : public ClassReportTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ClassReportSortTest, SortsByTheHeadingClicked) {
    ClickHeading(GetParam().Column);
    QApplication::processEvents();
    QStringList expected = GetParam().Ascending;
    // The view chooses the first click's direction, so the expectation is reversed when the
    // indicator shows descending.
    if (report->msfClass->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Players(), expected);
    ClickHeading(GetParam().Column); // a second click turns the order round
    QApplication::processEvents();
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Players(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ClassReportSortTest,
    ::testing::Values(SortCase{"GamesAsNumbers", Column::Completed, {"dee", "bob", "cy", "ann"}},
                      SortCase{"ShareAsNumbers", Column::ShareWon, {"dee", "cy", "ann", "bob"}},
                      SortCase{"DatesAsDates", Column::LastPlayed, {"dee", "bob", "ann", "cy"}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(ClassReportTest, SavesTheListShownAsCsv) {
    ClickHeading(Column::Completed);
    // Clicks again if the first click sorted ascending, so rows go from most games to fewest.
    if (report->msfClass->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder)
        ClickHeading(Column::Completed); // most games first
    const std::string path = dataHome.File("report.csv");
    AnswerPath(path);
    QTest::mouseClick(report->cmdSaveCsv, Qt::LeftButton);
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The file keeps the shown order, writes statuses in lower case and dates as year-month-day,
    // and leaves dee's share, categories and date empty.
    EXPECT_EQ(
        text.str(),
        "Player,Status,Games completed,Games quit,Wins,Losses,Share won (%),Best category,Worst category,"
        "Last played\r\n"
        "ann,active,10,0,1,9,10.0,PLACE,PLACE,2024-02-01\r\n"
        "cy,active,9,0,0,9,0.0,PLACE,PLACE,2024-11-30\r\n"
        "bob,retired,2,0,2,0,100.0,PLACE,PLACE,2023-12-01\r\n"
        "dee,active,0,0,0,0,,,,\r\n");
    // A single Information message carries the saved path.
    ASSERT_EQ(services.Msg.Calls.size(), 1U);
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Information);
    EXPECT_NE(services.Msg.Calls[0].Text.find(path), std::string::npos);
}

TEST_F(ClassReportTest, ACancelledOrFailedSaveWritesNothing) {
    AnswerPath(std::nullopt);
    report->cmdSaveCsv_Click();
    // A cancelled dialog writes nothing and shows nothing.
    EXPECT_TRUE(services.Msg.Calls.empty());
    // A file below a file: the save says why, and no success follows.
    test::WriteBytes(dataHome.File("plain"), "x");
    AnswerPath(dataHome.File("plain") + "/report.csv");
    report->cmdSaveCsv_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1U);
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Critical);
    EXPECT_EQ(services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    // The game's own files are never written over, through a link or "..".
    test::WriteBytes(state.GameFile, "1/1/26;ox;ann;W\r\n");
    std::filesystem::create_symlink(state.GameFile, dataHome.File("link.csv"));
    // The game file itself, a link to it, and a path that climbs out of words with .. are each
    // refused with an Exclamation message; one Critical plus these three makes four.
    for (const std::string& path :
         {state.GameFile, dataHome.File("link.csv"), AppFolder() + "words/../player1.ini"}) {
        AnswerPath(path);
        report->cmdSaveCsv_Click();
        EXPECT_EQ(services.Msg.Calls.back().Icon, MsgIcon::Exclamation) << path;
    }
    EXPECT_EQ(services.Msg.Calls.size(), 4U);
    std::ifstream games(state.GameFile, std::ios::binary);
    std::stringstream text;
    text << games.rdbuf();
    EXPECT_EQ(text.str(), "1/1/26;ox;ann;W\r\n");
}

// The administrator reaches the window from the frame the access word reveals.
TEST_F(ClassReportTest, OpensFromTheAdministratorsFrame) {
    // Drops the fixture's window so that the only report is the one opened from the main screen.
    report.reset();
    state.CallerTag = CallerTags::frmMain;
    frmMain* screen = navigator.ShowMain();
    screen->txtTesting->setText("brindle");
    ASSERT_TRUE(screen->lblClass->isVisibleTo(screen));
    int rows = -1;
    // The report opens modally and the click blocks until it closes, so a zero timer runs inside
    // that loop to count the rows and close the window; rows stays -1 if no report opened.
    QTimer::singleShot(0, screen, [&rows] {
        auto* opened = dynamic_cast<frmClassReport*>(QApplication::activeModalWidget());
        ASSERT_NE(opened, nullptr);
        rows = opened->Model()->rowCount();
        opened->cmdClose->click();
    });
    QTest::mouseClick(screen->lblClass, Qt::LeftButton);
    EXPECT_EQ(rows, 4);
}

} // namespace
} // namespace gallowsby

// What the four stores promise, whichever home they have: the data folder's files or a classroom's
// server (the teacher's connection, on the tests' private PostgreSQL). Each case runs on both; its
// name ends with the home.
#include "FullSize.h"
#include "support/Doubles.h"
#include "support/PrivateServer.h"
#include "support/TempDir.h"

#include "core/main/WordImport.h"
#include "core/roster/RosterRules.h"
#include "core/server/ServerStore.h"
#include "core/stats/ClassReport.h"
#include "core/store/Stores.h"
#include "core/tools/RecordGrid.h"
#include "core/words/WordList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace gallowsby {
namespace {

using test::TestServices;

// A home of the four stores and what a test does to it from outside.
class Home {
public:
    // Homes are made and held through std::unique_ptr<Home>, so the virtual destructor lets Files
    // and Server release their folder or their stores.
    virtual ~Home() = default;
    // A computer of this home: the state wired to it, not read yet.
    virtual void Wire(AppState& state) = 0;
    // The start's read of the four stores.
    virtual bool Load(AppState& state, Services& services) = 0;
    // The home itself, as a copy reads or fills it.
    virtual StoreHome& Own() = 0;
    // Saves of the games fail as this home fails, until Mend.
    virtual void Break(const AppState& state) = 0;
    // Undoes Break, so that a later Open reads the store again; the tests call it before they read
    // what a failed save left.
    virtual void Mend(const AppState& state) = 0;
};

// Keeps the four stores as files in a temporary folder that lives as long as this object; every
// computer wired to it uses that same folder.
class Files final : public Home {
public:
    void Wire(AppState& state) override { InitSettings(state, dir_.Folder()); }
    StoreHome& Own() override { return *own_; }
    bool Load(AppState& state, Services& services) override {
        // The && reads the stores in this order and stops at the first one that fails, so Load is
        // true only when all four were read.
        return LoadStoreFile(state, services, StoreKind::Players) && LoadStoreFile(state, services, StoreKind::Stats) && LoadStoreFile(state, services, StoreKind::Words) &&
               LoadStoreFile(state, services, StoreKind::Games);
    }
    // A folder where the game file is replaced: no write there succeeds, not even root's.
    void Break(const AppState& state) override {
        // The error code keeps rename from throwing when the game file cannot be moved; the
        // directory created next still takes its path.
        std::error_code none;
        std::filesystem::rename(state.GameFile, state.GameFile + ".aside", none);
        // With a directory at the game file's path, a save that writes that file must fail,
        // whichever user runs the tests.
        std::filesystem::create_directories(state.GameFile);
    }
    void Mend(const AppState& state) override {
        // remove_all takes away the directory Break made, with anything in it, before the kept
        // file is moved back, so the next read sees the last good save.
        std::filesystem::remove_all(state.GameFile);
        std::error_code none;
        std::filesystem::rename(state.GameFile + ".aside", state.GameFile, none);
    }

private:
    test::TempDir dir_;
    std::unique_ptr<StoreHome> own_ = FolderHome(dir_.Folder());
};

// Keeps the stores in the test server's database; every Wire makes a new ServerStore on the same
// connection string, as another computer would.
class Server final : public Home {
public:
    void Wire(AppState& state) override {
        stores_.push_back(std::make_unique<ServerStore>(db_));
        // The state keeps a reference to the store, so stores_ must own it; the unique_ptr keeps
        // its address fixed when the vector grows.
        state.SetHome(*stores_.back());
    }
    StoreHome& Own() override {
        // A copy may use this home before any computer was wired to it, so the first call makes a
        // store of its own; later calls return that same first store.
        if (stores_.empty()) stores_.push_back(std::make_unique<ServerStore>(db_));
        return *stores_.front();
    }
    // Reads through the store that Wire set as the state's home, so Wire must come first.
    bool Load(AppState& state, Services& services) override { return state.Home().Load(state, services); }
    // The database takes no connection, and the open ones are ended.
    void Break(const AppState&) override {
        // Closing the database to new connections alone would leave the open ones working, so the
        // next statement ends them; count() makes the SELECT return a single row.
        Admin("ALTER DATABASE " + Name() + " ALLOW_CONNECTIONS false");
        Admin("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = '" + Name() + "'");
    }
    // Only allows connections again; the connections Break ended are not reopened here.
    void Mend(const AppState&) override { Admin("ALTER DATABASE " + Name() + " ALLOW_CONNECTIONS true"); }

private:
    // Takes the text between "dbname=" (7 characters) and " user=": "host=h dbname=t7 user=u"
    // gives "t7". It relies on dbname coming before user in the string.
    std::string Name() const { return db_.substr(db_.find("dbname=") + 7, db_.find(" user=") - db_.find("dbname=") - 7); }
    void Admin(const std::string& sql) const { test::PrivateServer::Get().Admin(sql); }

    // Each Server home asks the shared private server for its own database, so the cases see none
    // of one another's data.
    std::string db_ = test::PrivateServer::Get().NewDatabase();
    std::vector<std::unique_ptr<ServerStore>> stores_;
};

// Pairs a printable name with a factory, since every case needs a fresh home of its kind and the
// copy case needs a second one.
struct HomeKind {
    const char* Name;
    std::function<std::unique_ptr<Home>()> Make;
};

// Lets gtest print the parameter by its name instead of its bytes.
void PrintTo(const HomeKind& kind, std::ostream* out) {
    *out << kind.Name;
}

class StoreContract : public ::testing::TestWithParam<HomeKind> {
protected:
    // A computer of the home, its stores read.
    struct Computer {
        TestServices services;
        AppState state;
    };
    // A helper that returns a value cannot use ASSERT_*, so a failed load is recorded with EXPECT
    // and the computer is still returned.
    std::unique_ptr<Computer> Open() {
        auto computer = std::make_unique<Computer>();
        home->Wire(computer->state);
        EXPECT_TRUE(home->Load(computer->state, computer->services.Bundle));
        return computer;
    }
    // Built from the parameter when the fixture is made, so each case starts with a home of its
    // own.
    std::unique_ptr<Home> home = GetParam().Make();
};

TEST_P(StoreContract, FullSizeStoresComeBackAsTheyWereSaved) {
    auto first = Open();
    bench::FillFullSize(first->state);
    // Marking all four as changed makes SaveChangedStores write every store, not only the ones
    // edited.
    first->state.Unsaved = {true, true, true, true};
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));
    // No message call means the save ran without asking the user anything.
    EXPECT_TRUE(first->services.Msg.Calls.empty());
    EXPECT_FALSE(first->state.Unsaved.Any());

    const auto second = Open();
    const AppState& a = first->state;
    const AppState& b = second->state;
    ASSERT_EQ(b.PlayerCount, a.PlayerCount);
    ASSERT_EQ(b.StatsCount, a.StatsCount);
    ASSERT_EQ(b.WordCount, a.WordCount);
    ASSERT_EQ(b.GameCount, a.GameCount);
    // Tables are indexed from 1 to their count, so index 0 is left out; every field of each record
    // is compared through FieldCount and FieldOf, and the first difference gives false.
    auto same = [](const auto& x, const auto& y, auto count) {
        for (std::int64_t i = 1; i <= count; ++i)
            for (int j = 0; j < FieldCount<std::decay_t<decltype(x[i])>>; ++j)
                if (FieldOf(x[i], j) != FieldOf(y[i], j)) return false;
        return true;
    };
    EXPECT_TRUE(same(a.PlayerTable, b.PlayerTable, a.PlayerCount));
    EXPECT_TRUE(same(a.StatsTable, b.StatsTable, a.StatsCount));
    EXPECT_TRUE(same(a.WordTable, b.WordTable, a.WordCount));
    EXPECT_TRUE(same(a.GameTable, b.GameTable, a.GameCount));
}

TEST_P(StoreContract, AChangeIsFlaggedUntilItIsSavedAndThenEveryComputerReadsIt) {
    auto first = Open();
    AppendWord(first->state, "ZEBU", "THING");
    EXPECT_TRUE(first->state.Unsaved.Words);
    // Adding a word flags only the word store, so a save need not write the others.
    EXPECT_FALSE(first->state.Unsaved.Players || first->state.Unsaved.Stats || first->state.Unsaved.Games);
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));
    EXPECT_FALSE(first->state.Unsaved.Any());
    const auto second = Open();
    ASSERT_EQ(second->state.WordCount, 1);
    EXPECT_EQ(second->state.WordTable[1].Word, "ZEBU");
    EXPECT_FALSE(second->state.Unsaved.Any());
}

TEST_P(StoreContract, AFailedSaveSaysSoKeepsTheChangeAndLeavesTheStoreAsItWas) {
    auto first = Open();
    first->state.GameTable[1] = {"1/2/26", "OX", "ann", "W"};
    first->state.GameCount = 1;
    first->state.Unsaved.Games = true;
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));

    home->Break(first->state);
    first->state.GameTable[2] = {"1/2/26", "CAT", "ann", "quit"};
    first->state.GameCount = 2;
    first->state.Unsaved.Games = true;
    // The scripted Cancel ends the Retry/Cancel prompt after one round, so the save gives up
    // instead of retrying.
    first->services.Msg.Answers = {MsgAnswer::Cancel};
    SaveChangedStores(first->state, first->services.Bundle);
    ASSERT_EQ(first->services.Msg.Calls.size(), 1u);
    EXPECT_EQ(first->services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    EXPECT_TRUE(first->state.Unsaved.Games) << "Cancel keeps the change for the next save";
    home->Mend(first->state);
    // A new computer after Mend still reads the single game of the first save, so the failed save
    // wrote no part of the second.
    EXPECT_EQ(Open()->state.GameCount, 1) << "nothing half written";

    // The change kept by Cancel is written by the next plain save once the home works again.
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));
    EXPECT_FALSE(first->state.Unsaved.Any());
    EXPECT_EQ(Open()->state.GameCount, 2);
}

TEST_P(StoreContract, ALoadedWordListReplacesTheList) {
    auto first = Open();
    AppendWord(first->state, "ZEBU", "THING");
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));
    test::TempDir lists;
    {
        // Binary mode writes the line ends as \n with no conversion.
        std::ofstream list(lists.File("new.txt"), std::ios::binary);
        // Replaced means ZEBU is gone, so the count is 3 and not 4, and café comes back with é as
        // the single byte 0xE9.
        list << "oslo;PLACE\nmoon;PLACE\ncafé;THING\n";
    }
    // The test dialog returns this path as the chosen file.
    first->services.FileDialog.NextPath = lists.File("new.txt");
    EXPECT_EQ(ImportWordFile(first->state, first->services.Bundle), ImportOutcome::Replaced);
    const auto second = Open();
    ASSERT_EQ(second->state.WordCount, 3);
    EXPECT_EQ(second->state.WordTable[1].Word, "oslo");
    EXPECT_EQ(second->state.WordTable[3].Word, "caf\xE9");
}

TEST_P(StoreContract, TheRecordToolsSaveKeepsItsEdit) {
    auto first = Open();
    AddPlayer(first->state, "ann", "owls", "1/2/2026");
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));
    first->state.PlayerTable[1].Experience = "Veteran";
    first->state.Unsaved.Players = true;
    // SaveTable writes the player table the record tool edited and clears the flag.
    EXPECT_TRUE(SaveTable(first->state, first->services.Bundle, RecordKind::Player));
    EXPECT_FALSE(first->state.Unsaved.Any());
    EXPECT_EQ(Open()->state.PlayerTable[1].Experience, "Veteran");
}

TEST_P(StoreContract, ACopyIntoAnEmptyHomeHoldsWhatTheFirstHeld) {
    auto first = Open();
    AddPlayer(first->state, "ann", "owls", "1/2/2026");
    AppendWord(first->state, "ZEBU", "THING");
    first->state.GameTable[1] = {"1/2/26", "ZEBU", "ann", "W"};
    first->state.GameCount = 1;
    first->state.Unsaved.Games = true;
    ASSERT_TRUE(SaveChangedStores(first->state, first->services.Bundle));

    // A second, empty home of the same kind is the copy's target.
    const std::unique_ptr<Home> target = GetParam().Make();
    AppState copied;
    // For a Server target, Own makes its store without any Wire.
    ASSERT_TRUE(CopyStores(home->Own(), target->Own(), copied, first->services.Bundle));
    EXPECT_TRUE(first->services.Msg.Calls.empty());

    // Built by hand because Open wires the fixture's home, not the target.
    Computer reader;
    target->Wire(reader.state);
    ASSERT_TRUE(target->Load(reader.state, reader.services.Bundle));
    ASSERT_EQ(reader.state.PlayerCount, 1);
    EXPECT_EQ(reader.state.PlayerTable[1].Name, "ann");
    // The password must equal what the first computer stored, whatever form AddPlayer gave it, so
    // the copy carries it unchanged.
    EXPECT_EQ(reader.state.PlayerTable[1].Password, first->state.PlayerTable[1].Password);
    ASSERT_EQ(reader.state.WordCount, 1);
    EXPECT_EQ(reader.state.WordTable[1].Word, "ZEBU");
    ASSERT_EQ(reader.state.GameCount, 1);
    EXPECT_EQ(reader.state.GameTable[1].WinLoss, "W");
}

// The class report reads the tables that either home fills: a second computer's report is the
// first one's, dates written with another separator included.
TEST_P(StoreContract, TheClassReportIsTheSameOnEveryComputer) {
    auto first = Open();
    AppState& state = first->state;
    // Three players: one with ë as byte 0xEB and one whose name starts with '-'; only the first
    // two get stats records.
    for (const char* name : {"ann", "Zo\xEB", "-bob"})
        AddPlayer(state, name, std::string(name) + "pass", "1/2/2026");
    state.PlayerTable[2].Status = "RETIRED";
    for (const char* name : {"ann", "Zo\xEB"}) {
        InitStatsRecord(state, ++state.StatsCount);
        state.StatsTable[state.StatsCount].Player = name;
    }
    StatsRecord& ann = state.StatsTable[1];
    ann.GamesCompleted = ann.Sum_PlacesGame = "3";
    ann.Win_PlacesGame = "2";
    ann.Loss_PlacesGame = "1";
    ann.GamesCancelled = "1";
    StatsRecord& zoe = state.StatsTable[2];
    zoe.GamesCompleted = zoe.Sum_SportsGame = zoe.Loss_SportsGame = "1";
    // ann's dates mix '/' and '.' separators; her latest is 3.9.26, read month first, so the
    // report gives 2026-03-09.
    const char* games[][3] = {{"1/5/26", "ann", "W"}, {"3.9.26", "ann", "L"}, {"2/1/26", "ann", "W"},
                              {"2/2/26", "ann", "quit"}, {"12/31/25", "Zo\xEB", "L"}};
    for (const auto& game : games)
        state.GameTable[++state.GameCount] = {game[0], "OX", game[1], game[2]};
    state.Unsaved = {true, true, true, true};
    ASSERT_TRUE(SaveChangedStores(state, first->services.Bundle));

    // In the expected rows ann has 2 wins of 3, 66.7 percent, and 1 quit from GamesCancelled; Zoë
    // is written in UTF-8 as C3 AB; a name starting with '-' gets a leading apostrophe and quotes;
    // bob, without stats, has zeros and empty fields. Rows end with CRLF, except the last.
    const std::string report = ClassReportCsv(ClassReport(Open()->state));
    EXPECT_EQ(report, ClassReportCsv(ClassReport(state)));
    EXPECT_EQ(report, "Player,Status,Games completed,Games quit,Wins,Losses,Share won (%),Best category,"
                      "Worst category,Last played\r\n"
                      "ann,active,3,1,2,1,66.7,PLACE,PLACE,2026-03-09\r\n"
                      "Zo\xC3\xAB,retired,1,0,0,1,0.0,SPORTS,SPORTS,2025-12-31\r\n"
                      "\"'-bob\",active,0,0,0,0,,,,");
}

// The name generator makes each case's name end in Files or Server.
INSTANTIATE_TEST_SUITE_P(Homes, StoreContract,
                         ::testing::Values(HomeKind{"Files", [] { return std::make_unique<Files>(); }},
                                           HomeKind{"Server", [] { return std::make_unique<Server>(); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace gallowsby

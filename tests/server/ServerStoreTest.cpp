// The server store against a real PostgreSQL 15 of the test's own (tests/support/private_postgres.sh).
#include "Computer.h"
#include "HeadlessPlay.h"
#include "support/Doubles.h"
#include "support/PrivateServer.h"
#include "support/TempDir.h"

#include "FullSize.h"
#include "core/main/WordImport.h"
#include "core/store/FileTransfer.h"
#include "core/store/StoreTable.h"
#include "core/server/ServerStore.h"
#include "core/store/Stores.h"
#include "core/tools/RecordGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace gallowsby {
namespace {

using test::PrivateServer;
using test::TestServices;
using ::testing::HasSubstr;

using test::Computer;
using test::DatabaseName;

// Runs as the administrator in the database named by the connection string, on the shared server.
std::string Query(const std::string& connection, const std::string& sql) {
    return PrivateServer::Get().Admin(sql, DatabaseName(connection));
}

// A database holding a few words and one player, as a class starts.
std::string ClassDatabase() {
    // Opens a new database with a first copy, which creates the tables, then adds eight words one
    // save at a time and the teacher last; the connection string is returned.
    const std::string db = PrivateServer::Get().NewDatabase();
    Computer first(db);
    for (const char* word : {"OX", "CAT", "DOG", "EMU", "YAK", "GNU", "ELK", "APE"})
        EXPECT_TRUE(test::AddWord(first.state, first.services.Bundle, word, "THING"));
    EXPECT_TRUE(test::JoinRoster(first.state, first.services, "teacher", "chalk"));
    return db;
}

TEST(ServerStore, FullSizeStoresGoToTheServerAndBackByteForByte) {
    const std::string db = PrivateServer::Get().NewDatabase();
    // Files are written into one folder and exported into the other, so the comparison is between
    // two sets of files.
    test::TempDir from, to;
    TestServices services;
    {
        AppState full;
        InitSettings(full, from.Folder());
        // The full-size stores are filled in memory and saved to files in the first folder.
        bench::FillFullSize(full);
        ASSERT_TRUE(SaveStoreFile(full, services.Bundle, StoreKind::Players) && SaveStoreFile(full, services.Bundle, StoreKind::Stats) &&
                    SaveStoreFile(full, services.Bundle, StoreKind::Words) && SaveStoreFile(full, services.Bundle, StoreKind::Games));
    }
    {
        ServerStore server(db);
        // Imports the files into the empty database; the summary counts 999 players.
        const auto imported = ImportFolder(server, from.Folder(), services.Bundle);
        ASSERT_TRUE(imported);
        EXPECT_THAT(*imported, HasSubstr("999 players"));
        // An import goes into an empty database only.
        EXPECT_THROW(ImportFolder(server, from.Folder(), services.Bundle), ServerFault);
    }
    // A second store reads from the server, so the export comes from the database and not from the
    // first store's memory.
    ServerStore other(db);
    ASSERT_TRUE(ExportFolder(other, to.Folder(), services.Bundle));
    for (const char* file : {"player1.ini", "stats1.ini", "words/words.txt", "game.ini"}) {
        const std::string before = test::ReadBytes(from.File(file));
        // More than 1000 bytes, so a missing or empty export cannot pass as equal.
        EXPECT_GT(before.size(), 1000u) << file;
        EXPECT_TRUE(before == test::ReadBytes(to.File(file))) << file << " differs after the round trip";
    }
    EXPECT_TRUE(services.Msg.Calls.empty());
}

// The store table's columns are the server's, in the records' field order and of the types its
// fields ask for: a column added to one and not the other would drop or shift a field.
TEST(ServerStore, TheStoreTableDescribesTheServersColumns) {
    const std::string db = PrivateServer::Get().NewDatabase();
    // Opening the store creates its tables in the new database.
    const ServerStore made(db);
    for (const StoreEntry& store : StoreTable) {
        std::string expected;
        for (const StoreColumn& column : store.Columns) {
            // Counter fields map to bigint, Text to text, and any other type to date.
            const char* type = column.Type == FieldType::Counter ? "bigint"
                               : column.Type == FieldType::Text  ? "text"
                                                                 : "date";
            // Joined as name:type with commas, for example "a:text,b:bigint" for two columns.
            expected += (expected.empty() ? "" : ",") + std::string(column.Name) + ":" + type;
        }
        // The server's own columns in ordinal order, without id, read the same way for comparison.
        EXPECT_EQ(Query(db, "SELECT string_agg(column_name || ':' || data_type, ',' ORDER BY ordinal_position) "
                            "FROM information_schema.columns WHERE table_schema = current_schema() "
                            "AND table_name = '" + std::string(store.ServerTable) + "' AND column_name <> 'id'"),
                  expected);
    }
}

TEST(ServerStore, GamesFromTwoComputersAddUpAndAreRecordedOnce) {
    const std::string db = ClassDatabase();
    // Both copies read the roster and the words before either one has played.
    Computer a(db), b(db);
    for (Computer* c : {&a, &b}) {
        RefreshStores(c->state);
        ASSERT_EQ(Login(c->state, "teacher", "chalk"), LoginResult::Found);
    }
    // Both read the roster before either played: each adds its own games to what the server holds.
    const auto wonA = test::PlayGame(a.state, a.services.Bundle, Outcomes::Won);
    const auto lostB = test::PlayGame(b.state, b.services.Bundle, Outcomes::Lost);
    const auto quitB = test::PlayGame(b.state, b.services.Bundle, Outcomes::Quit);
    const auto quitA = test::PlayGame(a.state, a.services.Bundle, Outcomes::Quit);
    for (const auto& game : {wonA, lostB, quitB, quitA})
        ASSERT_TRUE(game && game->Saved);

    EXPECT_EQ(Query(db, "SELECT count(*) FROM games"), "4");
    // One statistics row: both copies' games went to the teacher's single record.
    EXPECT_EQ(Query(db, "SELECT count(*) FROM stats"), "1");
    // All words are THING, so a win and a loss give win_things and loss_things 1 each, sum_things
    // 2 for the two completed games, and 2 cancelled for the quits.
    EXPECT_EQ(Query(db, "SELECT games_completed || '/' || games_cancelled || '/' || win_things || '/' || "
                        "loss_things || '/' || sum_things FROM stats"),
              "2/2/1/1/2");
    // Right guesses add up the win and the loss only, since a quit counts none.
    EXPECT_EQ(Query(db, "SELECT right_guesses FROM stats"), std::to_string(wonA->Right + lostB->Right));
    // A word played on one computer is not offered on the other.
    RefreshStores(a.state);
    EXPECT_EQ(a.state.GameCount, 4);
    // Four distinct words: each PlayGame reads the server first, so a word played on one copy is
    // not offered on the other.
    const std::set<std::string> played{wonA->Word, lostB->Word, quitB->Word, quitA->Word};
    EXPECT_EQ(played.size(), 4u);
}

struct RosterRace {
    // Names the case in the test output.
    const char* Case;
    // The name and password the second copy tries to add.
    const char* NameB;
    const char* PasswordB;
    // The phrase its refusal message must contain.
    const char* Refusal;
};

void PrintTo(const RosterRace& race, std::ostream* out) {
    *out << race.Case;
}

class RosterRaceTest : public ::testing::TestWithParam<RosterRace> {};

TEST_P(RosterRaceTest, TwoComputersAddingAtOnceGiveOnePlayerAndOneRefusal) {
    const RosterRace& race = GetParam();
    const std::string db = ClassDatabase();
    Computer a(db), b(db);
    // Both pass their own checks against the roster they read; the server decides.
    ASSERT_FALSE(CheckNewPlayer(a.state, "ann", "owls", "owls"));
    // b finds the name free (a name ending in spaces breaks the name filter besides, which a client
    // of its own would skip: the server's rule is what holds).
    const auto checkedB = CheckNewPlayer(b.state, race.NameB, race.PasswordB, race.PasswordB);
    // The second copy may fail its check for another reason, the trailing spaces, but never
    // because the name is used, since ann has not been saved yet.
    ASSERT_TRUE(!checkedB || checkedB->Message.find("already been used") == std::string::npos);
    AddPlayer(a.state, "ann", "owls", "1/2/2026");
    AddPlayer(b.state, race.NameB, race.PasswordB, "1/2/2026");
    // The first copy saves first, so the second copy's add meets ann already on the server.
    ASSERT_TRUE(SaveChangedStores(a.state, a.services.Bundle));
    // The save returns true even though it was refused: the refusal comes as a message and a
    // reread, not as a false.
    ASSERT_TRUE(SaveChangedStores(b.state, b.services.Bundle));

    EXPECT_TRUE(a.services.Msg.Calls.empty());
    ASSERT_EQ(b.services.Msg.Calls.size(), 1u);
    EXPECT_THAT(b.services.Msg.Calls[0].Text, HasSubstr(race.Refusal));
    EXPECT_EQ(Query(db, "SELECT string_agg(name, ',' ORDER BY id) FROM players"), "teacher,ann");
    // The refused computer's roster is the server's again, nothing left to send.
    EXPECT_FALSE(b.state.Unsaved.Any());
    // After the reread the refused copy holds the server's roster, ann second, and its own player
    // is gone.
    EXPECT_EQ(b.state.PlayerCount, 2);
    EXPECT_EQ(b.state.PlayerTable[2].Name, "ann");
}

// The same name, the same name with trailing spaces, and the same password: each refused by the
// server.
INSTANTIATE_TEST_SUITE_P(Rules, RosterRaceTest,
                         ::testing::Values(RosterRace{"SameName", "ann", "elms", "a player named ann"},
                                           RosterRace{"SameNameWithSpaces", "ann  ", "elms",
                                                      "a player named"},
                                           RosterRace{"SamePassword", "bob", "owls", "that password"}),
                         [](const auto& info) { return std::string(info.param.Case); });

TEST(ServerStore, TheRosterBoundHoldsAcrossComputers) {
    const std::string db = PrivateServer::Get().NewDatabase();
    {
        // The owner's store imports 998 players straight into the empty database.
        ServerStore server(db);
        AppState roster;
        // Appended, not "p" + std::to_string(i): GCC 12 warns about that at -O3 (a false -Wrestrict).
        auto numbered = [](const char* prefix, int i) {
            std::string text = prefix;
            text += std::to_string(i);
            return text;
        };
        for (int i = 1; i <= 998; ++i)
            roster.PlayerTable[i] = {numbered("p", i), "1/1/2026", numbered("pw", i), "ACTIVE", "Newbie"};
        roster.PlayerCount = 998;
        server.Import(roster);
    }
    Computer a(db), b(db);
    // Each copy adds one player: the first makes 999 and the second would make 1000.
    AddPlayer(a.state, "last", "x1", "1/2/2026");
    AddPlayer(b.state, "later", "x2", "1/2/2026");
    SaveChangedStores(a.state, a.services.Bundle);
    SaveChangedStores(b.state, b.services.Bundle);
    // The first save is taken and the second is refused, so the server holds 999 players.
    EXPECT_EQ(Query(db, "SELECT count(*) FROM players"), "999");
    ASSERT_EQ(b.services.Msg.Calls.size(), 1u);
    EXPECT_THAT(b.services.Msg.Calls[0].Text, HasSubstr("roster is full"));
}

TEST(ServerStore, WordEditsFromTwoComputersBothArrive) {
    const std::string db = ClassDatabase();
    Computer a(db), b(db);
    // Removed on the first copy and sent at once.
    RemoveWordAt(a.state, 2); // CAT
    SaveChangedStores(a.state, a.services.Bundle);
    // The second copy still holds CAT in its own list, yet its add brings CAT back to neither the
    // server nor the list.
    EXPECT_TRUE(test::AddWord(b.state, b.services.Bundle, "BEE", "THING"));
    EXPECT_EQ(Query(db, "SELECT string_agg(word, ',' ORDER BY id) FROM words"),
              "OX,DOG,EMU,YAK,GNU,ELK,APE,BEE");
    // After a reread both copies hold the same eight words, with BEE last.
    for (Computer* c : {&a, &b}) {
        RefreshStores(c->state);
        EXPECT_EQ(c->state.WordCount, 8);
        EXPECT_EQ(c->state.WordTable[8].Word, "BEE");
    }
}

TEST(ServerStore, ALoadedWordListReplacesTheServersAndACancelledOneLeavesIt) {
    const std::string db = ClassDatabase();
    Computer a(db), b(db);
    test::TempDir here;
    // The settings use a temporary folder, and the home is set back to the server store
    // afterwards.
    InitSettings(a.state, here.Folder());
    a.state.SetHome(a.store);

    // No path was queued, so the dialog is cancelled and the copy rereads the server's list.
    EXPECT_EQ(ImportWordFile(a.state, a.services.Bundle), ImportOutcome::Reloaded); // the dialog cancelled
    EXPECT_EQ(a.state.WordCount,
              8); // still the server's list, not this computer's own file or the starter list

    // A two-word file in the word file format, with lower-case words.
    std::ofstream(here.File("list.txt"), std::ios::binary) << "owl;THING\r\nrome;PLACE\r\n";
    a.services.FileDialog.NextPath = here.File("list.txt");
    // The file replaces the server's whole list, with the words kept as the file gives them.
    EXPECT_EQ(ImportWordFile(a.state, a.services.Bundle), ImportOutcome::Replaced);
    EXPECT_EQ(Query(db, "SELECT string_agg(word || ';' || category, ',' ORDER BY id) FROM words"),
              "owl;THING,rome;PLACE");
    EXPECT_FALSE(std::filesystem::exists(a.state.WordFile)); // the server's list, not a file
    RefreshStores(b.state);
    // The other copy sees the new list after it reads the server.
    EXPECT_EQ(b.state.WordCount, 2);
    EXPECT_EQ(b.state.WordTable[2].Word, "rome");
}

TEST(ServerStore, TheRecordLayoutToolSavesItsTableToTheServer) {
    const std::string db = ClassDatabase();
    Computer a(db);
    // The experience edit and its unsaved mark, as the layout tool leaves them.
    a.state.PlayerTable[1].Experience = "Expert";
    a.state.Unsaved.Players = true;
    // The save succeeds and clears the mark, and the server holds the edited value.
    EXPECT_TRUE(SaveTable(a.state, a.services.Bundle, RecordKind::Player));
    EXPECT_FALSE(a.state.Unsaved.Any());
    EXPECT_EQ(Query(db, "SELECT experience FROM players"), "Expert");
}

TEST(ServerStore, APlayerMadeOnOneComputerLogsInOnAnother) {
    const std::string db = ClassDatabase();
    Computer a(db), b(db);
    ASSERT_TRUE(test::JoinRoster(a.state, a.services, "zoe", "fern"));
    EXPECT_EQ(Login(b.state, "zoe", "fern"), LoginResult::NotFound); // not read yet
    RefreshStores(b.state);
    EXPECT_EQ(Login(b.state, "zoe", "fern"), LoginResult::Found);
}

struct LostCase {
    const char* Case;
    MsgAnswer Answer;
    const char* GamesAfter;
};

void PrintTo(const LostCase& lost, std::ostream* out) {
    *out << lost.Case;
}

class LostConnectionTest : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostConnectionTest, ASaveOnALostConnectionSaysSoAndWritesNothingHalf) {
    const std::string db = ClassDatabase();
    Computer a(db);
    ASSERT_EQ(Login(a.state, "teacher", "chalk"), LoginResult::Found);
    // One answer is queued for the message the failed save will show.
    a.services.Msg.Answers = {GetParam().Answer};
    GameRound round;
    round.Start(a.state.WordTable[1].Word, 1, LayOutWord(a.state.WordTable[1].Word));
    RefreshScorePanel(a.state, 1, NumberStyle{}); // the player's first statistics record
    // OX is the first word ClassDatabase added, so typing O and X wins the round.
    for (const char c : std::string("OX"))
        round.KeyPress(c);
    ASSERT_EQ(round.Status(), RoundStatus::Won);
    // The server ends the connection while the game is played.
    Query(
        db,
        "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE application_name = 'gallowsby' "
        "AND datname = current_database() AND pid <> pg_backend_pid()"); // other tests share the server
    RecordFinishedGame(a.state, round, "1/2/26");
    // The save meets the dead connection and shows the Retry/Cancel message.
    SaveChangedStores(a.state, a.services.Bundle);
    ASSERT_GE(a.services.Msg.Calls.size(), 1u);
    EXPECT_EQ(a.services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    EXPECT_THAT(a.services.Msg.Calls[0].Text, HasSubstr("Unable to save to database \"" + DatabaseName(db)));
    // Retry connects again and commits, giving one game; Cancel writes nothing, giving none.
    EXPECT_EQ(Query(db, "SELECT count(*) FROM games"), GetParam().GamesAfter);
    // The statistics went with the game or not at all.
    EXPECT_EQ(Query(db, "SELECT coalesce(max(games_completed), '0') FROM stats"), GetParam().GamesAfter);
    // Only Cancel leaves the changes unsaved for a later save.
    EXPECT_EQ(a.state.Unsaved.Any(), GetParam().Answer == MsgAnswer::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Answers, LostConnectionTest,
                         ::testing::Values(LostCase{"Retry", MsgAnswer::Retry, "1"},
                                           LostCase{"Cancel", MsgAnswer::Cancel, "0"}),
                         [](const auto& info) { return std::string(info.param.Case); });

TEST(ServerStore, ALayoutNewerThanThisProgramIsRefused) {
    const std::string db = ClassDatabase();
    // Records a layout version one above the one this program knows.
    Query(db, "INSERT INTO schema_version VALUES (" + std::to_string(ServerSchemaVersion + 1) + ")");
    try {
        ServerStore store(db);
        FAIL() << "a newer layout was opened";
    } catch (const ServerFault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("newer than this Gallowsby knows"));
        EXPECT_THAT(fault.what(), HasSubstr(DatabaseName(db)));
    }
    // The refused open changed nothing; the teacher is still the only player.
    EXPECT_EQ(Query(db, "SELECT count(*) FROM players"), "1");
}

struct FaultCase {
    const char* Case;
    // The connection string the store is given.
    std::string Connection;
    // Pieces the fault's message must contain.
    std::vector<std::string> Says;
    // Text the message must not contain; empty means no such check.
    std::string NeverSays;
};

TEST(ServerStore, AServerThatCannotBeUsedSaysWhichAndWhy) {
    // The folder of the shared server, used as the socket directory.
    const std::string folder = PrivateServer::Get().Folder();
    // A missing socket folder, a missing database, a bare word read as a service name, and a
    // password written into the setting, which must not be echoed back and whose message points to
    // .pgpass.
    const std::vector<FaultCase> cases{
        {"NoSuchSocket",
         "host=/nonexistent-gallowsby dbname=class",
         {"/nonexistent-gallowsby", "\"class\"", "No such file"},
         ""},
        {"NoSuchDatabase",
         "host=" + folder + " dbname=nowhere user=gallowsby",
         {"\"nowhere\"", "does not exist"},
         ""},
        {"NoSuchService", "lab-room-7", {"lab-room-7"}, ""},
        {"PasswordInSetting", "host=" + folder + " dbname=postgres password=hunter2", {".pgpass"}, "hunter2"},
    };
    for (const FaultCase& c : cases) {
        try {
            // Every case has to throw; reaching the next statement means it connected.
            ServerStore store(c.Connection);
            ADD_FAILURE() << c.Case << ": connected";
        } catch (const ServerFault& fault) {
            for (const std::string& part : c.Says)
                EXPECT_THAT(fault.what(), HasSubstr(part)) << c.Case;
            if (!c.NeverSays.empty()) {
                EXPECT_THAT(fault.what(), ::testing::Not(HasSubstr(c.NeverSays))) << c.Case;
            }
        }
    }
}

// TLS is what the connection string asks for: libpq's own, against a server that has it on (a
// self-signed certificate for "localhost").
TEST(ServerStore, TlsIsUsedWhereTheConnectionAsksForIt) {
    PrivateServer& server = PrivateServer::Tls();
    const std::string db = DatabaseName(server.NewDatabase());
    // Plain TCP to the loopback address, so TLS comes only from the sslmode added below.
    const std::string tcp = "host=127.0.0.1 port=" + server.Port() + " dbname=" + db + " user=gallowsby";
    // The server's own certificate serves as the trusted root for verify-ca and verify-full.
    const std::string authority = " sslrootcert=" + server.Folder() + "/server.crt";
    // require encrypts without checking the certificate, and verify-ca also checks it against the
    // root given.
    for (const char* mode : {"sslmode=require", "sslmode=verify-ca"}) {
        // The application name lets the check find this store's session among the others.
        ServerStore store(tcp + " application_name=tls-test " + mode +
                          (std::string(mode).ends_with("ca") ? authority : ""));
        // bool_and over the sessions with that name; "t" means every one of them uses TLS.
        EXPECT_EQ(
            server.Admin("SELECT bool_and(s.ssl) FROM pg_stat_ssl s JOIN pg_stat_activity a USING (pid) "
                         "WHERE a.application_name = 'tls-test'",
                         db),
            "t")
            << mode;
    }
    // The certificate names another host than the one asked for: refused, with libpq's reason.
    try {
        ServerStore store(tcp + " sslmode=verify-full" + authority);
        ADD_FAILURE() << "connected to a server whose certificate names another host";
    } catch (const ServerFault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("127.0.0.1"));
        EXPECT_THAT(fault.what(), HasSubstr("does not match host name"));
    }
}

} // namespace
} // namespace gallowsby

// A classroom set up as a teacher does (--setup-classroom), used and attacked as a pupil would, on a
// real PostgreSQL 15 of the tests' own.
#include "Computer.h"
#include "HeadlessPlay.h"
#include "support/Doubles.h"
#include "support/PrivateServer.h"

#include "core/main/WordImport.h"
#include "core/server/ServerStore.h"
#include "core/store/Stores.h"
#include "core/tools/RecordGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace gallowsby {
namespace {

using test::PrivateServer;
using test::TestServices;
using ::testing::HasSubstr;
using ::testing::Not;

using test::Computer;
using test::DatabaseName;

// A classroom as its teacher leaves it: the teacher on the roster, the starter words of a small
// list, and a login role for the pupils. The pupils' connection string.
struct Classroom {
    // Builds the classroom in a fixed order: a new database on the given server, a login role with
    // a unique name, the owner's SetUpClassroom with a six-word starter list, and last the teacher
    // joining. The teacher joins after setup, through a copy on the owner's connection, so the
    // roster's first player is made by the game's own rules. The server must outlive this object,
    // since only a reference to it is kept.
    explicit Classroom(PrivateServer& on = PrivateServer::Get()) : server(on) {
        teacher = server.NewDatabase();
        role = server.UniqueName("pupils");
        // The administrator creates the role with LOGIN and no grants of its own, so whatever the
        // pupils can do afterwards comes from SetUpClassroom alone.
        server.Admin("CREATE ROLE " + role + " LOGIN");
        ServerStore owner(teacher);
        AppState starter;
        // Six lines in the word file format, WORD;CATEGORY ended by CRLF, the last starting with a
        // byte above 0x7F. The count of six is what the later checks of the words table expect.
        starter.WordText = "OX;THING\r\nCAT;THING\r\nDOG;THING\r\nEMU;THING\r\nOSLO;PLACE\r\n\x8CUVRE;THING\r\n";
        TestServices services;
        // LoadWordText parses the text into the starter state's word table, which SetUpClassroom
        // then copies to the server.
        EXPECT_TRUE(LoadWordText(starter, services.Bundle, "starter"));
        // The messages SetUpClassroom returns; the tests read the last one, which states what the
        // pupils' role is allowed to do.
        done = owner.SetUpClassroom(role, starter);
        // A copy on the owner's connection string, so the teacher is written with the owner's
        // rights rather than through the pupils' role.
        Computer first(teacher);
        EXPECT_TRUE(test::JoinRoster(first.state, first.services, "teacher", "chalk"));
        // The pupils reach the same host and database as the teacher; only the role differs, so
        // both see the same rows.
        pupil = teacher + " user=" + role; // the later user= wins
    }
    // Runs as the administrator inside the classroom's database, so a check sees every row
    // whatever the pupils' grants are. The database name is the dbname= value of the teacher's
    // string.
    std::string Query(const std::string& sql) const { return server.Admin(sql, DatabaseName(teacher)); }

    PrivateServer& server;
    std::string teacher;
    std::string role;
    std::string pupil;
    // Messages returned by SetUpClassroom, in the order it gave them.
    std::vector<std::string> done;
};

// Runs a statement as the pupils' role; the server's error, empty when it ran.
std::string AsPupil(const Classroom& room, const std::string& sql) {
    // Each call opens its own connection and closes it, so a refused statement never leaves an
    // aborted transaction or a session setting for the next attempt.
    PGconn* conn = PQconnectdb(room.pupil.c_str());
    std::string error;
    if (PQstatus(conn) != CONNECTION_OK) {
        // A failed login comes back with a "connection: " prefix: a test expecting "" fails on it,
        // and one expecting "permission denied" fails too instead of passing on a broken login.
        error = "connection: " + std::string(PQerrorMessage(conn));
    } else {
        PGresult* result = PQexec(conn, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        // Both COMMAND_OK (UPDATE, CREATE, TRUNCATE) and TUPLES_OK (SELECT) count as having run;
        // any other status returns the server's error text for the caller to match.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) error = PQresultErrorMessage(result);
        PQclear(result);
    }
    // Reached on both paths, since PQconnectdb returns a connection object even when connecting
    // fails and that object still has to be freed.
    PQfinish(conn);
    return error;
}

TEST(Classroom, ThePupilsRoleMayReadThePlayButChangeNothingDirectly) {
    const Classroom room;
    // The same phrase is looked for again after the second setup below, so both runs must end with
    // this message.
    EXPECT_THAT(room.done.back(), HasSubstr("can write no table, read no password and create nothing"));
    // What a pupil's copy reads is readable: the refusals below are refusals, not a broken login.
    EXPECT_EQ(AsPupil(room, "SELECT name, start_date, status FROM players"), "");
    // One statement reading all three tables checks the SELECT grant on each of them at once.
    EXPECT_EQ(AsPupil(room, "SELECT * FROM stats, words, games"), "");
    // One statement a pupil's own client could send; Case labels a failure, Says is a piece the
    // server's error must contain.
    struct Attempt {
        const char* Case;
        std::string Sql;
        const char* Says;
    };
    // Direct writes, password reads and creation must fail on privileges alone. The helper calls
    // reach functions that check their arguments instead: a proof of the current password, a hash
    // carrying the roster's salt and strength (a plain 'x' has neither), a name without spaces.
    const std::vector<Attempt> attempts{
        {"ReadAHash", "SELECT password FROM players", "permission denied"},
        {"ReadEverything", "SELECT * FROM players", "permission denied"},
        {"RaiseACounter", "UPDATE stats SET win_places = 500", "permission denied"},
        {"SetAPassword", "UPDATE players SET password = 'x' WHERE name = 'teacher'", "permission denied"},
        {"DeleteAPlayer", "DELETE FROM players WHERE name = 'teacher'", "permission denied"},
        {"InsertAWord", "INSERT INTO words (word, category) VALUES ('ZEBU', 'THING')", "permission denied"},
        {"EmptyTheGames", "TRUNCATE games", "permission denied"},
        {"ReadTheTokens", "SELECT * FROM sent_changes", "permission denied"},
        {"CreateATable", "CREATE TABLE mine (x integer)", "permission denied"},
        {"CreateASchema", "CREATE SCHEMA mine", "permission denied"},
        {"CallAHelper", "SELECT gallowsby_counter('5')", "permission denied"},
        {"PlayWithoutThePassword",
         "SELECT gallowsby_record_game('teacher', ARRAY['chalk'], '1/2/26', 'OX', 'THING', 'W', 2, 2, 0)",
         "password proof"},
        {"RetireWithAForgedProof",
         "SELECT gallowsby_retire('teacher', ARRAY['$argon2id$v=19$m=19456,t=2,p=1$AAAAAAAAAAAAAAAAAAAAAA$x'])",
         "password proof"},
        {"AddAPlayerWithAPlainPassword", "SELECT gallowsby_add_player('mallory', '1/2/2026', 'x')", "roster salt"},
        {"AddAPlayerWithABadName", "SELECT gallowsby_add_player('mal lory', '1/2/2026', 'x')", "player name"},
    };
    // A statement that ran yields "", which contains none of the expected phrases, so any attempt
    // that is let through fails here under its own name.
    for (const Attempt& attempt : attempts)
        EXPECT_THAT(AsPupil(room, attempt.Sql), HasSubstr(attempt.Says)) << attempt.Case;
    // After every attempt the roster still holds only the teacher and the words are still the six
    // starter ones, so no refusal left part of its change behind.
    EXPECT_EQ(room.Query("SELECT count(*) FROM players"), "1");
    EXPECT_EQ(room.Query("SELECT count(*) FROM words"), "6");
    // Set up again (after an upgrade): no harm, nothing doubled.
    ServerStore owner(room.teacher);
    // An empty state: running the setup again must neither add its words nor fail on the role and
    // grants the first run made.
    AppState starter;
    EXPECT_THAT(owner.SetUpClassroom(room.role, starter).back(), HasSubstr("can write no table"));
    // Still six words after the second run, so the setup does not insert its words twice.
    EXPECT_EQ(room.Query("SELECT count(*) FROM words"), "6");
}

// The first player's hash sets the roster's salt and strength, which every copy then hashes each
// candidate password with: a strength that would take minutes is refused.
TEST(Classroom, TheFirstPlayersHashHasTheGamesStrength) {
    const Classroom room;
    // The administrator empties the roster past the grants, so the next add is a first player,
    // whose hash itself decides the roster's salt and strength.
    room.Query("DELETE FROM players");
    // The salt and digest parts are the same in all three calls; only the parameter section before
    // them changes.
    const std::string hash = "AAAAAAAAAAAAAAAAAAAAAA$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    // An iteration count of 9999 is refused with the roster salt message.
    EXPECT_THAT(AsPupil(room, "SELECT gallowsby_add_player('mallory', '1/2/2026', '$argon2id$v=19$m=19456,t=9999,p=1$" +
                                  hash + "')"),
                HasSubstr("roster salt"));
    // A memory setting of 99999999 is refused the same way.
    EXPECT_THAT(AsPupil(room, "SELECT gallowsby_add_player('mallory', '1/2/2026', '$argon2id$v=19$m=99999999,t=2,p=1$" +
                                  hash + "')"),
                HasSubstr("roster salt"));
    // With m=19456, t=2, p=1 the same call runs and returns no error.
    EXPECT_EQ(AsPupil(room, "SELECT gallowsby_add_player('mallory', '1/2/2026', '$argon2id$v=19$m=19456,t=2,p=1$" +
                                hash + "')"),
              "");
}

TEST(Classroom, APupilPlaysThroughTheRules) {
    const Classroom room;
    // The copy reads every store at construction, through the pupils' role.
    Computer pupil(room.pupil);
    // The store reports that its role cannot write tables, so the copy's changes have to go
    // through the server's helper functions.
    EXPECT_FALSE(pupil.store.WritesTables());
    // Index 1 is the teacher, the only player so far; the copy reads that row with an empty
    // password.
    EXPECT_EQ(pupil.state.PlayerTable[1].Password, "") << "a pupil's copy reads no password";
    ASSERT_TRUE(test::JoinRoster(pupil.state, pupil.services, "ann", "owls"));
    // Bob's password is the teacher's, and this copy's own check refuses it before anything is
    // sent, so no message is shown.
    EXPECT_FALSE(test::JoinRoster(pupil.state, pupil.services, "bob", "chalk")) << "the teacher's password";
    // A wrong password is NotFound, the same result as a missing name.
    EXPECT_EQ(Login(pupil.state, "ann", "elms"), LoginResult::NotFound);
    ASSERT_EQ(Login(pupil.state, "ann", "owls"), LoginResult::Found);
    // Three games in a fixed order; each one has to be saved, or the order the games table shows
    // below would not hold.
    for (const auto outcome : {Outcomes::Won, Outcomes::Lost, Outcomes::Quit}) {
        const auto played = test::PlayGame(pupil.state, pupil.services.Bundle, outcome);
        ASSERT_TRUE(played && played->Saved) << outcome;
    }
    EXPECT_TRUE(pupil.services.Msg.Calls.empty()) << "bob was refused on this computer, before the server";
    // Ordering by id gives the order in which the rows reached the server.
    EXPECT_EQ(room.Query("SELECT string_agg(win_loss, ',' ORDER BY id) FROM games WHERE player = 'ann'"), "W,L,quit");
    // Two completed (the win and the loss), one cancelled (the quit). The win types only the
    // word's own letters, so all 10 wrong guesses come from the lost round, which typed letters
    // outside its word until it ended.
    EXPECT_EQ(room.Query("SELECT games_completed || ',' || games_cancelled || ',' || wrong_guesses FROM stats "
                         "WHERE player = 'ann'"),
              "2,1,10");
    // The copy's counter matches the server's, read back after the saves.
    EXPECT_EQ(pupil.state.StatsTable[pupil.state.StatsIndex].GamesCompleted, "2") << "read back from the server";

    // A new password, then a retirement, each proved with the password of the moment.
    ASSERT_FALSE(CheckPasswordChange(pupil.state, "ann", "owls", "elms", "elms"));
    ASSERT_TRUE(StorePassword(pupil.state, "ann", "elms"));
    // The new password is sent with a proof of the old one, the password of the moment.
    ASSERT_TRUE(SaveChangedStores(pupil.state, pupil.services.Bundle));
    // A second copy reads the roster fresh, so its logins show what the server holds and not the
    // first copy's table.
    Computer other(room.pupil);
    EXPECT_EQ(Login(other.state, "ann", "owls"), LoginResult::NotFound);
    EXPECT_EQ(Login(other.state, "ann", "elms"), LoginResult::Found);
    // The retirement is proved with the new password, and Index is ann's row in the second copy's
    // table.
    const RetireCheck retire = CheckRetire(other.state, "ann", "elms");
    ASSERT_FALSE(retire.Failure);
    RetirePlayer(other.state, retire.Index);
    ASSERT_TRUE(SaveChangedStores(other.state, other.services.Bundle));
    EXPECT_EQ(room.Query("SELECT status FROM players WHERE name = 'ann'"), "RETIRED");
    // No message on either copy: every step passed both the local and the server's checks.
    EXPECT_TRUE(pupil.services.Msg.Calls.empty());
    EXPECT_TRUE(other.services.Msg.Calls.empty());
}

// Two pupils' first words at once: each copy's statistics record is made by the server's rules, in
// the order the words arrive, and each copy then shows its own player's record.
TEST(Classroom, EachCopyShowsItsOwnPlayersFirstStatistics) {
    const Classroom room;
    Computer a(room.pupil), b(room.pupil);
    ASSERT_TRUE(test::JoinRoster(a.state, a.services, "ann", "owls"));
    ASSERT_TRUE(test::JoinRoster(b.state, b.services, "bob", "elms"));
    ASSERT_EQ(Login(a.state, "ann", "owls"), LoginResult::Found);
    ASSERT_EQ(Login(b.state, "bob", "elms"), LoginResult::Found);
    // Ann's word opens (her copy makes her record at the end of its table), then Bob plays a whole
    // word, then Ann quits hers.
    RefreshStores(a.state);
    GameRound round;
    // The round is started by hand rather than through PlayGame, so its end can wait until after
    // Bob's whole game has been saved.
    round.Start(a.state.WordTable[1].Word, 1, LayOutWord(a.state.WordTable[1].Word));
    // Ann's record is now in this copy's table only; nothing is sent until the save after the
    // quit.
    RefreshScorePanel(a.state, 1, NumberStyle{});
    // Bob's game is saved first, so his statistics row reaches the server before Ann's does.
    ASSERT_TRUE(test::PlayGame(b.state, b.services.Bundle, Outcomes::Won));
    RecordQuitGame(a.state, round, "1/2/26");
    ASSERT_TRUE(SaveChangedStores(a.state, a.services.Bundle));
    // Bob's row comes first: the server orders the records by arrival, not by the order in which
    // the copies made them.
    EXPECT_EQ(room.Query("SELECT string_agg(player, ',' ORDER BY id) FROM stats"), "bob,ann");
    // Zero would mean the copy has no record for its player; after the save it has found Ann's at
    // the server's position.
    ASSERT_NE(a.state.StatsIndex, 0);
    EXPECT_EQ(a.state.StatsTable[a.state.StatsIndex].Player, "ann");
    // The quit counts as one cancelled game in Ann's own record, not in Bob's.
    EXPECT_EQ(a.state.StatsTable[a.state.StatsIndex].GamesCancelled, "1");
}

TEST(Classroom, TheTeachersToolsNeedTheTeachersConnection) {
    const Classroom room;
    Computer pupil(room.pupil);
    // Load Words: refused before a file is asked for.
    pupil.services.FileDialog.NextPath = "/nonexistent/words.txt";
    EXPECT_EQ(ImportWordFile(pupil.state, pupil.services.Bundle), ImportOutcome::Unreadable);
    EXPECT_TRUE(pupil.services.FileDialog.Filters.empty());
    // Exactly one message, and it asks for the teacher's connection.
    ASSERT_EQ(pupil.services.Msg.Calls.size(), 1u);
    EXPECT_THAT(pupil.services.Msg.Calls[0].Text, HasSubstr("teacher's connection"));
    // The record layout tool: its edit is dropped, the table reads the server's again.
    pupil.state.StatsTable[1].GamesCompleted = "500";
    pupil.state.Unsaved.Stats = true;
    // The refusal adds a second message, and the copy drops its edit: nothing is left unsaved and
    // the table is the server's again.
    SaveTable(pupil.state, pupil.services.Bundle, RecordKind::Stats);
    EXPECT_EQ(pupil.services.Msg.Calls.size(), 2u);
    EXPECT_FALSE(pupil.state.Unsaved.Any());
    // A word list edit sent all the same is refused by the store.
    AppendWord(pupil.state, "ZEBU", "THING");
    SaveChangedStores(pupil.state, pupil.services.Bundle);
    EXPECT_EQ(room.Query("SELECT count(*) FROM words WHERE word = 'ZEBU'"), "0");
    // The copy reads the server's list back, six words, rather than keeping the word it could not
    // send.
    EXPECT_EQ(pupil.state.WordCount, 6);
    // --import-files is the teacher's too.
    EXPECT_THROW(pupil.store.Import(pupil.state), ServerFault);
}

TEST(Classroom, APupilsCopyNeverMakesTablesAndSaysWhoSetsThemUp) {
    PrivateServer& server = PrivateServer::Get();
    const std::string db = server.NewDatabase();
    const std::string role = server.UniqueName("pupils");
    // A role with login and no setup, on a database that has no tables yet.
    server.Admin("CREATE ROLE " + role + " LOGIN");
    try {
        // Opening the store as that role must throw; reaching the next statement means it opened
        // the empty database.
        ServerStore store(db + " user=" + role);
        FAIL() << "a pupil's copy opened an empty database";
    } catch (const ServerFault& fault) {
        // The fault tells who sets the tables up, naming the --setup-classroom option.
        EXPECT_THAT(fault.what(), HasSubstr("--setup-classroom"));
    }
    // Checked as the administrator: the refused open created no table in the public schema.
    EXPECT_EQ(server.Admin("SELECT count(*) FROM pg_tables WHERE schemaname = 'public'", DatabaseName(db)), "0");
}

TEST(Classroom, TheDatabaseHoldsLettersNumbersAndDates) {
    const Classroom room;
    Computer teacher(room.teacher);
    ASSERT_EQ(Login(teacher.state, "teacher", "chalk"), LoginResult::Found);
    // One saved game, so the stats and games tables have rows for the type and date checks below.
    ASSERT_TRUE(test::PlayGame(teacher.state, teacher.services.Bundle, Outcomes::Won));
    // Another tool reads the letters themselves.
    std::string printed;
    // psql from the PATH: -X skips any startup file and -At prints unaligned values without
    // headers, so the output is the value and a newline. The connection string is single-quoted
    // for the shell.
    const std::string command = "psql -X -At -d '" + room.teacher + "' -c \"SELECT word FROM words WHERE word LIKE '%UVRE'\"";
    // If popen fails, printed stays empty and the check below fails.
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out) != nullptr)
            printed += buffer;
        ::pclose(out);
    }
    // Another client reads the word as character text, not as the copy's single-byte form.
    EXPECT_EQ(printed, "ŒUVRE\n");
    // Counters are stored as bigint and dates as date, not as the text the files hold.
    EXPECT_EQ(room.Query("SELECT pg_typeof(games_completed)::text || ',' || pg_typeof(game_date)::text FROM stats, "
                         "games LIMIT 1"),
              "bigint,date");
    // The server holds the date in its own form, while the copy shows it as M/D/YY.
    EXPECT_EQ(room.Query("SELECT game_date FROM games LIMIT 1"), "2026-01-02");
    EXPECT_EQ(teacher.state.GameTable[1].Date, "1/2/26");
    // The sixth starter word reads back in the copy's single-byte form.
    EXPECT_EQ(teacher.state.WordTable[6].Word, "\x8CUVRE");
}

// Today's layout, as the last release made it: text everywhere, the page's letters 0x80-0x9F
// stored as C1 control characters.
TEST(Classroom, AClassroomOfTheFirstLayoutMovesForwardWithEveryRow) {
    PrivateServer& server = PrivateServer::Get();
    const std::string db = server.NewDatabase();
    const std::string name = DatabaseName(db);
    // Version 1 of the layout, built by hand as the administrator: every column text, a counter
    // holding the non-number 'abc', and names and words built with chr() from code points 128 to
    // 159.
    server.Admin(R"SQL(
CREATE TABLE schema_version (version integer NOT NULL);
INSERT INTO schema_version VALUES (1);
CREATE TABLE players (id bigserial PRIMARY KEY, name text NOT NULL, start_date text NOT NULL,
  password text NOT NULL, status text NOT NULL, experience text NOT NULL);
CREATE TABLE stats (id bigserial PRIMARY KEY, player text NOT NULL, host_number text NOT NULL,
  games_completed text NOT NULL, games_cancelled text NOT NULL,
  sum_places text NOT NULL, sum_things text NOT NULL, sum_phrase text NOT NULL, sum_people text NOT NULL,
  sum_sports text NOT NULL, win_places text NOT NULL, win_things text NOT NULL, win_phrase text NOT NULL,
  win_people text NOT NULL, win_sports text NOT NULL, loss_places text NOT NULL, loss_things text NOT NULL,
  loss_phrase text NOT NULL, loss_people text NOT NULL, loss_sports text NOT NULL,
  sum_word_length text NOT NULL, right_guesses text NOT NULL, wrong_guesses text NOT NULL);
CREATE TABLE words (id bigserial PRIMARY KEY, word text NOT NULL, category text NOT NULL);
CREATE TABLE games (id bigserial PRIMARY KEY, game_date text NOT NULL, word text NOT NULL,
  player text NOT NULL, win_loss text NOT NULL);
CREATE INDEX games_player ON games (player);
CREATE TABLE store_versions (store text PRIMARY KEY, version bigint NOT NULL);
INSERT INTO store_versions VALUES ('players', 3), ('stats', 2), ('words', 1), ('games', 2);
CREATE TABLE sent_changes (token text PRIMARY KEY, sent_at timestamptz NOT NULL DEFAULT now());
INSERT INTO players (name, start_date, password, status, experience) VALUES
  ('ann', '1/2/2026', 'owls', 'ACTIVE', 'Newbie'), ('zo' || chr(158) || 'e', '12/31/2025', 'elms', 'RETIRED', 'Newbie');
INSERT INTO stats VALUES (DEFAULT, 'ann', '', '5', '1', '2', '3', '0', '0', '0', '1', '2', '0', '0', '0',
  '1', '1', '0', '0', '0', '17', '9', 'abc');
INSERT INTO words (word, category) VALUES (chr(140) || 'UVRE', 'THING'), ('OSLO', 'PLACE');
INSERT INTO games (game_date, word, player, win_loss) VALUES ('12/13/26', chr(140) || 'UVRE', 'ann', 'W'),
  ('1/2/26', 'OSLO', 'ann', 'quit');
)SQL",
                 name);
    // Opening as the owner moves this database to the current layout before the tables are read.
    Computer teacher(db);
    const AppState& s = teacher.state;
    ASSERT_EQ(s.PlayerCount, 2);
    EXPECT_EQ(s.PlayerTable[1].StartDate, "1/2/2026");
    // The literal is split in two because a hex escape keeps taking hex digits, so "\x9Ee" would
    // read as one escape.
    EXPECT_EQ(s.PlayerTable[2].Name, "zo\x9E"
                                     "e");
    EXPECT_EQ(s.PlayerTable[2].Status, "RETIRED");
    ASSERT_EQ(s.StatsCount, 1);
    EXPECT_EQ(s.StatsTable[1].GamesCompleted, "5");
    EXPECT_EQ(s.StatsTable[1].Sum_WordLength, "17");
    // 'abc' cannot become a number, and it is read as 0 rather than refusing the move.
    EXPECT_EQ(s.StatsTable[1].WrongGuesses, "0") << "a damaged counter reads 0, as from a file";
    ASSERT_EQ(s.WordCount, 2);
    EXPECT_EQ(s.WordTable[1].Word, "\x8CUVRE");
    ASSERT_EQ(s.GameCount, 2);
    EXPECT_EQ(s.GameTable[1].Date, "12/13/26");
    EXPECT_EQ(s.GameTable[2].WinLoss, "quit");
    // The retired player's name is now stored as character text, not as a control character.
    EXPECT_EQ(server.Admin("SELECT name FROM players WHERE status = 'RETIRED'", name), "zože");
    // The version table records the layout this program knows; max() reads the highest row.
    EXPECT_EQ(server.Admin("SELECT max(version) FROM schema_version", name), std::to_string(ServerSchemaVersion));
}

// The commit reaches the server but its answer does not: the server waits for a standby that never
// answers, and the wait is ended. Whether the player then retries or cancels and plays on, every
// word is on the server once.
struct LostCommit {
    // Names the case in gtest's output and in the test name.
    const char* Case;
    // True runs the copy on the pupils' connection, false on the teacher's.
    bool Pupil;
    // The answer given to the Retry/Cancel message the lost commit brings up.
    MsgAnswer Answer;
};

// gtest prints the parameter by its case name rather than by its bytes.
void PrintTo(const LostCommit& lost, std::ostream* out) {
    *out << lost.Case;
}

class LostCommitTest : public ::testing::TestWithParam<LostCommit> {};

TEST_P(LostCommitTest, NothingPlayedAfterALostCommitIsLostOrCountedTwice) {
    // A server of its own, since ALTER SYSTEM changes the whole server and would stall every other
    // test's commits.
    PrivateServer& server = PrivateServer::Isolated();
    const Classroom room(server);
    Computer copy(GetParam().Pupil ? room.pupil : room.teacher);
    // Both kinds of copy log in as the teacher, so only the connection's role differs between
    // cases.
    ASSERT_EQ(Login(copy.state, "teacher", "chalk"), LoginResult::Found);
    // One game saved before the stall, so the counts below start from one row.
    ASSERT_TRUE(test::PlayGame(copy.state, copy.services.Bundle, Outcomes::Won));

    // A standby name that no standby answers to: each commit is then written on the server but
    // waits for a confirmation that never comes.
    server.Admin("ALTER SYSTEM SET synchronous_standby_names = 'nobody'");
    server.Admin("SELECT pg_reload_conf()");
    // Every backend takes the new setting before its next statement; a new one shows it has spread.
    for (int i = 0; i < 100 && server.Admin("SHOW synchronous_standby_names") != "nobody"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Extra time for the copy's own backend to take the setting too.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Set once the thread has ended at least one backend waiting on the standby.
    std::atomic<bool> ended{false};
    // Up to 200 rounds 50 ms apart, about ten seconds. Ending a backend that waits in SyncRep cuts
    // off the answer to a commit the server already holds.
    std::thread ender([&] {
        for (int i = 0; i < 200 && !ended; ++i) {
            if (server.Admin("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE wait_event = "
                             "'SyncRep'") != "0")
                ended = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // One answer queued for the message that the lost answer brings up.
    copy.services.Msg.Answers = {GetParam().Answer};
    // Runs when the message is shown: resetting the standby there means the retry, or the next
    // save, does not wait again.
    copy.services.Msg.OnShow = [&](const test::MessageCall&) {
        // The standby is given up before the player answers.
        server.Admin("ALTER SYSTEM RESET synchronous_standby_names");
        server.Admin("SELECT pg_reload_conf()");
    };
    // Its result is not checked, since with Cancel the loss is not yet saved when this returns.
    test::PlayGame(copy.state, copy.services.Bundle, Outcomes::Lost);
    ender.join();
    // Without a backend waiting on the standby, the commit never stalled and the case proves
    // nothing.
    ASSERT_TRUE(ended) << "the commit never waited";
    ASSERT_GE(copy.services.Msg.Calls.size(), 1u);
    EXPECT_EQ(copy.services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    // The hook is cleared so the next game's save does not reset the setting again.
    copy.services.Msg.OnShow = nullptr;

    // The next game saves in every case; whatever is still pending from the loss goes with it.
    ASSERT_TRUE(test::PlayGame(copy.state, copy.services.Bundle, Outcomes::Quit));
    // Each word appears once and in order: the loss is neither missing nor written twice, whether
    // it was retried or kept for the next save.
    EXPECT_EQ(room.Query("SELECT string_agg(win_loss, ',' ORDER BY id) FROM games"), "W,L,quit");
    // Two completed and one cancelled: the counters were not raised twice for the loss.
    EXPECT_EQ(room.Query("SELECT games_completed || ',' || games_cancelled FROM stats"), "2,1");
    EXPECT_FALSE(copy.state.Unsaved.Any());
    // The copy's own table holds the same three games the server does.
    EXPECT_EQ(copy.state.GameCount, 3);
}

// Both roles with both answers; the lambda gives each test its case name.
INSTANTIATE_TEST_SUITE_P(Answers, LostCommitTest,
                         ::testing::Values(LostCommit{"TeacherRetry", false, MsgAnswer::Retry},
                                           LostCommit{"TeacherCancel", false, MsgAnswer::Cancel},
                                           LostCommit{"PupilRetry", true, MsgAnswer::Retry},
                                           LostCommit{"PupilCancel", true, MsgAnswer::Cancel}),
                         [](const auto& info) { return std::string(info.param.Case); });

// A TCP relay between the store and the server that can go silent: it stops forwarding and keeps
// its connections open, as a router or proxy that hangs does.
class SilentRelay {
public:
    // Binds to port 0 on loopback, so the system picks a free port, which getsockname then reads
    // back.
    explicit SilentRelay(int target) : target_(target) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The thread starts last, after the listener and port are ready.
        thread_ = std::thread([this] { Run(); });
    }
    // The thread is stopped and joined before any socket is closed, so Run never uses a closed
    // one; it notices stop_ within one 50 ms poll.
    ~SilentRelay() {
        stop_ = true;
        thread_.join();
        for (const int socket : sockets_)
            ::close(socket);
        ::close(listener_);
    }
    int Port() const { return port_; }
    // Run reads silent_ on every pass; from then on the pairs are watched with no events, so
    // nothing is read or forwarded while their sockets stay open.
    void GoSilent() { silent_ = true; }

private:
    // The relay loop: it accepts clients, connects each to the target, and copies bytes both ways
    // until stopped.
    void Run() {
        // Only this thread touches the pairs; sockets_ is filled here and read by the destructor
        // only after the join.
        std::vector<std::pair<int, int>> pairs;
        while (!stop_) {
            // Entry 0 is the listener; pair k is watched at 1+2k (client side) and 2+2k (server
            // side).
            std::vector<pollfd> watched{{listener_, POLLIN, 0}};
            for (const auto& [a, b] : pairs) {
                // With no events asked for, poll can still report errors or hangups, but Forward
                // acts only on POLLIN.
                watched.push_back({a, static_cast<short>(silent_ ? 0 : POLLIN), 0});
                watched.push_back({b, static_cast<short>(silent_ ? 0 : POLLIN), 0});
            }
            // The 50 ms timeout brings the loop back to stop_ even when nothing arrives; a timeout
            // or error just starts the next pass.
            if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
            if ((watched[0].revents & POLLIN) != 0) {
                // Each new client gets its own connection to the target, made synchronously on
                // loopback.
                const int client = ::accept(listener_, nullptr, nullptr);
                const int server = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in address{};
                address.sin_family = AF_INET;
                address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                address.sin_port = htons(static_cast<std::uint16_t>(target_));
                ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
                pairs.emplace_back(client, server);
                sockets_.push_back(client);
                sockets_.push_back(server);
            }
            // The pairs this poll watched; one accepted just now waits for the next.
            for (std::size_t k = 0; 2 + 2 * k < watched.size(); ++k) {
                Forward(watched[1 + 2 * k], pairs[k].first, pairs[k].second);
                Forward(watched[2 + 2 * k], pairs[k].second, pairs[k].first);
            }
        }
    }
    // One read of up to 16384 bytes per readable event, written to the other side; a read of 0 or
    // an error forwards nothing.
    static void Forward(const pollfd& from, int source, int sink) {
        if ((from.revents & POLLIN) == 0) return;
        char buffer[16384];
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got > 0) [[maybe_unused]] const ssize_t sent = ::write(sink, buffer, static_cast<std::size_t>(got));
    }

    // The port the server listens on, on loopback.
    int target_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> silent_{false};
    // Every socket opened for a pair, closed by the destructor.
    std::vector<int> sockets_;
    std::thread thread_;
};

TEST(Classroom, ASilentNetworkIsNamedWithinFifteenSecondsAndTheWordIsKept) {
    // The TLS server is used, though the copy below asks for sslmode=disable through the relay.
    PrivateServer& server = PrivateServer::Tls();
    const Classroom room(server);
    // Port() is text, so it is converted to a number for the relay.
    SilentRelay relay(std::stoi(server.Port()));
    // The copy reaches the server only through the relay's port.
    Computer pupil("host=127.0.0.1 port=" + std::to_string(relay.Port()) + " dbname=" + DatabaseName(room.teacher) +
                   " user=" + room.role + " sslmode=disable");
    ASSERT_TRUE(test::JoinRoster(pupil.state, pupil.services, "ann", "owls"));
    ASSERT_EQ(Login(pupil.state, "ann", "owls"), LoginResult::Found);
    RefreshStores(pupil.state);
    GameRound round;
    // The round is started by hand, so the network can go silent between the word's start and its
    // save.
    round.Start(pupil.state.WordTable[1].Word, 1, LayOutWord(pupil.state.WordTable[1].Word));
    RefreshScorePanel(pupil.state, 1, NumberStyle{});
    // Silent after the stores were read and the word laid out, so the save is the first traffic
    // that hangs.
    relay.GoSilent();
    // The network goes silent while the word is played; closing the window saves it.
    const auto started = std::chrono::steady_clock::now();
    RecordQuitGame(pupil.state, round, "1/2/26");
    SaveChangedStores(pupil.state, pupil.services.Bundle);
    const auto waited = std::chrono::steady_clock::now() - started;
    // The save has to give up and report within 15 seconds rather than wait on the silent
    // connection.
    EXPECT_LT(waited, std::chrono::seconds(15));
    ASSERT_EQ(pupil.services.Msg.Calls.size(), 1u);
    EXPECT_EQ(pupil.services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    // The message names the address the copy used, which is the relay's and not the server's.
    EXPECT_THAT(pupil.services.Msg.Calls[0].Text, HasSubstr("127.0.0.1:" + std::to_string(relay.Port())));
    // The player's password never appears in the message.
    EXPECT_THAT(pupil.services.Msg.Calls[0].Text, Not(HasSubstr("owls")));
    EXPECT_TRUE(pupil.state.Unsaved.Games) << "Cancel keeps the word for the next save";
}

} // namespace
} // namespace gallowsby

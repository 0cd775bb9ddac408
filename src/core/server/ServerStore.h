// The four stores in PostgreSQL tables, one row a record and one column a field, in file order:
// players, stats, words, games (each with an id that keeps the file order), beside
// schema_version (the tables' layout, moved forward by Migrate), store_versions (a counter per
// store, raised by every change, so a refresh re-reads only the stores that changed) and
// sent_changes (the token of every committed change, so a change whose commit was not confirmed is
// never sent twice). Text is stored as UTF-8 (the program's page text is converted at this edge),
// counters as integers, dates as dates.
//
// Two kinds of connection. The tables' owner (the teacher's) writes the tables: a change is sent as
// the difference between the tables and what was last read or sent (the snapshot), in one
// transaction: new records are inserted, changed fields updated, removed records deleted; a
// statistics counter is raised by what this program added to it (games = games + n), so changes
// from many computers add up. Changes to players take a lock first, then check the rules that span
// players against what the server holds: no two names alike, no two players with one password, at
// most 999 players.
// A pupil's connection (a role that --setup-classroom set up) reads no password and writes no
// table: it adds a player, records a word, retires a player or changes a password through the
// database's own functions, which check the game's rules and the player's password proof
// (ClassroomRules.h). The word list and direct edits of the records are the teacher's.
#pragma once

#include "core/server/PgConn.h"
#include "core/store/AppState.h"
#include "core/store/SharedStore.h"
#include "core/store/StoreHome.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gallowsby {

// The table layout this program writes and reads.
inline constexpr int ServerSchemaVersion = 2;

// Connects and brings the tables to this program's layout (the owner's connection creates them in
// an empty database; a pupil's never does). Throws ServerFault with which server and why:
// unreachable, refused, a layout newer than this program's, a classroom not set up for this
// connection, or a connection string that holds a password.
class ServerStore final : public StoreHome, private PasswordKeeper {
public:
    explicit ServerStore(const std::string& connection);

    // The home's side: the server's work runs through RunServerWork; a read that fails ends the
    // start, a refresh that fails leaves the tables, a change the server refused is told and
    // dropped, and a lost connection says so and offers Retry (Cancel keeps the change flagged).
    std::string Where(const AppState&) const override { return where_; }
    bool Load(AppState& state, Services& services) override;
    bool Refresh(AppState& state) override;
    bool SaveChanged(AppState& state, Services& services) override;
    bool SaveAll(AppState& state, Services& services, const std::function<void(const char*)>& step) override;
    bool TakeAll(AppState& state, Services& services) override;
    bool ReloadWords(AppState& state, Services& services) override;
    StoreResult ReplaceWords(AppState& state, Services& services) override;
    std::string UnsavedChangesLostMessage(const AppState& state) const override;
    std::int64_t RetireOnlyFrom() const override { return MaxGames + 1; }
    PasswordKeeper* Passwords() override;
    std::optional<std::string> ListChangesRefused() const override;

    // Which server, for messages: never a password.
    std::string Where() const { return where_; }
    // Reads what the server holds now into the tables of the stores with no unsaved change; true
    // when one was read again. Throws ServerFault.
    bool ReadTables(AppState& state);
    // Sends the changes of the stores AppState::Unsaved names as one transaction.
    SendOutcome Send(AppState& state);

    // True for the tables' owner's connection (the teacher's): it writes the tables itself.
    bool WritesTables() const { return writesTables_; }

    // Loads the four tables of state into an empty database (throws ServerFault when a table holds
    // records already, or for a pupil's connection); they become the snapshot.
    void Import(const AppState& state);

    // Sets the classroom up for the login role `role` (the owner's connection only): the tables at
    // this program's layout, the rules' functions, the role's rights (ClassroomRules.h), and the
    // starter words (starter's word table) where the list is empty. What it did, line by line.
    // Throws ServerFault.
    std::vector<std::string> SetUpClassroom(const std::string& role, const AppState& starter);

    template <class Record> struct Snapshot {
        std::vector<Record> Records;
        std::vector<std::int64_t> Ids;
        std::int64_t Version = -1; // the store's version when read or sent; -1: read it whole
        std::int64_t ReadUpTo = 0; // the last id a read saw
    };

private:
    // A change whose COMMIT was sent but not confirmed: what it sent, so that when it did arrive
    // the next send takes it as the snapshot and sends only what came after it.
    struct Pending {
        std::string Token;
        UnsavedStores Sent;
        Snapshot<PlayerRecord> Players;
        Snapshot<StatsRecord> Stats;
        Snapshot<WordRecord> Words;
        Snapshot<GameRecord> Games;
    };

    bool Verify(const std::string& name, std::string_view typed) override;
    bool Taken(std::string_view typed) override;
    std::vector<unsigned char> RosterSalt() override;

    void Connect();
    void Migrate();
    void CheckClassroom(int version);
    void Reconnect();
    std::array<std::int64_t, 4> ServerVersions();
    void AdoptPending();
    SendOutcome SendOnce(AppState& state, const std::string& token);
    SendOutcome SendAsPupil(AppState& state, const std::string& token);
    SendOutcome Refuse(AppState& state, const std::string& message);
    bool WasCommitted(const std::string& token);
    std::string ServerMessage(const char* context, const std::exception& error) const;

    std::string connection_;
    std::string where_;
    pg::Conn conn_;
    bool writesTables_ = true;
    Snapshot<PlayerRecord> players_;
    Snapshot<StatsRecord> stats_;
    Snapshot<WordRecord> words_;
    Snapshot<GameRecord> games_;
    std::optional<Pending> pending_;
    // One caller at a time on the connection: server work runs on a worker thread, and a timer of
    // the window could start another meanwhile.
    std::recursive_mutex serving_;
    // The proofs of the passwords this copy verified, by player: what a pupil's copy shows the
    // server for that player's changes. Kept in memory only.
    std::map<std::string, std::vector<std::string>> proofs_;
};

// "database gallowsby on host:port" (or the service's name), from a connection string, for messages.
std::string DescribeConnection(const std::string& connection);

} // namespace gallowsby

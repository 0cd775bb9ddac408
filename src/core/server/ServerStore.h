// The four stores in PostgreSQL tables, one row a record and one column a field, in file order:
// players, stats, words, games (each with an id that keeps the file order), beside
// schema_version (the tables' layout, moved forward by Migrate), store_versions (a counter per
// store, raised by every change, so a refresh re-reads only the stores that changed) and
// sent_changes (the token of every committed change, so a change whose commit was not confirmed is
// never sent twice).
//
// A change is sent as the difference between the tables and what was last read or sent (the
// snapshot), in one transaction: new records are inserted, changed fields updated, removed
// records deleted; a statistics counter is raised by what this program added to it
// (games = games + n), so changes from many computers add up. Changes to players take a lock
// first, then check the rules that span players against what the server holds: no two names
// alike, no two players with one password, at most 999 players.
#pragma once

#include "core/server/PgConn.h"
#include "core/store/AppState.h"
#include "core/store/SharedStore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gallowsby {

// The table layout this program writes and reads.
inline constexpr int ServerSchemaVersion = 1;

// Connects and brings the tables to this program's layout (creating them in an empty database).
// Throws ServerFault with which server and why: unreachable, refused, a layout newer than this
// program's, or a connection string that holds a password.
class ServerStore final : public SharedStore {
public:
    explicit ServerStore(const std::string& connection);

    std::string Where() const override { return where_; }
    void Refresh(AppState& state) override;
    SendOutcome Send(AppState& state) override;

    // Loads the four tables of state into an empty database (throws ServerFault when a table holds
    // records already); they become the snapshot.
    void Import(const AppState& state);

private:
    template <class Record> struct Snapshot {
        std::vector<Record> Records;
        std::vector<std::int64_t> Ids;
        std::int64_t Version = -1; // the store's version when read or sent; -1: read it whole
        std::int64_t ReadUpTo = 0; // the last id a read saw
    };

    void Connect();
    void Migrate();
    void Reconnect();
    std::array<std::int64_t, 4> ServerVersions();
    SendOutcome SendOnce(AppState& state, const std::string& token);
    bool WasCommitted(const std::string& token);

    std::string connection_;
    std::string where_;
    pg::Conn conn_;
    Snapshot<PlayerRecord> players_;
    Snapshot<StatsRecord> stats_;
    Snapshot<WordRecord> words_;
    Snapshot<GameRecord> games_;
    std::string pendingToken_; // the token of a change whose commit was not confirmed
};

// "database gallowsby on host:port" (or the service's name), from a connection string, for messages.
std::string DescribeConnection(const std::string& connection);

} // namespace gallowsby

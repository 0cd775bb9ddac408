#include "core/server/ServerStore.h"
#include "core/server/PgHandles.h"
#include "core/text/Translation.h"

#include "core/roster/Passwords.h"
#include "core/store/Formats.h"
#include "core/text/TextUtils.h"

#include <sodium.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace gallowsby {
namespace {

// The tables of the four stores: name and columns in the records' field order. The column names are
// this file's constants, the only text ever joined into a statement.
template <class Record> struct TableOf;
template <> struct TableOf<PlayerRecord> {
    static constexpr std::string_view Name = "players";
    static constexpr int Store = 0;
    static constexpr std::array<std::string_view, 5> Columns{"name", "start_date", "password", "status",
                                                             "experience"};
};
template <> struct TableOf<StatsRecord> {
    static constexpr std::string_view Name = "stats";
    static constexpr int Store = 1;
    static constexpr std::array<std::string_view, 22> Columns{
        "player",      "host_number",     "games_completed", "games_cancelled", "sum_places",  "sum_things",
        "sum_phrase",  "sum_people",      "sum_sports",      "win_places",      "win_things",  "win_phrase",
        "win_people",  "win_sports",      "loss_places",     "loss_things",     "loss_phrase", "loss_people",
        "loss_sports", "sum_word_length", "right_guesses",   "wrong_guesses"};
};
template <> struct TableOf<WordRecord> {
    static constexpr std::string_view Name = "words";
    static constexpr int Store = 2;
    static constexpr std::array<std::string_view, 2> Columns{"word", "category"};
};
template <> struct TableOf<GameRecord> {
    static constexpr std::string_view Name = "games";
    static constexpr int Store = 3;
    static constexpr std::array<std::string_view, 4> Columns{"game_date", "word", "player", "win_loss"};
};

constexpr std::array<std::string_view, 4> StoreNames{"players", "stats", "words", "games"};

// Transaction-level advisory lock keys: the layout's migration, and changes to the roster.
constexpr std::string_view MigrationLock = "7301";
constexpr std::string_view RosterLock = "7302";
constexpr std::string_view StatsLock = "7303";

// Rows inserted one by one (each returning its id) up to this many; more go through COPY and the
// store is read back after the commit.
constexpr std::size_t RowByRowLimit = 200;

// The layouts, in order: migration k brings the tables from layout k to k + 1. A migration is never
// changed once released; a new layout is a new entry.
const std::array<std::string_view, ServerSchemaVersion> Migrations{R"SQL(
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
INSERT INTO store_versions VALUES ('players', 0), ('stats', 0), ('words', 0), ('games', 0);
CREATE TABLE sent_changes (token text PRIMARY KEY, sent_at timestamptz NOT NULL DEFAULT now());
)SQL"};

// A rule that spans computers refused the change; the message is for the user.
struct Refusal {
    std::string Message;
};

std::string Join(const auto& columns, std::string_view separator, std::string_view prefix = {}) {
    std::string text;
    for (const auto& column : columns) {
        if (!text.empty()) text += separator;
        text += prefix;
        text += column;
    }
    return text;
}

std::string SelectAll(std::string_view table, const auto& columns, std::string_view where = {}) {
    return "SELECT id, " + Join(columns, ", ") + " FROM " + std::string(table) + std::string(where) +
           " ORDER BY id";
}

template <class Record> std::string InsertStatement() {
    using T = TableOf<Record>;
    std::string values;
    for (std::size_t c = 1; c <= T::Columns.size(); ++c)
        values += (c > 1 ? ", $" : "$") + std::to_string(c);
    return "INSERT INTO " + std::string(T::Name) + " (" + Join(T::Columns, ", ") + ") VALUES (" + values +
           ") RETURNING id";
}

template <class Record> std::string CopyStatement() {
    using T = TableOf<Record>;
    return "COPY " + std::string(T::Name) + " (" + Join(T::Columns, ", ") + ") FROM STDIN";
}

template <class Record> std::vector<pg::Param> FieldsOf(const Record& record) {
    std::vector<pg::Param> params;
    for (int j = 0; j < FieldCount<Record>; ++j)
        params.emplace_back(FieldOf(record, j));
    return params;
}

std::string IdArray(const std::vector<std::int64_t>& ids) {
    std::string text = "{";
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (k > 0) text += ',';
        text += std::to_string(ids[k]);
    }
    return text + "}";
}

// Ends an open transaction where the connection still stands; a lost one has ended it already.
void RollBack(PGconn* conn) {
    if (PQstatus(conn) == CONNECTION_OK) const pg::Result ended(PQexec(conn, "ROLLBACK"));
}

std::string NewToken() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string text;
    for (const unsigned char b : bytes) {
        constexpr std::string_view digits = "0123456789abcdef";
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Reads a whole table (or the rows after an id) in id order.
template <class Record>
void ReadRows(PGconn* conn, std::vector<Record>& records, std::vector<std::int64_t>& ids,
              std::int64_t afterId) {
    using T = TableOf<Record>;
    const pg::Result result =
        pg::Exec(conn, SelectAll(T::Name, T::Columns, " WHERE id > $1"), {std::to_string(afterId)});
    const int rows = PQntuples(result.get());
    records.reserve(records.size() + static_cast<std::size_t>(rows));
    ids.reserve(ids.size() + static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        ids.push_back(std::stoll(pg::Text(result.get(), r, 0)));
        Record& record = records.emplace_back();
        for (int j = 0; j < FieldCount<Record>; ++j)
            FieldOf(record, j) = pg::Text(result.get(), r, j + 1);
    }
}

// The table's records 1..count as a vector, and back.
template <class Record, std::int64_t Bound, class Count>
std::vector<Record> RecordsOf(const Table<Record, Bound>& table, Count count) {
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 1; i <= count; ++i)
        records.push_back(table[i]);
    return records;
}
// Records before `from` are in the table already.
template <class Record, std::int64_t Bound, class Count>
void FillTable(const std::vector<Record>& records, Table<Record, Bound>& table, Count& count,
               std::size_t from = 0) {
    if (static_cast<std::int64_t>(records.size()) > Bound)
        throw ServerFault(FillIn(Translated("Server", "The server holds more than %1 records in one store."),
                                 {std::to_string(Bound)}));
    table.reserve(static_cast<std::int64_t>(records.size()));
    for (std::size_t k = from; k < records.size(); ++k)
        table[static_cast<std::int64_t>(k + 1)] = records[k];
    count = static_cast<Count>(records.size());
}

// The updates of one changed record: a counter of the statistics is raised by the difference, so
// what other computers added in the meantime stays; any other field takes the new text.
template <class Record>
void UpdateFields(PGconn* conn, std::int64_t id, const Record& before, const Record& after) {
    using T = TableOf<Record>;
    for (int j = 0; j < FieldCount<Record>; ++j) {
        const std::string& old = FieldOf(before, j);
        const std::string& now = FieldOf(after, j);
        if (old == now) continue;
        const std::string column(T::Columns[static_cast<std::size_t>(j)]);
        const auto from = std::is_same_v<Record, StatsRecord> && j >= 2 ? CounterValue(old) : std::nullopt;
        const auto to = from ? CounterValue(now) : std::nullopt;
        if (from && to) {
            pg::Exec(conn,
                     "UPDATE " + std::string(T::Name) + " SET " + column + " = LEAST(CASE WHEN " + column +
                         " ~ '^[0-9]{1,16}$' THEN " + column +
                         "::numeric ELSE 0 END + $2::numeric, 9007199254740991)::text WHERE id = $1",
                     {std::to_string(id), NumberText(*to - *from)});
        } else {
            pg::Exec(conn, "UPDATE " + std::string(T::Name) + " SET " + column + " = $2 WHERE id = $1",
                     {std::to_string(id), now});
        }
    }
}

// The statistics record another computer made for this player since this one read the store: a
// player who starts his first game on two computers at once gets one record, not two.
std::optional<std::int64_t> OtherStatsOf(PGconn* conn, const std::string& player) {
    if (player.empty()) return std::nullopt;
    pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(StatsLock)});
    const pg::Result found = pg::Exec(conn, "SELECT min(id) FROM stats WHERE player = $1", {player});
    if (PQgetisnull(found.get(), 0, 0)) return std::nullopt;
    return std::stoll(pg::Text(found.get(), 0, 0));
}

// A new statistics record as InitStatsRecord starts it: what its counters have more is this
// computer's to add.
StatsRecord StartingStats(const StatsRecord& record) {
    StatsRecord start = record;
    for (int j = 2; j < FieldCount<StatsRecord>; ++j)
        FieldOf(start, j) = "0";
    return start;
}

// Sends the difference between a snapshot and the table's records now: the snapshot's records that
// the new list keeps in order stay (changed fields updated in place when their place is the same),
// those it drops are deleted, and the rest are inserted after them (a new statistics record of a
// player who has one on the server by now adds to that one instead, unless importing). Returns
// false when the rows went through COPY, so their ids are unknown until the store is read again.
template <class Record>
bool SendDifference(PGconn* conn, const std::vector<Record>& before,
                    const std::vector<std::int64_t>& beforeIds, const std::vector<Record>& after,
                    std::vector<std::int64_t>& afterIds, bool importing = false) {
    using T = TableOf<Record>;
    afterIds.clear();
    std::vector<std::int64_t> deleted;
    std::size_t kept = 0; // after[0..kept) are rows of the snapshot
    if constexpr (std::is_same_v<Record, WordRecord>) {
        // A word list keeps its order: an edit deletes or appends; a whole list replaces it.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (kept < after.size() && FieldOf(after[kept], 0) == FieldOf(before[i], 0) &&
                FieldOf(after[kept], 1) == FieldOf(before[i], 1)) {
                afterIds.push_back(beforeIds[i]);
                ++kept;
            } else {
                deleted.push_back(beforeIds[i]);
            }
        }
    } else {
        // Players, statistics and games change in place, grow at the end, or shrink from it.
        kept = std::min(before.size(), after.size());
        for (std::size_t i = 0; i < kept; ++i) {
            UpdateFields(conn, beforeIds[i], before[i], after[i]);
            afterIds.push_back(beforeIds[i]);
        }
        for (std::size_t i = kept; i < before.size(); ++i)
            deleted.push_back(beforeIds[i]);
    }
    if (!deleted.empty())
        pg::Exec(conn, "DELETE FROM " + std::string(T::Name) + " WHERE id = ANY($1::bigint[])",
                 {IdArray(deleted)});
    const std::size_t added = after.size() - kept;
    if (added > RowByRowLimit) {
        std::vector<std::vector<const std::string*>> rows;
        rows.reserve(added);
        for (std::size_t i = kept; i < after.size(); ++i) {
            auto& row = rows.emplace_back();
            for (int j = 0; j < FieldCount<Record>; ++j)
                row.push_back(&FieldOf(after[i], j));
        }
        pg::CopyIn(conn, CopyStatement<Record>(), rows);
        return false;
    }
    const std::string insert = InsertStatement<Record>();
    for (std::size_t i = kept; i < after.size(); ++i) {
        if constexpr (std::is_same_v<Record, StatsRecord>) {
            if (const auto other = importing ? std::nullopt : OtherStatsOf(conn, after[i].Player)) {
                UpdateFields(conn, *other, StartingStats(after[i]), after[i]);
                afterIds.push_back(*other);
                continue;
            }
        }
        const pg::Result result = pg::Exec(conn, insert, FieldsOf(after[i]));
        afterIds.push_back(std::stoll(pg::Text(result.get(), 0, 0)));
    }
    return true;
}

// The rules that span players, checked under the roster lock against what the server holds now,
// for the records this change adds or gives a new password.
std::optional<Refusal> CheckRoster(PGconn* conn, const std::vector<PlayerRecord>& before,
                                   const std::vector<PlayerRecord>& after) {
    pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(RosterLock)});
    std::vector<PlayerRecord> server;
    std::vector<std::int64_t> ids;
    ReadRows(conn, server, ids, 0);
    AppState roster; // the server's roster, for its salt
    FillTable(server, roster.PlayerTable, roster.PlayerCount);
    const bool hasSalt = std::any_of(server.begin(), server.end(),
                                     [](const PlayerRecord& p) { return IsPasswordHash(p.Password); });
    const Salt salt = hasSalt ? RosterSalt(roster) : Salt{};

    const std::size_t added = after.size() > before.size() ? after.size() - before.size() : 0;
    if (added > 0 && server.size() + added > static_cast<std::size_t>(MaxPlayers))
        return Refusal{FillIn(Translated("Server", "The roster is full: it holds %1 players."),
                              {std::to_string(server.size())})};
    for (std::size_t i = 0; i < after.size(); ++i) {
        const PlayerRecord& player = after[i];
        const bool isNew = i >= before.size();
        if (isNew) {
            const std::string_view name = TrimRightSpaces(player.Name);
            for (const PlayerRecord& other : server)
                if (TrimRightSpaces(other.Name) == name)
                    return Refusal{FillIn(Translated("Server", "Another computer has just added a player "
                                                               "named %1. Please choose another name!"),
                                          {player.Name})};
        }
        if (!isNew && player.Password == before[i].Password) continue;
        for (const PlayerRecord& other : server)
            if (other.Name != player.Name && other.Password == player.Password)
                return Refusal{Translated("Server", "Another player has just chosen that password on another "
                                                    "computer. Please choose another one!")};
        if (hasSalt && IsPasswordHash(player.Password) && NeedsRehash(player.Password, salt))
            return Refusal{Translated(
                "Server",
                "The roster was just changed on another computer. Please enter the password again!")};
    }
    return std::nullopt;
}

} // namespace

std::string DescribeConnection(const std::string& connection) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), &error);
    if (options == nullptr) {
        if (error != nullptr) PQfreemem(error);
        return "the database server";
    }
    std::string host, port, dbname, service;
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
        const std::string_view key = o->keyword;
        const std::string value = o->val != nullptr ? o->val : "";
        if (key == "host" || (key == "hostaddr" && host.empty())) host = value;
        if (key == "port") port = value;
        if (key == "dbname") dbname = value;
        if (key == "service") service = value;
    }
    PQconninfoFree(options);
    if (!service.empty() && host.empty() && dbname.empty()) return "the database service \"" + service + "\"";
    std::string text = "database \"" + (dbname.empty() ? std::string("(default)") : dbname) + "\" on ";
    text += host.empty() ? std::string("the local server") : host;
    if (!port.empty()) text += ":" + port;
    return text;
}

namespace {

// A setting that is a bare name names a service of the service file.
std::string AsConnectionString(const std::string& setting) {
    const bool bareName = setting.find('=') == std::string::npos && setting.find("://") == std::string::npos;
    return bareName && !setting.empty() ? "service=" + setting : setting;
}

bool HoldsPassword(const std::string& connection) {
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), nullptr);
    if (options == nullptr) return false;
    bool found = false;
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o)
        if (std::string_view(o->keyword) == "password" && o->val != nullptr && *o->val != '\0') found = true;
    PQconninfoFree(options);
    return found;
}

} // namespace

ServerStore::ServerStore(const std::string& connection)
    : connection_(AsConnectionString(connection)), where_(DescribeConnection(connection_)) {
    if (HoldsPassword(connection_))
        throw ServerFault(
            FillIn(Translated("Server", "The database setting for %1 holds a password. Gallowsby "
                                        "keeps no database password: put it in ~/.pgpass or a "
                                        "service file, or use peer or certificate authentication."),
                   {where_}));
    Connect();
    Migrate();
}

void ServerStore::Connect() {
    const std::array<const char*, 4> keys{"dbname", "fallback_application_name", "client_encoding", nullptr};
    const std::array<const char*, 4> values{connection_.c_str(), "gallowsby", "LATIN1", nullptr};
    conn_.reset(PQconnectdbParams(keys.data(), values.data(), 1));
    if (!conn_)
        throw ServerFault(FillIn(Translated("Server", "Unable to reach %1: out of memory."), {where_}));
    if (PQstatus(conn_.get()) != CONNECTION_OK) {
        std::string reason = PQerrorMessage(conn_.get());
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        conn_.reset();
        throw ServerFault(FillIn(Translated("Server", "Unable to reach %1:"), {where_}) + "\n" + reason);
    }
}

void ServerStore::Reconnect() {
    if (conn_ && PQstatus(conn_.get()) == CONNECTION_OK) return;
    Connect();
}

void ServerStore::Migrate() {
    PGconn* conn = conn_.get();
    try {
        pg::Exec(conn, "BEGIN");
        pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(MigrationLock)});
        const pg::Result exists = pg::Exec(conn, "SELECT to_regclass('schema_version') IS NOT NULL");
        int version = 0;
        if (pg::Text(exists.get(), 0, 0) == "t") {
            const pg::Result current = pg::Exec(conn, "SELECT coalesce(max(version), 0) FROM schema_version");
            version = std::stoi(pg::Text(current.get(), 0, 0));
        } else {
            pg::Exec(conn, "CREATE TABLE schema_version (version integer NOT NULL)");
        }
        if (version > ServerSchemaVersion) {
            pg::Exec(conn, "ROLLBACK");
            throw ServerFault(
                FillIn(Translated("Server", "The records in %1 have layout %2, newer than this "
                                            "Gallowsby knows (layout %3). Please install the newer "
                                            "Gallowsby on this computer; nothing was changed."),
                       {where_, std::to_string(version), std::to_string(ServerSchemaVersion)}));
        }
        for (; version < ServerSchemaVersion; ++version) {
            const pg::Result applied(
                PQexec(conn, std::string(Migrations[static_cast<std::size_t>(version)]).c_str()));
            if (PQresultStatus(applied.get()) != PGRES_COMMAND_OK)
                throw pg::Error(PQresultErrorMessage(applied.get()), PQstatus(conn) != CONNECTION_OK, "");
            pg::Exec(conn, "INSERT INTO schema_version VALUES ($1)", {std::to_string(version + 1)});
        }
        pg::Exec(conn, "COMMIT");
    } catch (const pg::Error& error) {
        conn_.reset();
        throw ServerFault(FillIn(Translated("Server", "Unable to set up the records in %1:"), {where_}) +
                          "\n" + error.what());
    }
}

std::array<std::int64_t, 4> ServerStore::ServerVersions() {
    const pg::Result result = pg::Exec(conn_.get(), "SELECT store, version FROM store_versions");
    std::array<std::int64_t, 4> versions{-1, -1, -1, -1};
    for (int r = 0; r < PQntuples(result.get()); ++r) {
        const std::string store = pg::Text(result.get(), r, 0);
        for (std::size_t s = 0; s < StoreNames.size(); ++s)
            if (store == StoreNames[s]) versions[s] = std::stoll(pg::Text(result.get(), r, 1));
    }
    return versions;
}

namespace {

// Reads one store again when its version moved, into the snapshot and the table. Games only grow
// in play: the rows after the last one a read saw are read (this program's own sent rows among
// them) and only they are written into the table; when the count then differs from the server's
// (a row committed late, or rows removed), the store is read whole.
template <class Record, std::int64_t Bound, class Count, class Snap>
void ReadStore(PGconn* conn, std::int64_t version, Snap& snapshot, Table<Record, Bound>& table,
               Count& count) {
    if (version == snapshot.Version) return;
    std::size_t kept = 0;
    if (std::is_same_v<Record, GameRecord> && snapshot.Version >= 0) {
        kept = static_cast<std::size_t>(
            std::upper_bound(snapshot.Ids.begin(), snapshot.Ids.end(), snapshot.ReadUpTo) -
            snapshot.Ids.begin());
        snapshot.Records.resize(kept);
        snapshot.Ids.resize(kept);
        ReadRows(conn, snapshot.Records, snapshot.Ids, snapshot.ReadUpTo);
        const pg::Result total = pg::Exec(conn, "SELECT count(*) FROM " + std::string(TableOf<Record>::Name));
        if (std::stoull(pg::Text(total.get(), 0, 0)) != snapshot.Records.size()) kept = 0;
    }
    if (kept == 0) {
        snapshot.Records.clear();
        snapshot.Ids.clear();
        ReadRows(conn, snapshot.Records, snapshot.Ids, 0);
    }
    FillTable(snapshot.Records, table, count, kept);
    snapshot.ReadUpTo = snapshot.Ids.empty() ? 0 : snapshot.Ids.back();
    snapshot.Version = version;
}

// The id of the record at a 1-based place of a snapshot, 0 when there is none.
std::int64_t IdAt(const std::vector<std::int64_t>& ids, std::int64_t place) {
    return place >= 1 && place <= static_cast<std::int64_t>(ids.size())
               ? ids[static_cast<std::size_t>(place - 1)]
               : 0;
}

// Where a record is after a store was read again: records other computers added may come before it.
std::int16_t PlaceOf(const std::vector<std::int64_t>& ids, std::int64_t id, std::int16_t place) {
    if (id == 0) return place;
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? place : static_cast<std::int16_t>(found - ids.begin() + 1);
}

} // namespace

void ServerStore::Refresh(AppState& state) {
    try {
        Reconnect();
        PGconn* conn = conn_.get();
        const std::int64_t playerId = IdAt(players_.Ids, state.PlayerIndex);
        const std::int64_t statsId = IdAt(stats_.Ids, state.StatsIndex);
        pg::Exec(conn, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        const auto versions = ServerVersions();
        if (!state.Unsaved.Players)
            ReadStore(conn, versions[0], players_, state.PlayerTable, state.PlayerCount);
        if (!state.Unsaved.Stats) ReadStore(conn, versions[1], stats_, state.StatsTable, state.StatsCount);
        if (!state.Unsaved.Words) ReadStore(conn, versions[2], words_, state.WordTable, state.WordCount);
        if (!state.Unsaved.Games) ReadStore(conn, versions[3], games_, state.GameTable, state.GameCount);
        pg::Exec(conn, "COMMIT");
        state.PlayerIndex = PlaceOf(players_.Ids, playerId, state.PlayerIndex);
        state.StatsIndex = PlaceOf(stats_.Ids, statsId, state.StatsIndex);
    } catch (const pg::Error& error) {
        if (conn_) RollBack(conn_.get());
        throw ServerFault(FillIn(Translated("Server", "Unable to read the records in %1:"), {where_}) + "\n" +
                          error.what());
    }
}

bool ServerStore::WasCommitted(const std::string& token) {
    const pg::Result result = pg::Exec(conn_.get(), "SELECT 1 FROM sent_changes WHERE token = $1", {token});
    return PQntuples(result.get()) > 0;
}

SendOutcome ServerStore::Send(AppState& state) {
    if (!state.Unsaved.Any()) return {};
    try {
        Reconnect();
    } catch (const ServerFault& fault) {
        return {SendStatus::Lost, fault.what()};
    }
    try {
        if (!pendingToken_.empty()) {
            // The last commit was sent but not confirmed: when it arrived, the server holds the
            // change already, and the tables are read back instead of sending it twice.
            const bool arrived = WasCommitted(pendingToken_);
            pendingToken_.clear();
            if (arrived) {
                state.Unsaved = {};
                players_.Version = stats_.Version = words_.Version = games_.Version = -1;
                Refresh(state);
                return {};
            }
        }
    } catch (const pg::Error& error) {
        return {SendStatus::Lost,
                FillIn(Translated("Server", "Unable to save to %1:"), {where_}) + "\n" + error.what()};
    } catch (const ServerFault& fault) {
        return {SendStatus::Lost, fault.what()};
    }
    return SendOnce(state, NewToken());
}

SendOutcome ServerStore::SendOnce(AppState& state, const std::string& token) {
    PGconn* conn = conn_.get();
    const UnsavedStores sending = state.Unsaved;
    // The stores as they will be once this commits, and their row ids.
    Snapshot<PlayerRecord> players;
    Snapshot<StatsRecord> stats;
    Snapshot<WordRecord> words;
    Snapshot<GameRecord> games;
    std::array<bool, 4> idsKnown{true, true, true, true};
    std::array<std::int64_t, 4> newVersions{-1, -1, -1, -1};
    bool committing = false;
    try {
        pg::Exec(conn, "BEGIN");
        // Rows sent through COPY whose ids were not read back (the read after the commit failed):
        // the snapshot is the server's rows again, so the difference is taken from those.
        auto knowIds = [conn](auto& snapshot) {
            if (snapshot.Ids.size() == snapshot.Records.size()) return;
            snapshot.Records.clear();
            snapshot.Ids.clear();
            ReadRows(conn, snapshot.Records, snapshot.Ids, 0);
            snapshot.Version = -1;
        };
        knowIds(players_);
        knowIds(stats_);
        knowIds(words_);
        knowIds(games_);
        if (sending.Players) {
            players.Records = RecordsOf(state.PlayerTable, state.PlayerCount);
            if (auto refusal = CheckRoster(conn, players_.Records, players.Records)) {
                pg::Exec(conn, "ROLLBACK");
                // The table goes back to what the server holds; the refused change is dropped.
                state.Unsaved.Players = false;
                players_.Version = -1;
                Refresh(state);
                return {SendStatus::Refused, refusal->Message};
            }
            idsKnown[0] = SendDifference(conn, players_.Records, players_.Ids, players.Records, players.Ids);
        }
        if (sending.Stats) {
            stats.Records = RecordsOf(state.StatsTable, state.StatsCount);
            idsKnown[1] = SendDifference(conn, stats_.Records, stats_.Ids, stats.Records, stats.Ids);
        }
        if (sending.Words) {
            words.Records = RecordsOf(state.WordTable, state.WordCount);
            idsKnown[2] = SendDifference(conn, words_.Records, words_.Ids, words.Records, words.Ids);
        }
        if (sending.Games) {
            games.Records = RecordsOf(state.GameTable, state.GameCount);
            idsKnown[3] = SendDifference(conn, games_.Records, games_.Ids, games.Records, games.Ids);
        }
        const std::array<bool, 4> flags{sending.Players, sending.Stats, sending.Words, sending.Games};
        for (std::size_t s = 0; s < flags.size(); ++s) {
            if (!flags[s]) continue;
            const pg::Result bumped = pg::Exec(
                conn, "UPDATE store_versions SET version = version + 1 WHERE store = $1 RETURNING version",
                {std::string(StoreNames[s])});
            newVersions[s] = std::stoll(pg::Text(bumped.get(), 0, 0));
        }
        pg::Exec(conn, "INSERT INTO sent_changes (token) VALUES ($1)", {token});
        committing = true;
        pg::Exec(conn, "COMMIT");
    } catch (const pg::Error& error) {
        if (committing && error.Lost) pendingToken_ = token;
        RollBack(conn);
        return {SendStatus::Lost,
                FillIn(Translated("Server", "Unable to save to %1:"), {where_}) + "\n" + error.what()};
    } catch (const ServerFault& fault) {
        return {SendStatus::Lost, fault.what()};
    }
    // Committed: the sent tables are the new snapshot. A version that moved by more than this change
    // had changes from other computers too; it stays behind, so the next refresh reads them.
    auto take = [&](auto& snapshot, auto& sent, std::size_t s) {
        if (newVersions[s] < 0) return;
        const bool alone = snapshot.Version >= 0 && newVersions[s] == snapshot.Version + 1 && idsKnown[s];
        snapshot.Records = std::move(sent.Records);
        snapshot.Ids = std::move(sent.Ids);
        // Games read on from their last read row; another store is read whole.
        const bool readsOn = s == 3 && idsKnown[s] && snapshot.Version >= 0;
        snapshot.Version = alone ? newVersions[s] : (readsOn ? snapshot.Version : -1);
        if (!idsKnown[s]) snapshot.Ids.clear();
    };
    take(players_, players, 0);
    take(stats_, stats, 1);
    take(words_, words, 2);
    take(games_, games, 3);
    state.Unsaved = {};
    if (!idsKnown[0] || !idsKnown[1] || !idsKnown[2] || !idsKnown[3]) {
        try {
            Refresh(state);
        } catch (const ServerFault&) {
            // Sent all the same; the next refresh reads the rows' ids.
        }
    }
    return {};
}

void ServerStore::Import(const AppState& state) {
    PGconn* conn = conn_.get();
    try {
        pg::Exec(conn, "BEGIN");
        pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(RosterLock)});
        const pg::Result counts =
            pg::Exec(conn, "SELECT (SELECT count(*) FROM players) + (SELECT count(*) FROM stats) "
                           "+ (SELECT count(*) FROM words) + (SELECT count(*) FROM games)");
        if (pg::Text(counts.get(), 0, 0) != "0") {
            pg::Exec(conn, "ROLLBACK");
            throw ServerFault(
                FillIn(Translated("Server", "The records in %1 are not empty; an import goes into "
                                            "an empty database only."),
                       {where_}));
        }
        Snapshot<PlayerRecord> noPlayers;
        Snapshot<StatsRecord> noStats;
        Snapshot<WordRecord> noWords;
        Snapshot<GameRecord> noGames;
        std::vector<std::int64_t> ids;
        SendDifference(conn, noPlayers.Records, noPlayers.Ids,
                       RecordsOf(state.PlayerTable, state.PlayerCount), ids, true);
        SendDifference(conn, noStats.Records, noStats.Ids, RecordsOf(state.StatsTable, state.StatsCount), ids,
                       true);
        SendDifference(conn, noWords.Records, noWords.Ids, RecordsOf(state.WordTable, state.WordCount), ids,
                       true);
        SendDifference(conn, noGames.Records, noGames.Ids, RecordsOf(state.GameTable, state.GameCount), ids,
                       true);
        pg::Exec(conn, "UPDATE store_versions SET version = version + 1");
        pg::Exec(conn, "COMMIT");
    } catch (const pg::Error& error) {
        RollBack(conn);
        throw ServerFault(FillIn(Translated("Server", "Unable to import into %1:"), {where_}) + "\n" +
                          error.what());
    }
    players_.Version = stats_.Version = words_.Version = games_.Version = -1;
}

} // namespace gallowsby

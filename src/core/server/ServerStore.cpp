#include "core/server/ServerStore.h"
#include "core/server/ClassroomRules.h"
#include "core/server/PgHandles.h"
#include "core/text/Translation.h"

#include "core/roster/Passwords.h"
#include "core/services/Log.h"
#include "core/store/Formats.h"
#include "core/store/StoreTable.h"
#include "core/store/Stores.h"
#include "core/text/CodePage.h"
#include "core/text/TextUtils.h"

#include <sodium.h>

#include <algorithm>
#include <set>
#include <span>
#include <string_view>

namespace gallowsby {
namespace {

using Kind = FieldType;
using Column = StoreColumn;

// The server table of a record type, from the store table. Its column names are constants of the
// program, the only text ever joined into a statement.
template <class Record> struct ServerTableOf {
    static constexpr const StoreEntry& Entry = EntryOf(StoreOf<Record>);
    static constexpr std::string_view Name = Entry.ServerTable;
    static constexpr int Store = static_cast<int>(StoreOf<Record>);
    static constexpr std::span<const StoreColumn> Columns = Entry.Columns;
};

// A column as the records hold it. A pupil's connection reads no password.
std::string ReadExpression(const Column& column, bool hidePasswords) {
    const std::string name(column.Name);
    switch (column.Type) {
    case Kind::Counter:
        return name + "::text";
    case Kind::ShortDate:
        return "coalesce(to_char(" + name + ", 'FMMM/FMDD/YY'), '')";
    case Kind::LongDate:
        return "coalesce(to_char(" + name + ", 'FMMM/FMDD/YYYY'), '')";
    case Kind::Text:
        break;
    }
    return hidePasswords && column.Name == "password" ? std::string("''::text") : name;
}

// A field's text as the column takes it: a counter that is no whole number is 0 and a date that is
// none is NULL, as the store files read them.
std::string WriteExpression(const Column& column, const std::string& value) {
    switch (column.Type) {
    case Kind::Counter:
        return "gallowsby_counter(" + value + ")";
    case Kind::ShortDate:
    case Kind::LongDate:
        return "gallowsby_date(" + value + ")";
    case Kind::Text:
        break;
    }
    return value;
}

std::string ColumnNames(const auto& columns) {
    std::string text;
    for (const Column& column : columns)
        text += (text.empty() ? "" : ", ") + std::string(column.Name);
    return text;
}

// Text crosses this edge as UTF-8 on the server and page bytes in the program.
std::string ToServer(const std::string& page) {
    return PageToUtf8(page);
}
std::string FromServer(std::string_view utf8) {
    return Utf8ToPageLossy(utf8);
}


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
)SQL",
                                                                      R"SQL(
-- Layout 2: the database speaks SQL. Text moves to the letters themselves (layout 1 kept the page's
-- bytes 0x80-0x9F as C1 control characters); counters become integers, dates dates (a text that is
-- no date becomes NULL, which reads back as an empty field).
CREATE FUNCTION gallowsby_counter(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN t ~ '^[0-9]{1,16}$' AND t::numeric <= 9007199254740991 THEN t::bigint ELSE 0 END
$$;
CREATE FUNCTION gallowsby_date(t text) RETURNS date LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  parts text[] := regexp_match(t, '^\s*([0-9]{1,2})[^0-9]([0-9]{1,2})[^0-9]([0-9]{2}|[0-9]{4})\s*$');
  year integer;
BEGIN
  IF parts IS NULL THEN RETURN NULL; END IF;
  year := parts[3]::integer;
  IF length(parts[3]) = 2 THEN year := year + CASE WHEN year < 70 THEN 2000 ELSE 1900 END; END IF;
  RETURN make_date(year, parts[1]::integer, parts[2]::integer);
EXCEPTION WHEN others THEN
  RETURN NULL;
END $$;
DO $$
DECLARE
  c record;
  controls text := chr(128)||chr(130)||chr(131)||chr(132)||chr(133)||chr(134)||chr(135)||chr(136)||chr(137)
    ||chr(138)||chr(139)||chr(140)||chr(142)||chr(145)||chr(146)||chr(147)||chr(148)||chr(149)||chr(150)
    ||chr(151)||chr(152)||chr(153)||chr(154)||chr(155)||chr(156)||chr(158)||chr(159);
  letters text := chr(8364)||chr(8218)||chr(402)||chr(8222)||chr(8230)||chr(8224)||chr(8225)||chr(710)
    ||chr(8240)||chr(352)||chr(8249)||chr(338)||chr(381)||chr(8216)||chr(8217)||chr(8220)||chr(8221)
    ||chr(8226)||chr(8211)||chr(8212)||chr(732)||chr(8482)||chr(353)||chr(8250)||chr(339)||chr(382)||chr(376);
BEGIN
  IF current_setting('server_encoding') <> 'UTF8' THEN RETURN; END IF;
  FOR c IN SELECT table_name, column_name FROM information_schema.columns
           WHERE table_schema = current_schema() AND table_name IN ('players', 'stats', 'words', 'games')
             AND data_type = 'text' LOOP
    EXECUTE format('UPDATE %I SET %I = translate(%I, $1, $2) WHERE %I ~ ''[\x80-\x9f]''',
                   c.table_name, c.column_name, c.column_name, c.column_name) USING controls, letters;
  END LOOP;
END $$;
ALTER TABLE players ALTER COLUMN start_date DROP NOT NULL;
ALTER TABLE players ALTER COLUMN start_date TYPE date USING gallowsby_date(start_date);
ALTER TABLE games ALTER COLUMN game_date DROP NOT NULL;
ALTER TABLE games ALTER COLUMN game_date TYPE date USING gallowsby_date(game_date);
ALTER TABLE stats
  ALTER COLUMN games_completed TYPE bigint USING gallowsby_counter(games_completed),
  ALTER COLUMN games_cancelled TYPE bigint USING gallowsby_counter(games_cancelled),
  ALTER COLUMN sum_places TYPE bigint USING gallowsby_counter(sum_places),
  ALTER COLUMN sum_things TYPE bigint USING gallowsby_counter(sum_things),
  ALTER COLUMN sum_phrase TYPE bigint USING gallowsby_counter(sum_phrase),
  ALTER COLUMN sum_people TYPE bigint USING gallowsby_counter(sum_people),
  ALTER COLUMN sum_sports TYPE bigint USING gallowsby_counter(sum_sports),
  ALTER COLUMN win_places TYPE bigint USING gallowsby_counter(win_places),
  ALTER COLUMN win_things TYPE bigint USING gallowsby_counter(win_things),
  ALTER COLUMN win_phrase TYPE bigint USING gallowsby_counter(win_phrase),
  ALTER COLUMN win_people TYPE bigint USING gallowsby_counter(win_people),
  ALTER COLUMN win_sports TYPE bigint USING gallowsby_counter(win_sports),
  ALTER COLUMN loss_places TYPE bigint USING gallowsby_counter(loss_places),
  ALTER COLUMN loss_things TYPE bigint USING gallowsby_counter(loss_things),
  ALTER COLUMN loss_phrase TYPE bigint USING gallowsby_counter(loss_phrase),
  ALTER COLUMN loss_people TYPE bigint USING gallowsby_counter(loss_people),
  ALTER COLUMN loss_sports TYPE bigint USING gallowsby_counter(loss_sports),
  ALTER COLUMN sum_word_length TYPE bigint USING gallowsby_counter(sum_word_length),
  ALTER COLUMN right_guesses TYPE bigint USING gallowsby_counter(right_guesses),
  ALTER COLUMN wrong_guesses TYPE bigint USING gallowsby_counter(wrong_guesses);
)SQL"};

// A rule that spans computers refused the change; the message is for the user.
struct Refusal {
    std::string Message;
};

template <class Record> std::string SelectAll(bool hidePasswords) {
    using T = ServerTableOf<Record>;
    std::string columns;
    for (const Column& column : T::Columns)
        columns += ", " + ReadExpression(column, hidePasswords);
    return "SELECT id" + columns + " FROM " + std::string(T::Name) + " WHERE id > $1 ORDER BY id";
}

template <class Record> std::string InsertStatement() {
    using T = ServerTableOf<Record>;
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "$" + a number.
    std::string values;
    for (std::size_t c = 0; c < T::Columns.size(); ++c) {
        if (c > 0) values += ", ";
        std::string param = "$";
        param += std::to_string(c + 1);
        values += WriteExpression(T::Columns[c], param);
    }
    return "INSERT INTO " + std::string(T::Name) + " (" + ColumnNames(T::Columns) + ") VALUES (" + values +
           ") RETURNING id";
}

// Many rows go through COPY into a scratch table of text, then into the store's table converted as
// one insert does, in their order.
template <class Record> std::string StagingTable() {
    using T = ServerTableOf<Record>;
    std::string columns;
    for (const Column& column : T::Columns)
        columns += ", " + std::string(column.Name) + " text";
    return "CREATE TEMP TABLE gallowsby_staging (place bigserial" + columns + ") ON COMMIT DROP";
}
template <class Record> std::string FromStaging() {
    using T = ServerTableOf<Record>;
    std::string values;
    for (const Column& column : T::Columns)
        values += (values.empty() ? "" : ", ") + WriteExpression(column, std::string(column.Name));
    return "INSERT INTO " + std::string(T::Name) + " (" + ColumnNames(T::Columns) + ") SELECT " + values +
           " FROM gallowsby_staging ORDER BY place";
}

template <class Record> std::vector<pg::Param> FieldsOf(const Record& record) {
    std::vector<pg::Param> params;
    for (int j = 0; j < FieldCount<Record>; ++j)
        params.emplace_back(ToServer(FieldOf(record, j)));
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

// A text array's literal: each element quoted, its quotes and backslashes escaped.
std::string TextArray(const std::vector<std::string>& items) {
    std::string text = "{";
    for (const std::string& item : items) {
        if (text.size() > 1) text += ',';
        text += '"';
        for (const char c : item) {
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
        text += '"';
    }
    return text + "}";
}

// Ends an open transaction where the connection still stands; a lost one has ended it already.
void RollBack(PGconn* conn) {
    if (PQstatus(conn) != CONNECTION_OK) return;
    try {
        pg::Exec(conn, "ROLLBACK");
    } catch (const pg::Error&) {
        // Lost meanwhile: the server ended the transaction itself.
    }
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
void ReadRows(PGconn* conn, std::vector<Record>& records, std::vector<std::int64_t>& ids, std::int64_t afterId,
              bool hidePasswords = false) {
    const pg::Result result = pg::Exec(conn, SelectAll<Record>(hidePasswords), {std::to_string(afterId)});
    const int rows = PQntuples(result.get());
    records.reserve(records.size() + static_cast<std::size_t>(rows));
    ids.reserve(ids.size() + static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        ids.push_back(std::stoll(pg::Text(result.get(), r, 0)));
        Record& record = records.emplace_back();
        for (int j = 0; j < FieldCount<Record>; ++j)
            FieldOf(record, j) = FromServer(pg::Text(result.get(), r, j + 1));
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
    using T = ServerTableOf<Record>;
    for (int j = 0; j < FieldCount<Record>; ++j) {
        const std::string& old = FieldOf(before, j);
        const std::string& now = FieldOf(after, j);
        if (old == now) continue;
        const Column& column = T::Columns[static_cast<std::size_t>(j)];
        const std::string name(column.Name);
        const auto from = column.Type == Kind::Counter ? CounterValue(old) : std::nullopt;
        const auto to = from ? CounterValue(now) : std::nullopt;
        if (from && to) {
            pg::Exec(conn,
                     "UPDATE " + std::string(T::Name) + " SET " + name + " = GREATEST(0, LEAST(" + name +
                         " + $2::bigint, 9007199254740991)) WHERE id = $1",
                     {std::to_string(id), NumberText(*to - *from)});
        } else {
            pg::Exec(conn,
                     "UPDATE " + std::string(T::Name) + " SET " + name + " = " + WriteExpression(column, "$2") +
                         " WHERE id = $1",
                     {std::to_string(id), ToServer(now)});
        }
    }
}

// The statistics record another computer made for this player since this one read the store: a
// player who starts his first game on two computers at once gets one record, not two.
std::optional<std::int64_t> OtherStatsOf(PGconn* conn, const std::string& player) {
    if (player.empty()) return std::nullopt;
    pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(StatsLock)});
    const pg::Result found = pg::Exec(conn, "SELECT min(id) FROM stats WHERE player = $1", {ToServer(player)});
    if (PQgetisnull(found.get(), 0, 0)) return std::nullopt;
    return std::stoll(pg::Text(found.get(), 0, 0));
}

// A new statistics record as InitStatsRecord starts it: what its counters have more is this
// computer's to add.
StatsRecord StartingStats(const StatsRecord& record) {
    StatsRecord start = record;
    for (int j = EntryOf(StoreKind::Stats).FirstCounter; j < FieldCount<StatsRecord>; ++j)
        FieldOf(start, j).assign(1, '0'); // not = "0": GCC 12 at -O3 warns falsely (-Wrestrict)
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
    using T = ServerTableOf<Record>;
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
                 {IdArray(deleted)}, pg::LongSeconds);
    const std::size_t added = after.size() - kept;
    if (added > RowByRowLimit) {
        std::vector<std::vector<const std::string*>> rows;
        rows.reserve(added);
        std::vector<std::string> converted;
        converted.reserve(added * static_cast<std::size_t>(FieldCount<Record>));
        for (std::size_t i = kept; i < after.size(); ++i) {
            auto& row = rows.emplace_back();
            for (int j = 0; j < FieldCount<Record>; ++j)
                row.push_back(&converted.emplace_back(ToServer(FieldOf(after[i], j))));
        }
        pg::Exec(conn, StagingTable<Record>());
        pg::CopyIn(conn, "COPY gallowsby_staging (" + ColumnNames(T::Columns) + ") FROM STDIN", rows);
        pg::Exec(conn, FromStaging<Record>(), {}, pg::LongSeconds);
        pg::Exec(conn, "DROP TABLE gallowsby_staging");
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

std::string ServerStore::ServerMessage(const char* context, const std::exception& error) const {
    return FillIn(Translated("Server", context), {where_}) + "\n" + FromServer(error.what());
}

void ServerStore::Connect() {
    // A network that fails is noticed: the connection gives up after 10 s, TCP probes an idle
    // connection after 5 s and gives up on unacknowledged data after 10 s. The user's connection
    // string, which comes after these, may set others.
    const std::array<const char*, 10> keys{"connect_timeout",  "keepalives", "keepalives_idle",
                                           "keepalives_interval", "keepalives_count", "tcp_user_timeout",
                                           "dbname", "fallback_application_name", "client_encoding", nullptr};
    const std::array<const char*, 10> values{"10", "1",  "5", "2", "3", "10000", connection_.c_str(),
                                             "gallowsby", "UTF8", nullptr};
    conn_.reset(PQconnectdbParams(keys.data(), values.data(), 1));
    if (!conn_)
        throw ServerFault(FillIn(Translated("Server", "Unable to reach %1: out of memory."), {where_}));
    if (PQstatus(conn_.get()) != CONNECTION_OK) {
        std::string reason = FromServer(PQerrorMessage(conn_.get()));
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
            reason.pop_back();
        conn_.reset();
        throw ServerFault(FillIn(Translated("Server", "Unable to reach %1:"), {where_}) + "\n" + reason);
    }
    pg::PrepareConnection(conn_.get());
}

void ServerStore::Reconnect() {
    if (conn_ && PQstatus(conn_.get()) == CONNECTION_OK) return;
    Connect();
}

void ServerStore::Migrate() {
    PGconn* conn = conn_.get();
    int version = 0;
    try {
        pg::Exec(conn, "BEGIN");
        const pg::Result found =
            pg::Exec(conn, "SELECT to_regclass('schema_version') IS NOT NULL, "
                           "coalesce(has_schema_privilege(current_schema(), 'CREATE'), false)");
        const bool exists = pg::Text(found.get(), 0, 0) == "t";
        bool owner = pg::Text(found.get(), 0, 1) == "t";
        if (exists) {
            const pg::Result rights = pg::Exec(
                conn, "SELECT coalesce(max(version), 0), "
                      "to_regclass('players') IS NOT NULL AND has_table_privilege('players', 'UPDATE') "
                      "FROM schema_version");
            version = std::stoi(pg::Text(rights.get(), 0, 0));
            owner = pg::Text(rights.get(), 0, 1) == "t";
        }
        writesTables_ = owner;
        if (!owner) {
            pg::Exec(conn, "COMMIT");
            CheckClassroom(exists ? version : -1);
            return;
        }
        pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(MigrationLock)});
        if (!exists) pg::Exec(conn, "CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
        const pg::Result current = pg::Exec(conn, "SELECT coalesce(max(version), 0) FROM schema_version");
        version = std::stoi(pg::Text(current.get(), 0, 0));
        if (version > ServerSchemaVersion) {
            pg::Exec(conn, "ROLLBACK");
            throw ServerFault(
                FillIn(Translated("Server", "The records in %1 have layout %2, newer than this "
                                            "Gallowsby knows (layout %3). Please install the newer "
                                            "Gallowsby on this computer; nothing was changed."),
                       {where_, std::to_string(version), std::to_string(ServerSchemaVersion)}));
        }
        for (; version < ServerSchemaVersion; ++version) {
            pg::ExecScript(conn, std::string(Migrations[static_cast<std::size_t>(version)]), pg::LongSeconds);
            pg::Exec(conn, "INSERT INTO schema_version VALUES ($1)", {std::to_string(version + 1)});
        }
        pg::Exec(conn, "COMMIT");
    } catch (const pg::Error& error) {
        conn_.reset();
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to set up the records in %1:"), error));
    }
}

// A pupil's connection plays only in a classroom its teacher set up at this program's layout.
void ServerStore::CheckClassroom(int version) {
    if (version > ServerSchemaVersion)
        throw ServerFault(FillIn(Translated("Server", "The records in %1 have layout %2, newer than this "
                                                      "Gallowsby knows (layout %3). Please install the newer "
                                                      "Gallowsby on this computer; nothing was changed."),
                                 {where_, std::to_string(version), std::to_string(ServerSchemaVersion)}));
    bool ready = version == ServerSchemaVersion;
    if (ready) {
        const pg::Result callable =
            pg::Exec(conn_.get(), "SELECT to_regprocedure($1) IS NOT NULL AND has_function_privilege($1, 'EXECUTE')",
                     {PupilFunctions().back()});
        ready = pg::Text(callable.get(), 0, 0) == "t";
    }
    if (!ready) {
        conn_.reset();
        throw ServerFault(FillIn(Translated("Server", "The classroom in %1 is not set up for this connection. "
                                                      "Please ask your teacher to run: gallowsby "
                                                      "--setup-classroom"),
                                 {where_}));
    }
}

std::optional<std::string> ServerStore::ListChangesRefused() const {
    if (writesTables_) return std::nullopt;
    return FillIn(Translated("Server", "Only the teacher's connection may change the word list or edit the "
                                       "records in %1. Please ask your teacher."),
                  {where_});
}

PasswordKeeper* ServerStore::Passwords() {
    return writesTables_ ? nullptr : this;
}

std::array<std::int64_t, 4> ServerStore::ServerVersions() {
    const pg::Result result = pg::Exec(conn_.get(), "SELECT store, version FROM store_versions");
    std::array<std::int64_t, 4> versions{-1, -1, -1, -1};
    for (int r = 0; r < PQntuples(result.get()); ++r) {
        const std::string store = pg::Text(result.get(), r, 0);
        for (std::size_t s = 0; s < StoreTable.size(); ++s)
            if (store == StoreTable[s].ServerTable) versions[s] = std::stoll(pg::Text(result.get(), r, 1));
    }
    return versions;
}

namespace {

// Reads one store again when its version moved, into the snapshot and the table. Games only grow
// in play: the rows after the last one a read saw are read (this program's own sent rows among
// them) and only they are written into the table; when the count then differs from the server's
// (a row committed late, or rows removed), the store is read whole.
// Returns how many of the snapshot's first records the table holds already, or nothing when the
// store did not change; the table is filled afterwards (FillRead), away from the network.
template <class Record>
std::optional<std::size_t> ReadStore(PGconn* conn, std::int64_t version, ServerStore::Snapshot<Record>& snapshot,
                                     bool hidePasswords = false) {
    if (version == snapshot.Version) return std::nullopt;
    std::size_t kept = 0;
    if (std::is_same_v<Record, GameRecord> && snapshot.Version >= 0) {
        kept = static_cast<std::size_t>(
            std::upper_bound(snapshot.Ids.begin(), snapshot.Ids.end(), snapshot.ReadUpTo) -
            snapshot.Ids.begin());
        snapshot.Records.resize(kept);
        snapshot.Ids.resize(kept);
        ReadRows(conn, snapshot.Records, snapshot.Ids, snapshot.ReadUpTo);
        const pg::Result total = pg::Exec(conn, "SELECT count(*) FROM " + std::string(ServerTableOf<Record>::Name));
        if (std::stoull(pg::Text(total.get(), 0, 0)) != snapshot.Records.size()) kept = 0;
    }
    if (kept == 0) {
        snapshot.Records.clear();
        snapshot.Ids.clear();
        ReadRows(conn, snapshot.Records, snapshot.Ids, 0, hidePasswords);
    }
    snapshot.ReadUpTo = snapshot.Ids.empty() ? 0 : snapshot.Ids.back();
    return kept;
}

// A store read by ReadStore into its table; then the snapshot is of that version.
template <class Record, std::int64_t Bound, class Count>
void FillRead(const std::optional<std::size_t>& kept, std::int64_t version, ServerStore::Snapshot<Record>& snapshot,
              Table<Record, Bound>& table, Count& count) {
    if (!kept) return;
    FillTable(snapshot.Records, table, count, *kept);
    snapshot.Version = version;
}

// A statistics record this copy made and the server has counted since (a pupil's first word, which
// the server's rules record): the player's record is found again by name, wherever other
// computers' records put it; none yet: the score panel makes one anew.
void FindOwnStats(AppState& state) {
    std::int16_t found = 0;
    if (state.PlayerIndex >= 1 && state.PlayerIndex <= state.PlayerCount)
        for (std::int16_t i = 1; i <= state.StatsCount && found == 0; ++i)
            if (state.StatsTable[i].Player == state.PlayerTable[state.PlayerIndex].Name) found = i;
    state.StatsIndex = found;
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

bool ServerStore::ReadTables(AppState& state) {
    const std::lock_guard serving(serving_);
    try {
        Reconnect();
        PGconn* conn = conn_.get();
        const std::int64_t playerId = IdAt(players_.Ids, state.PlayerIndex);
        const std::int64_t statsId = IdAt(stats_.Ids, state.StatsIndex);
        pg::Exec(conn, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        const auto versions = ServerVersions();
        std::array<std::optional<std::size_t>, 4> read;
        if (!state.Unsaved.Players) read[0] = ReadStore(conn, versions[0], players_, !writesTables_);
        if (!state.Unsaved.Stats) read[1] = ReadStore(conn, versions[1], stats_);
        if (!state.Unsaved.Words) read[2] = ReadStore(conn, versions[2], words_);
        if (!state.Unsaved.Games) read[3] = ReadStore(conn, versions[3], games_);
        pg::Exec(conn, "COMMIT");
        // The window's thread may be painting a list of the tables meanwhile: they change under the lock.
        const std::unique_lock writing(TablesLock());
        FillRead(read[0], versions[0], players_, state.PlayerTable, state.PlayerCount);
        FillRead(read[1], versions[1], stats_, state.StatsTable, state.StatsCount);
        FillRead(read[2], versions[2], words_, state.WordTable, state.WordCount);
        FillRead(read[3], versions[3], games_, state.GameTable, state.GameCount);
        state.PlayerIndex = PlaceOf(players_.Ids, playerId, state.PlayerIndex);
        state.StatsIndex = PlaceOf(stats_.Ids, statsId, state.StatsIndex);
        if (statsId == 0 && read[1] && state.StatsIndex != 0) FindOwnStats(state);
        return std::any_of(read.begin(), read.end(), [](const auto& r) { return r.has_value(); });
    } catch (const pg::Error& error) {
        if (conn_) RollBack(conn_.get());
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to read the records in %1:"), error));
    }
}

bool ServerStore::Load(AppState& state, Services& services) {
    state.Unsaved = {};
    {
        // A whole read: the state may be a new one, holding none of what this connection read.
        const std::lock_guard serving(serving_);
        players_.Version = stats_.Version = words_.Version = games_.Version = -1;
    }
    try {
        RunServerWork([&] { ReadTables(state); });
        return true;
    } catch (const ServerFault& fault) {
        LogFault(LogArea::Server, fault.what());
        return EndOnStoreError(services, fault.what());
    }
}

bool ServerStore::Refresh(AppState& state) {
    bool changed = false;
    try {
        RunServerWork([&] { changed = ReadTables(state); });
    } catch (const ServerFault& fault) {
        // The tables stay as they are; the screen goes on with what it has, the next save says
        // what is wrong with the server.
        LogFault(LogArea::Server, fault.what());
    }
    return changed;
}

bool ServerStore::SaveChanged(AppState& state, Services& services) {
    while (state.Unsaved.Any()) {
        SendOutcome sent;
        RunServerWork([&] { sent = Send(state); });
        if (sent.Status == SendStatus::Refused) {
            LogFault(LogArea::Server, "a change was refused: " + sent.Message);
            services.Msg.Show(sent.Message, "Not Saved!", MsgIcon::Exclamation);
            continue; // what the refusal did not touch is still to send
        }
        if (sent.Status == SendStatus::Lost) {
            LogFault(LogArea::Server, sent.Message);
            if (services.Msg.Show(sent.Message, "Error!", MsgIcon::Critical, MsgButtons::RetryCancel) !=
                MsgAnswer::Retry)
                break;
        }
    }
    if (!state.Unsaved.Games) state.PlayedWords.clear();
    return true;
}

bool ServerStore::SaveAll(AppState& state, Services& services, const std::function<void(const char*)>& step) {
    // The server has every change already but one that was not sent: that one is sent now.
    step(ForTranslation("gallowsby::frmShutdown", "Saving to the server"));
    return SaveChanged(state, services);
}

bool ServerStore::TakeAll(AppState& state, Services&) {
    Import(state);
    return true;
}

bool ServerStore::ReloadWords(AppState&, Services&) {
    return true; // the table reads what the server holds already
}

StoreResult ServerStore::ReplaceWords(AppState& state, Services& services) {
    // The new list replaces the server's in one transaction.
    if (!LoadWordText(state, services, "the chosen word list")) return StoreResult::Ended;
    state.Unsaved.Words = true;
    return SaveChanged(state, services) ? StoreResult::Done : StoreResult::Ended;
}

std::string ServerStore::UnsavedChangesLostMessage(const AppState&) const {
    return FillIn(Translated("Stores", "These changes could not be sent to %1."), {where_}) + NewLines(2) +
           Translated("Stores", "Gallowsby ends now: they will be lost.");
}

bool ServerStore::WasCommitted(const std::string& token) {
    const pg::Result result = pg::Exec(conn_.get(), writesTables_ ? "SELECT EXISTS (SELECT 1 FROM sent_changes WHERE token = $1)"
                                                                  : "SELECT gallowsby_was_sent($1)",
                                       {token});
    return pg::Text(result.get(), 0, 0) == "t";
}

// The change whose commit was not confirmed did arrive: what it sent is the snapshot now (read
// again at the next refresh), so only what came after it is sent.
void ServerStore::AdoptPending() {
    Pending& sent = *pending_;
    auto adopt = [](auto& snapshot, auto& records, bool wasSent) {
        if (!wasSent) return;
        snapshot.Records = std::move(records.Records);
        snapshot.Ids = std::move(records.Ids);
        if (snapshot.Ids.size() != snapshot.Records.size()) snapshot.Ids.clear();
        snapshot.Version = -1;
    };
    adopt(players_, sent.Players, sent.Sent.Players);
    adopt(stats_, sent.Stats, sent.Sent.Stats);
    adopt(words_, sent.Words, sent.Sent.Words);
    adopt(games_, sent.Games, sent.Sent.Games);
}

SendOutcome ServerStore::Send(AppState& state) {
    const std::lock_guard serving(serving_);
    if (!state.Unsaved.Any()) return {};
    try {
        Reconnect();
    } catch (const ServerFault& fault) {
        return {SendStatus::Lost, fault.what()};
    }
    try {
        if (pending_) {
            if (WasCommitted(pending_->Token)) AdoptPending();
            pending_.reset();
        }
    } catch (const pg::Error& error) {
        return {SendStatus::Lost, ServerMessage(ForTranslation("Server", "Unable to save to %1:"), error)};
    }
    return writesTables_ ? SendOnce(state, NewToken()) : SendAsPupil(state, NewToken());
}

// A change the server's rules refused: dropped, the tables reading what the server holds.
SendOutcome ServerStore::Refuse(AppState& state, const std::string& message) {
    state.Unsaved = {};
    state.PlayedWords.clear();
    players_.Version = stats_.Version = words_.Version = games_.Version = -1;
    try {
        Refresh(state);
    } catch (const ServerFault& fault) {
        LogFault(LogArea::Server, fault.what());
    }
    return {SendStatus::Refused, message};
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
                {std::string(StoreTable[s].ServerTable)});
            newVersions[s] = std::stoll(pg::Text(bumped.get(), 0, 0));
        }
        pg::Exec(conn, "INSERT INTO sent_changes (token) VALUES ($1)", {token});
        committing = true;
        pg::Exec(conn, "COMMIT");
    } catch (const pg::Error& error) {
        RollBack(conn);
        if (committing && error.Lost) {
            // Whether it arrived is asked at the next send, which then sends only what is newer.
            auto keep = [](auto& sent, bool known) {
                if (!known) sent.Ids.clear();
                return std::move(sent);
            };
            pending_ = Pending{token,
                               sending,
                               keep(players, idsKnown[0]),
                               keep(stats, idsKnown[1]),
                               keep(words, idsKnown[2]),
                               keep(games, idsKnown[3])};
        }
        if (!error.Lost) {
            // The server refused a value (a field its column cannot take): the change is dropped
            // and the tables read what the server holds.
            return Refuse(state, ServerMessage(ForTranslation("Server", "%1 refused the change:"), error));
        }
        return {SendStatus::Lost, ServerMessage(ForTranslation("Server", "Unable to save to %1:"), error)};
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
        const bool readsOn = s == static_cast<std::size_t>(StoreKind::Games) && idsKnown[s] && snapshot.Version >= 0;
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
        } catch (const ServerFault& fault) {
            // Sent all the same; the next refresh reads the rows' ids.
            LogFault(LogArea::Server, fault.what());
        }
    }
    return {};
}

namespace {

// What a refusal of the classroom's rules tells the user.
std::string RefusalMessage(const pg::Error& error, const std::string& where) {
    using namespace RefusalCode;
    const std::string_view code = error.State;
    if (code == BadName) return Translated("Roster", "Please enter a valid player name!");
    if (code == NameTaken)
        return Translated("Server", "Another computer has just added a player by that name. Please choose "
                                    "another name!");
    if (code == RosterFull) return FillIn(Translated("Server", "The roster in %1 is full."), {where});
    if (code == SaltChanged)
        return Translated("Server",
                          "The roster was just changed on another computer. Please enter the password again!");
    if (code == RefusalCode::PasswordTaken)
        return Translated("Server", "Another player has just chosen that password on another "
                                    "computer. Please choose another one!");
    if (code == WrongProof)
        return Translated("Server", "The password was changed on another computer. Please log in again!");
    if (code == NotOnList)
        return Translated("Server", "The word list was changed on another computer: this word was not counted.");
    if (code == GamesFull) return FillIn(Translated("Server", "The game memory of %1 is full."), {where});
    if (code == LastPlayer) return Translated("Server", "The last active player cannot retire.");
    return FillIn(Translated("Server", "%1 refused the change:"), {where}) + "\n" + FromServer(error.what());
}

bool IsRulesRefusal(const pg::Error& error) {
    return error.State.starts_with("GB");
}

} // namespace

SendOutcome ServerStore::SendAsPupil(AppState& state, const std::string& token) {
    if (state.Unsaved.Words) return Refuse(state, *ListChangesRefused());
    const UnsavedStores sending = state.Unsaved;
    // What the roster and the games hold now beyond the snapshot, as calls of the rules.
    struct Call {
        std::string Sql;
        std::vector<pg::Param> Params;
        std::string Player;
        std::string NewHash; // a password change: the proof of the player's next changes
    };
    std::vector<Call> calls;
    Snapshot<PlayerRecord> players;
    Snapshot<GameRecord> games;
    auto proofsOf = [this](const std::string& name) {
        const auto found = proofs_.find(name);
        return TextArray(found != proofs_.end() ? found->second : std::vector<std::string>{});
    };
    if (sending.Players) {
        players.Records = RecordsOf(state.PlayerTable, state.PlayerCount);
        const std::vector<PlayerRecord>& before = players_.Records;
        if (players.Records.size() < before.size()) return Refuse(state, *ListChangesRefused());
        for (std::size_t i = 0; i < players.Records.size(); ++i) {
            const PlayerRecord& now = players.Records[i];
            if (i >= before.size()) {
                calls.push_back({"SELECT gallowsby_add_player($1, $2, $3)",
                                 {ToServer(now.Name), ToServer(now.StartDate), ToServer(now.Password)},
                                 now.Name,
                                 {}});
                continue;
            }
            const PlayerRecord& was = before[i];
            if (now.Name != was.Name || now.StartDate != was.StartDate || now.Experience != was.Experience ||
                (now.Status != was.Status && now.Status != PlayerStatus::Retired))
                return Refuse(state, *ListChangesRefused());
            if (now.Password != was.Password && !now.Password.empty())
                calls.push_back({"SELECT gallowsby_change_password($1, $2, $3)",
                                 {ToServer(now.Name), proofsOf(now.Name), ToServer(now.Password)},
                                 now.Name,
                                 now.Password});
            if (now.Status != was.Status)
                calls.push_back({"SELECT gallowsby_retire($1, $2)", {ToServer(now.Name), proofsOf(now.Name)},
                                 now.Name, {}});
        }
    }
    if (sending.Games) {
        games.Records = RecordsOf(state.GameTable, state.GameCount);
        const std::vector<GameRecord>& before = games_.Records;
        if (games.Records.size() < before.size()) return Refuse(state, *ListChangesRefused());
        for (std::size_t i = 0; i < before.size(); ++i)
            if (games.Records[i].Date != before[i].Date || games.Records[i].Word != before[i].Word ||
                games.Records[i].Player != before[i].Player || games.Records[i].WinLoss != before[i].WinLoss)
                return Refuse(state, *ListChangesRefused());
        for (std::size_t i = before.size(); i < games.Records.size(); ++i) {
            const GameRecord& game = games.Records[i];
            const auto played = state.PlayedWords.find(static_cast<std::int64_t>(i + 1));
            if (played == state.PlayedWords.end()) return Refuse(state, *ListChangesRefused());
            const PlayedWord& word = played->second;
            calls.push_back({"SELECT gallowsby_record_game($1, $2, $3, $4, $5, $6, $7, $8, $9)",
                             {ToServer(game.Player), proofsOf(game.Player), ToServer(game.Date),
                              ToServer(game.Word), ToServer(word.Category), ToServer(game.WinLoss),
                              std::to_string(word.Letters), std::to_string(word.Right),
                              std::to_string(word.Wrong)},
                             game.Player,
                             {}});
        }
    }
    // Statistics are counted by the server from the words; a change of them alone (a new record
    // before its first word) has nothing to send.
    PGconn* conn = conn_.get();
    bool committing = false;
    try {
        pg::Exec(conn, "BEGIN");
        for (const Call& call : calls)
            pg::Exec(conn, call.Sql, call.Params);
        pg::Exec(conn, "SELECT gallowsby_mark_sent($1)", {token});
        committing = true;
        pg::Exec(conn, "COMMIT");
    } catch (const pg::Error& error) {
        RollBack(conn);
        if (committing && error.Lost) {
            UnsavedStores sent;
            sent.Players = sending.Players;
            sent.Games = sending.Games;
            pending_ = Pending{token, sent, std::move(players), {}, {}, std::move(games)};
        }
        if (!error.Lost) {
            LogFault(LogArea::Server, FromServer(error.what()));
            return Refuse(state, IsRulesRefusal(error) ? RefusalMessage(error, where_)
                                                       : ServerMessage(ForTranslation("Server", "%1 refused the change:"), error));
        }
        return {SendStatus::Lost, ServerMessage(ForTranslation("Server", "Unable to save to %1:"), error)};
    }
    for (const Call& call : calls)
        if (!call.NewHash.empty()) proofs_[call.Player] = {call.NewHash};
    // The server counted what was sent: the stores are read again.
    if (sending.Players) players_.Records = std::move(players.Records);
    if (sending.Games) games_.Records = std::move(games.Records);
    players_.Version = stats_.Version = games_.Version = -1;
    state.Unsaved = {};
    state.PlayedWords.clear();
    try {
        Refresh(state);
    } catch (const ServerFault& fault) {
        LogFault(LogArea::Server, fault.what());
    }
    return {};
}

bool ServerStore::Verify(const std::string& name, std::string_view typed) {
    const std::lock_guard serving(serving_);
    try {
        Reconnect();
        PGconn* conn = conn_.get();
        const pg::Result prefixes = pg::Exec(conn, "SELECT * FROM gallowsby_password_prefixes($1)", {ToServer(name)});
        std::vector<std::string> proofs;
        for (int r = 0; r < PQntuples(prefixes.get()); ++r)
            proofs.push_back(PasswordProof(pg::Text(prefixes.get(), r, 0),
                                           std::stoul(pg::Text(prefixes.get(), r, 1)), typed));
        if (proofs.empty()) return false;
        const pg::Result matched =
            pg::Exec(conn, "SELECT gallowsby_login($1, $2)", {ToServer(name), TextArray(proofs)});
        if (pg::Text(matched.get(), 0, 0) != "t") return false;
        proofs_[name] = std::move(proofs);
        return true;
    } catch (const pg::Error& error) {
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to read the records in %1:"), error));
    }
}

bool ServerStore::Taken(std::string_view typed) {
    const std::lock_guard serving(serving_);
    try {
        Reconnect();
        PGconn* conn = conn_.get();
        const pg::Result groups = pg::Exec(conn, "SELECT * FROM gallowsby_password_groups()");
        std::vector<std::string> proofs;
        for (int r = 0; r < PQntuples(groups.get()); ++r)
            proofs.push_back(
                PasswordProof(pg::Text(groups.get(), r, 0), std::stoul(pg::Text(groups.get(), r, 1)), typed));
        if (proofs.empty()) return false;
        const pg::Result taken = pg::Exec(conn, "SELECT gallowsby_password_taken($1)", {TextArray(proofs)});
        return pg::Text(taken.get(), 0, 0) == "t";
    } catch (const pg::Error& error) {
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to read the records in %1:"), error));
    }
}

std::vector<unsigned char> ServerStore::RosterSalt() {
    const std::lock_guard serving(serving_);
    try {
        Reconnect();
        const pg::Result prefix = pg::Exec(conn_.get(), "SELECT coalesce(gallowsby_roster_prefix(), '')");
        return SaltOfPrefix(pg::Text(prefix.get(), 0, 0));
    } catch (const pg::Error& error) {
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to read the records in %1:"), error));
    }
}

void ServerStore::Import(const AppState& state) {
    const std::lock_guard serving(serving_);
    if (auto refused = ListChangesRefused()) throw ServerFault(*refused);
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
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to import into %1:"), error));
    }
    players_.Version = stats_.Version = words_.Version = games_.Version = -1;
}

std::vector<std::string> ServerStore::SetUpClassroom(const std::string& role, const AppState& starter) {
    if (!writesTables_)
        throw ServerFault(FillIn(Translated("Server", "Setting up a classroom needs the connection of the owner "
                                                      "of the records in %1."),
                                 {where_}));
    PGconn* conn = conn_.get();
    std::vector<std::string> done;
    try {
        const pg::Result who =
            pg::Exec(conn, "SELECT r.rolsuper, pg_has_role($1, current_user, 'MEMBER'), r.rolcreaterole, "
                           "quote_ident(r.rolname), quote_ident(current_schema()), quote_ident(current_database()), "
                           "current_user = r.rolname "
                           "FROM pg_roles r WHERE r.rolname = $1",
                     {role});
        if (PQntuples(who.get()) == 0)
            throw ServerFault(FillIn(Translated("Server", "There is no role %1 in %2. Make it first, for instance "
                                                          "with: createuser --pwprompt %1"),
                                     {role, where_}));
        if (pg::Text(who.get(), 0, 0) == "t" || pg::Text(who.get(), 0, 1) == "t" ||
            pg::Text(who.get(), 0, 2) == "t" || pg::Text(who.get(), 0, 6) == "t")
            throw ServerFault(FillIn(Translated("Server", "The role %1 may change the records itself (it is the "
                                                          "owner, a member of the owner, a superuser or may "
                                                          "make roles): pupils need a role of their own."),
                                     {role}));
        const std::string pupil = pg::Text(who.get(), 0, 3);
        const std::string schema = pg::Text(who.get(), 0, 4);
        const std::string database = pg::Text(who.get(), 0, 5);

        pg::Exec(conn, "BEGIN");
        pg::Exec(conn, "SELECT pg_advisory_xact_lock($1::bigint)", {std::string(MigrationLock)});
        pg::ExecScript(conn, ClassroomFunctionsSql(schema), pg::LongSeconds);
        done.push_back("The rules' functions are in place (schema " + schema + ").");
        std::string rights;
        for (const std::string_view table : {"players", "stats", "words", "games", "store_versions",
                                             "sent_changes", "schema_version"})
            rights += "REVOKE ALL ON " + std::string(table) + " FROM PUBLIC, " + pupil + ";\n";
        for (const auto& sequence : {"players_id_seq", "stats_id_seq", "words_id_seq", "games_id_seq"})
            rights += "REVOKE ALL ON SEQUENCE " + std::string(sequence) + " FROM PUBLIC, " + pupil + ";\n";
        for (const std::string& function : PupilFunctions())
            rights += "REVOKE ALL ON FUNCTION " + function + " FROM PUBLIC;\nGRANT EXECUTE ON FUNCTION " + function +
                      " TO " + pupil + ";\n";
        for (const std::string& function : RuleHelpers())
            rights += "REVOKE ALL ON FUNCTION " + function + " FROM PUBLIC, " + pupil + ";\n";
        rights += "GRANT USAGE ON SCHEMA " + schema + " TO " + pupil + ";\n";
        rights += "REVOKE CREATE ON SCHEMA " + schema + " FROM PUBLIC, " + pupil + ";\n";
        rights += "REVOKE CREATE ON DATABASE " + database + " FROM PUBLIC, " + pupil + ";\n";
        rights += "GRANT CONNECT ON DATABASE " + database + " TO " + pupil + ";\n";
        rights += "GRANT SELECT ON stats, words, games, store_versions, schema_version TO " + pupil + ";\n";
        rights += "GRANT SELECT (id, name, start_date, status, experience) ON players TO " + pupil + ";\n";
        pg::ExecScript(conn, rights);
        done.push_back("The role " + role + " may read the words, the games, the statistics and the roster without "
                       "its passwords, and change them only through the rules' functions.");

        const pg::Result words = pg::Exec(conn, "SELECT count(*) FROM words");
        if (pg::Text(words.get(), 0, 0) == "0" && starter.WordCount > 0) {
            std::vector<std::int64_t> ids;
            SendDifference(conn, std::vector<WordRecord>{}, ids, RecordsOf(starter.WordTable, starter.WordCount),
                           ids, true);
            pg::Exec(conn, "UPDATE store_versions SET version = version + 1 WHERE store = 'words'");
            done.push_back("The word list was empty: it holds the " + std::to_string(starter.WordCount) +
                           " starter words now.");
        } else {
            done.push_back("The word list holds " + pg::Text(words.get(), 0, 0) + " words; it was kept.");
        }
        pg::Exec(conn, "COMMIT");

        // What the role may do now, as the server sees it.
        const pg::Result check = pg::Exec(
            conn,
            "SELECT bool_or(has_table_privilege($1, t, 'INSERT, UPDATE, DELETE, TRUNCATE')), "
            "bool_or(has_column_privilege($1, 'players', 'password', 'SELECT')), "
            "has_schema_privilege($1, current_schema(), 'CREATE') OR has_database_privilege($1, "
            "current_database(), 'CREATE') "
            "FROM unnest(ARRAY['players', 'stats', 'words', 'games', 'store_versions', 'sent_changes', "
            "'schema_version']) AS t",
            {role});
        if (pg::Text(check.get(), 0, 0) != "f" || pg::Text(check.get(), 0, 1) != "f" ||
            pg::Text(check.get(), 0, 2) != "f")
            throw ServerFault(FillIn(Translated("Server", "The role %1 still has rights of its own in %2 (given to "
                                                          "PUBLIC or through another role): please take them "
                                                          "away and run this again."),
                                     {role, where_}));
        done.push_back("Checked: " + role + " can write no table, read no password and create nothing.");
    } catch (const pg::Error& error) {
        RollBack(conn);
        throw ServerFault(ServerMessage(ForTranslation("Server", "Unable to set up the records in %1:"), error));
    }
    words_.Version = -1;
    return done;
}

} // namespace gallowsby

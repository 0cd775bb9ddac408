// libpq's connection and result as owning handles, and the one way this program runs a statement:
// with its values as parameters, never spliced into the text.
#pragma once

#include "core/server/PgConn.h"

#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gallowsby::pg {

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// A statement failed. Lost: the connection itself is gone (nothing of an open transaction stays).
// State: the SQLSTATE code, empty when there is none.
class Error : public std::runtime_error {
public:
    Error(const std::string& what, bool lost, std::string state)
        : std::runtime_error(what), Lost(lost), State(std::move(state)) {}
    bool Lost;
    std::string State;
};

// A parameter: text, or SQL NULL.
using Param = std::optional<std::string>;

// How long one round trip may wait for the server before the connection is given up: a network
// that goes silent (a pulled cable, a proxy that stops forwarding) is noticed by no TCP setting of
// ours while the server's side stays open. A long statement (a whole word list) gets LongSeconds.
inline constexpr int RoundTripSeconds = 10;
inline constexpr int LongSeconds = 60;

// Puts a new connection in non-blocking mode, which the calls below need.
void PrepareConnection(PGconn* conn);

// Runs one statement with its parameters in text form; throws Error unless it succeeds. Waits at
// most `seconds` for the server; then the connection is dropped (Error with Lost set), so the next
// use connects anew.
Result Exec(PGconn* conn, const std::string& sql, const std::vector<Param>& params = {},
            int seconds = RoundTripSeconds);

// Runs statements without parameters (several, separated by semicolons), under the same deadline.
void ExecScript(PGconn* conn, const std::string& sql, int seconds = RoundTripSeconds);

// Sends rows through COPY ... FROM STDIN (text format); each row is its fields in column order.
void CopyIn(PGconn* conn, const std::string& copySql,
            const std::vector<std::vector<const std::string*>>& rows);

// The text of row r, column c of a result.
inline std::string Text(const PGresult* result, int r, int c) {
    return std::string(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c)));
}

} // namespace gallowsby::pg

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

// Runs one statement with its parameters in text form; throws Error unless it succeeds.
Result Exec(PGconn* conn, const std::string& sql, const std::vector<Param>& params = {});

// Sends rows through COPY ... FROM STDIN (text format); each row is its fields in column order.
void CopyIn(PGconn* conn, const std::string& copySql,
            const std::vector<std::vector<const std::string*>>& rows);

// The text of row r, column c of a result.
inline std::string Text(const PGresult* result, int r, int c) {
    return std::string(PQgetvalue(result, r, c), static_cast<std::size_t>(PQgetlength(result, r, c)));
}

} // namespace gallowsby::pg

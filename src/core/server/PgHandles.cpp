#include "core/server/PgHandles.h"

namespace gallowsby::pg {

void ConnDeleter::operator()(pg_conn* conn) const {
    PQfinish(conn);
}

namespace {

[[noreturn]] void Throw(PGconn* conn, const PGresult* result) {
    const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    std::string text = result != nullptr ? PQresultErrorMessage(result) : "";
    if (text.empty()) text = PQerrorMessage(conn);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    throw Error(text, PQstatus(conn) != CONNECTION_OK, state != nullptr ? state : "");
}

// COPY's text format: a backslash, tab, line feed or carriage return in a field is escaped.
void AppendCopyField(std::string& line, const std::string& field) {
    for (const char c : field) {
        switch (c) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += c;
        }
    }
}

} // namespace

Result Exec(PGconn* conn, const std::string& sql, const std::vector<Param>& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const Param& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    Result result(PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                               nullptr, nullptr, 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Throw(conn, result.get());
    return result;
}

void CopyIn(PGconn* conn, const std::string& copySql,
            const std::vector<std::vector<const std::string*>>& rows) {
    Result start(PQexec(conn, copySql.c_str()));
    if (!start || PQresultStatus(start.get()) != PGRES_COPY_IN) Throw(conn, start.get());
    std::string chunk;
    auto flush = [&] {
        if (PQputCopyData(conn, chunk.data(), static_cast<int>(chunk.size())) != 1) Throw(conn, nullptr);
        chunk.clear();
    };
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) chunk += '\t';
            AppendCopyField(chunk, *row[c]);
        }
        chunk += '\n';
        if (chunk.size() > (1u << 20)) flush();
    }
    if (!chunk.empty()) flush();
    if (PQputCopyEnd(conn, nullptr) != 1) Throw(conn, nullptr);
    // Every result is taken before a failure is thrown, so the connection is free for the next statement.
    Result failed;
    for (Result end(PQgetResult(conn)); end; end.reset(PQgetResult(conn)))
        if (PQresultStatus(end.get()) != PGRES_COMMAND_OK && !failed) failed = std::move(end);
    if (failed) Throw(conn, failed.get());
}

} // namespace gallowsby::pg

#include "core/server/PgHandles.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>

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

using Clock = std::chrono::steady_clock;

// Waits until the connection's socket can be read (or written, or both) or the deadline passes;
// false on the deadline.
bool WaitForSocket(PGconn* conn, short events, Clock::time_point deadline) {
    const int socket = PQsocket(conn);
    if (socket < 0) return true; // libpq reports the broken connection itself
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return true;
    }
}

// The server did not answer in time: the connection is shut, so libpq sees it closed and the next
// use connects anew; nothing of the open transaction stays on the server.
[[noreturn]] void GiveUp(PGconn* conn, int seconds) {
    if (const int socket = PQsocket(conn); socket >= 0) ::shutdown(socket, SHUT_RDWR);
    PQconsumeInput(conn);
    throw Error("no answer from the server within " + std::to_string(seconds) + " seconds", true, "");
}

// Sends what libpq holds back for the socket.
void Flush(PGconn* conn, Clock::time_point deadline, int seconds) {
    for (;;) {
        const int left = PQflush(conn);
        if (left == 0) return;
        if (left < 0) Throw(conn, nullptr);
        if (!WaitForSocket(conn, POLLIN | POLLOUT, deadline)) GiveUp(conn, seconds);
        if (PQconsumeInput(conn) == 0) Throw(conn, nullptr);
    }
}

// Takes the results of the statement sent: the last one, or the first failure (after every result
// was taken, so the connection is free for the next statement). A COPY IN result is returned at
// once: the caller sends the rows.
Result Collect(PGconn* conn, Clock::time_point deadline, int seconds) {
    Flush(conn, deadline, seconds);
    Result last;
    Result failed;
    for (;;) {
        while (PQisBusy(conn) != 0) {
            if (!WaitForSocket(conn, POLLIN, deadline)) GiveUp(conn, seconds);
            if (PQconsumeInput(conn) == 0) Throw(conn, nullptr);
        }
        Result next(PQgetResult(conn));
        if (!next) break;
        const ExecStatusType status = PQresultStatus(next.get());
        if (status == PGRES_COPY_IN) return next;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            if (!failed) failed = std::move(next);
        } else {
            last = std::move(next);
        }
    }
    if (failed) Throw(conn, failed.get());
    if (!last) Throw(conn, nullptr);
    return last;
}

Clock::time_point DeadlineIn(int seconds) {
    return Clock::now() + std::chrono::seconds(seconds);
}

} // namespace

void PrepareConnection(PGconn* conn) {
    PQsetnonblocking(conn, 1);
}

Result Exec(PGconn* conn, const std::string& sql, const std::vector<Param>& params, int seconds) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const Param& p : params)
        values.push_back(p ? p->c_str() : nullptr);
    if (PQsendQueryParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                          nullptr, 0) == 0)
        Throw(conn, nullptr);
    return Collect(conn, DeadlineIn(seconds), seconds);
}

void ExecScript(PGconn* conn, const std::string& sql, int seconds) {
    if (PQsendQuery(conn, sql.c_str()) == 0) Throw(conn, nullptr);
    Collect(conn, DeadlineIn(seconds), seconds);
}

void CopyIn(PGconn* conn, const std::string& copySql,
            const std::vector<std::vector<const std::string*>>& rows) {
    const auto deadline = DeadlineIn(LongSeconds);
    if (PQsendQuery(conn, copySql.c_str()) == 0) Throw(conn, nullptr);
    const Result start = Collect(conn, deadline, LongSeconds);
    if (PQresultStatus(start.get()) != PGRES_COPY_IN) Throw(conn, start.get());
    std::string chunk;
    auto send = [&](auto put) {
        for (;;) {
            const int sent = put();
            if (sent == 1) break;
            if (sent < 0) Throw(conn, nullptr);
            if (!WaitForSocket(conn, POLLOUT, deadline)) GiveUp(conn, LongSeconds);
        }
        Flush(conn, deadline, LongSeconds);
    };
    auto flush = [&] {
        send([&] { return PQputCopyData(conn, chunk.data(), static_cast<int>(chunk.size())); });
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
    send([&] { return PQputCopyEnd(conn, nullptr); });
    Collect(conn, deadline, LongSeconds);
}

} // namespace gallowsby::pg

// A private PostgreSQL server for one test process (tests/support/private_postgres.sh), started on
// first use and stopped at exit, and a fresh database in it for each test. Tls() is a second one
// that also listens on 127.0.0.1 with TLS on.
#pragma once

#include <libpq-fe.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace gallowsby::test {

class PrivateServer {
public:
    static PrivateServer& Get() {
        static PrivateServer server(false);
        return server;
    }
    static PrivateServer& Tls() {
        static PrivateServer server(true);
        return server;
    }

    // A new empty database; its connection string (over the unix socket).
    std::string NewDatabase() {
        const std::string name = "test" + std::to_string(++databases_);
        Admin("CREATE DATABASE " + name);
        return Connection(name);
    }
    std::string Connection(const std::string& database) const {
        return "host=" + folder_ + " port=" + port_ + " dbname=" + database + " user=gallowsby";
    }

    // Runs a statement as the server's superuser in a database of this server; its first value.
    std::string Admin(const std::string& sql, const std::string& database = "postgres") const {
        PGconn* conn = PQconnectdb(Connection(database).c_str());
        std::string value;
        std::string error;
        if (PQstatus(conn) != CONNECTION_OK) {
            error = PQerrorMessage(conn);
        } else {
            PGresult* result = PQexec(conn, sql.c_str());
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
                error = PQresultErrorMessage(result);
            else if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
                value = PQgetvalue(result, 0, 0);
            PQclear(result);
        }
        PQfinish(conn);
        if (!error.empty()) throw std::runtime_error(sql + ": " + error);
        return value;
    }

    const std::string& Folder() const { return folder_; }
    const std::string& Port() const { return port_; }

private:
    explicit PrivateServer(bool tls) {
        // A short path: a unix socket's path has a small limit.
        std::string pattern = "/tmp/gallowsby-pg-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        const std::string command = Script() + " start " + folder_ + (tls ? " tls" : "");
        std::string printed;
        if (FILE* out = ::popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, out) != nullptr)
                printed += buffer;
            if (::pclose(out) != 0) printed.clear();
        }
        const auto at = printed.find(" port=");
        if (at == std::string::npos)
            throw std::runtime_error("the private PostgreSQL server did not start in " + folder_);
        port_ = printed.substr(at + 6, printed.find(' ', at + 6) - at - 6);
    }
    ~PrivateServer() {
        std::system((Script() + " stop " + folder_).c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    static std::string Script() {
        return std::string(GALLOWSBY_SOURCE_DIR) + "/tests/support/private_postgres.sh";
    }

    std::string folder_;
    std::string port_;
    int databases_ = 0;
};

} // namespace gallowsby::test

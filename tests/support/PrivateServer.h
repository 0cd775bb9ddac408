// A private PostgreSQL server for one test process (tests/support/private_postgres.sh), started on
// first use and stopped at exit, and a fresh database in it for each test.
#pragma once

#include <libpq-fe.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace gallowsby::test {

class PrivateServer {
public:
    static PrivateServer& Get() {
        static PrivateServer server;
        return server;
    }

    // A new empty database; its connection string.
    std::string NewDatabase() {
        const std::string name = "test" + std::to_string(++databases_);
        Admin("CREATE DATABASE " + name);
        return "host=" + folder_ + " dbname=" + name + " user=gallowsby";
    }

    // Runs a statement as the server's superuser in a database of this server; its first value.
    std::string Admin(const std::string& sql, const std::string& database = "postgres") const {
        PGconn* conn = PQconnectdb(("host=" + folder_ + " dbname=" + database + " user=gallowsby").c_str());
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

private:
    PrivateServer() {
        // A short path: a unix socket's path has a small limit.
        std::string pattern = "/tmp/gallowsby-pg-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        if (std::system((Script() + " start " + folder_ + " >/dev/null").c_str()) != 0)
            throw std::runtime_error("the private PostgreSQL server did not start in " + folder_);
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
    int databases_ = 0;
};

} // namespace gallowsby::test

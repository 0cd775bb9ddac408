// A private PostgreSQL server for the tests (tests/support/private_postgres.sh) and a fresh database
// in it for each test. Under CTest one server serves the whole run (the fixture tests start it and
// name its folder in GALLOWSBY_TEST_PG; the TLS one's is that folder and "-tls"); a test program run by hand starts
// its own on first use and stops it at exit. Tls() is a second one that also listens on 127.0.0.1
// with TLS on.
#pragma once

#include <libpq-fe.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <unistd.h>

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
    // A server of this process alone, for a test that changes the server's own settings.
    static PrivateServer& Isolated() {
        static PrivateServer server(false, true);
        return server;
    }

    // A new empty database; its connection string (over the unix socket). The name is unique on a
    // server that several test processes share.
    std::string NewDatabase() {
        const std::string name = UniqueName("test");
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

    // A name no other test process on this server uses: for databases and roles (roles belong to
    // the whole server).
    std::string UniqueName(const std::string& stem) {
        return stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
    }

    const std::string& Folder() const { return folder_; }
    const std::string& Port() const { return port_; }

private:
    explicit PrivateServer(bool tls, bool isolated = false) {
        if (const char* shared = std::getenv("GALLOWSBY_TEST_PG"); shared != nullptr && !isolated) {
            // The run's server: its folder holds the port the fixture wrote.
            folder_ = std::string(shared) + (tls ? "-tls" : "");
            std::ifstream(folder_ + "/port") >> port_;
            if (port_.empty()) throw std::runtime_error("no private PostgreSQL server in " + folder_);
            owned_ = false;
            return;
        }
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
        if (!owned_) return;
        [[maybe_unused]] const int stopped = std::system((Script() + " stop " + folder_).c_str());
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    static std::string Script() {
        return std::string(GALLOWSBY_SOURCE_DIR) + "/tests/support/private_postgres.sh";
    }

    std::string folder_;
    std::string port_;
    int databases_ = 0;
    bool owned_ = true;
};

} // namespace gallowsby::test

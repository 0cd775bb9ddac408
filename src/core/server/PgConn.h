// libpq's connection as an owning handle, without libpq's header: the code that holds a connection
// (the server store) does not hand <libpq-fe.h> on to everything that includes it.
#pragma once

#include <memory>

struct pg_conn; // PGconn

namespace gallowsby::pg {

struct ConnDeleter {
    void operator()(pg_conn* conn) const; // PQfinish
};
using Conn = std::unique_ptr<pg_conn, ConnDeleter>;

} // namespace gallowsby::pg

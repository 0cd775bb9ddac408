#!/usr/bin/env bash
# A private PostgreSQL 15 for the tests: its own cluster in a folder, listening only on a unix
# socket in that folder, no TCP port. PostgreSQL refuses to run as root, so under root the cluster
# belongs to "nobody" and its programs run as that user.
#   private_postgres.sh start DIR [tls]  makes DIR/data, starts the server; prints the connection
#                                        string. With tls it also listens on a free TCP port of
#                                        127.0.0.1, with TLS on (a self-signed certificate made there).
#   private_postgres.sh stop DIR         stops it (immediate shutdown); DIR stays for the caller to remove
#   private_postgres.sh fixture DIR [tls] the server of a whole test run: stops and removes what an
#                                        earlier run left in DIR, starts anew, writes the port to DIR/port
#   private_postgres.sh fixture-end DIR  stops it and removes DIR
# Clients connect as the role "gallowsby" (trust on the socket: only this folder's owner and root
# can reach it).
set -euo pipefail
command=${1:?start or stop}
dir=$(realpath "${2:?folder}")
bin=${PG_BIN:-/usr/lib/postgresql/15/bin}

as_server_user() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    else
        "$@"
    fi
}

case $command in
start)
    [ "$(id -u)" = 0 ] && chown nobody:nogroup "$dir"
    chmod 700 "$dir"
    as_server_user "$bin/initdb" -D "$dir/data" -U gallowsby -A trust -E UTF8 --locale=C --no-sync >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
    options="-k $dir -c listen_addresses= -c fsync=off -c max_connections=100 -c shared_buffers=32MB"
    port=5432
    if [ "${3:-}" = tls ]; then
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost \
            -keyout "$dir/server.key" -out "$dir/server.crt" 2>/dev/null
        chmod 600 "$dir/server.key"
        [ "$(id -u)" = 0 ] && chown nobody:nogroup "$dir/server.key" "$dir/server.crt"
        options="$options -c listen_addresses=127.0.0.1 -p $port -c ssl=on -c ssl_cert_file=$dir/server.crt"
        options="$options -c ssl_key_file=$dir/server.key"
    fi
    as_server_user "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o "$options" \
        start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    echo "host=$dir port=$port dbname=postgres user=gallowsby"
    ;;
fixture)
    if [ -d "$dir/data" ]; then "$0" stop "$dir"; fi
    rm -rf "$dir"
    mkdir -p "$dir"
    printed=$("$0" start "$dir" ${3:-})
    port=${printed#* port=}
    echo "${port%% *}" >"$dir/port"
    echo "$printed"
    ;;
fixture-end)
    "$0" stop "$dir"
    rm -rf "$dir"
    ;;
stop)
    as_server_user "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# A throw-away PostgreSQL 15 cluster on this machine, for the tests, the benchmarks and
# scripts/cluster.sh. Its data lives in a temporary folder owned by an unprivileged user
# (the one running this, or "postgres" when that is root); it listens on 127.0.0.1 only,
# on a free port, and trusts the local user "velmora".
#
#   scripts/postgresql.sh start STATE [--throwaway]   # starts it; STATE/adres holds its URI
#   scripts/postgresql.sh stop STATE                  # stops it and removes its data
#
# --throwaway turns fsync off: for test data that no crash of the machine needs to survive.
set -euo pipefail

PGBIN="${VELMORA_PGBIN:-/usr/lib/postgresql/15/bin}"
komut="${1:-}"
DURUM="${2:-}"
[ -n "$komut" ] && [ -n "$DURUM" ] || { echo "usage: $0 start|stop STATE [--throwaway]" >&2; exit 2; }

kullanici_olarak() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$PGKULLANICI" -- "$@"
    else
        "$@"
    fi
}
PGKULLANICI="$(id -un)"
[ "$(id -u)" -eq 0 ] && PGKULLANICI="${VELMORA_PGUSER:-postgres}"

case "$komut" in
start)
    [ -x "$PGBIN/initdb" ] || { echo "$0: no PostgreSQL 15 at $PGBIN (apt-get install postgresql-15)" >&2; exit 1; }
    mkdir -p "$DURUM"
    if [ -f "$DURUM/dizin" ] && [ -d "$(cat "$DURUM/dizin")" ]; then
        "$0" stop "$DURUM" || true
    fi
    DIZIN="$(mktemp -d /tmp/velmora-pg.XXXXXX)"
    chmod 700 "$DIZIN"
    [ "$(id -u)" -eq 0 ] && chown "$PGKULLANICI" "$DIZIN"
    echo "$DIZIN" >"$DURUM/dizin"
    kullanici_olarak "$PGBIN/initdb" -D "$DIZIN/veri" -U velmora --auth=trust --no-locale \
        -E UTF8 --no-sync >"$DURUM/initdb.log" 2>&1 ||
        { cat "$DURUM/initdb.log" >&2; exit 1; }
    PORT="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
    {
        echo "listen_addresses = '127.0.0.1'"
        echo "port = $PORT"
        echo "unix_socket_directories = '$DIZIN'"
        # Every server process keeps a connection per worker thread.
        echo "max_connections = 1000"
        echo "shared_buffers = 512MB"
        echo "work_mem = 16MB"
        # The data is in memory (or on an SSD): an index page costs little more than the next
        # page of the table, so the trigram indexes are used for the searches of a small
        # catalogue too (with the default 4, 20,000 parts were scanned whole, 9 ms a search,
        # where the index takes 1.5 ms).
        echo "random_page_cost = 1.1"
        echo "effective_cache_size = 4GB"
        # As SQLite's WAL with synchronous=NORMAL: a commit does not wait for the disk; a
        # crash of the machine may lose the last moment, never leave half of a transaction.
        echo "synchronous_commit = off"
        echo "log_min_messages = warning"
        if [ "${3:-}" = "--throwaway" ]; then
            echo "fsync = off"
            echo "full_page_writes = off"
        fi
    } | kullanici_olarak tee -a "$DIZIN/veri/postgresql.conf" >/dev/null
    kullanici_olarak "$PGBIN/pg_ctl" -D "$DIZIN/veri" -l "$DIZIN/sunucu.log" -w -t 60 start >/dev/null ||
        { cat "$DIZIN/sunucu.log" >&2; exit 1; }
    echo "postgresql://velmora@127.0.0.1:$PORT/postgres" >"$DURUM/adres"
    cat "$DURUM/adres"
    ;;
stop)
    [ -f "$DURUM/dizin" ] || exit 0
    DIZIN="$(cat "$DURUM/dizin")"
    if [ -d "$DIZIN/veri" ]; then
        kullanici_olarak "$PGBIN/pg_ctl" -D "$DIZIN/veri" -m fast -w -t 60 stop >/dev/null 2>&1 ||
            kullanici_olarak "$PGBIN/pg_ctl" -D "$DIZIN/veri" -m immediate stop >/dev/null 2>&1 || true
    fi
    case "$DIZIN" in /tmp/velmora-pg.*) rm -rf "$DIZIN" ;; esac
    rm -f "$DURUM/dizin" "$DURUM/adres"
    ;;
*)
    echo "usage: $0 start|stop STATE [--throwaway]" >&2
    exit 2
    ;;
esac

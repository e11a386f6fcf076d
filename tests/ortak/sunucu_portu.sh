# Sourced by the shell tests: waits (up to 30 s) for a server started in the background to
# write "velmora-appserver listening on 127.0.0.1:<port>" into its log, and prints the port.
#   PORT=$(sunucu_portu LOG PID) || exit 1
sunucu_portu() {
    local kayit="$1" pid="$2" port=""
    for _ in $(seq 300); do
        port=$(sed -n 's/^velmora-appserver listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$kayit")
        [ -n "$port" ] && { echo "$port"; return 0; }
        kill -0 "$pid" 2>/dev/null || { cat "$kayit" >&2; echo "server ended" >&2; return 1; }
        sleep 0.1
    done
    cat "$kayit" >&2
    echo "server did not listen" >&2
    return 1
}

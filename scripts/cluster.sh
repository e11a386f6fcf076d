#!/usr/bin/env bash
# The reference server grown sideways on this machine: a throw-away PostgreSQL cluster
# (scripts/postgresql.sh), N velmora-appserver processes on its database and HAProxy in
# front of them (packaging/haproxy/velmora.cfg), on 127.0.0.1:${VELMORA_PORT:-9090}.
#
#   scripts/cluster.sh start [N]   # N servers (default 2); installs and builds what is missing
#   scripts/cluster.sh demo [N]    # start, then the client as scripts/demo.sh opens it; stop after
#   scripts/cluster.sh kill I      # kill -9 the I-th server (a failure test)
#   scripts/cluster.sh stop
#
# Settings: VELMORA_PORT (HAProxy's port), VELMORA_PARCA (parts of the new database, 20000),
# VELMORA_KULLANICI (the demo user this machine logs in as, DEMO), VELMORA_KUME (the state
# folder, build/kume), VELMORA_THREADS (workers per server, 16: with more, the database's
# connections outnumber its cores and a call costs it more; see docs/scale.md).
source "$(dirname "${BASH_SOURCE[0]}")/ortak.sh"

KUME="${VELMORA_KUME:-$DERLEME/kume}"
PORT="${VELMORA_PORT:-9090}"
komut="${1:-}"

haproxy_kullanicisi() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

sunuculari_durdur() {
    for p in "$KUME"/sunucu*.pid; do
        [ -f "$p" ] || continue
        kill "$(cat "$p")" 2>/dev/null || true
        rm -f "$p"
    done
}

durdur() {
    if [ -f "$KUME/haproxy.pid" ]; then
        kill "$(cat "$KUME/haproxy.pid")" 2>/dev/null || true
        rm -f "$KUME/haproxy.pid"
    fi
    sunuculari_durdur
    bash "$KOK/scripts/postgresql.sh" stop "$KUME/postgresql"
    [ -f "$KUME/dizin" ] && rm -rf "$(cat "$KUME/dizin")"
    rm -f "$KUME/dizin" "$KUME/adres"
}

saglikli() {
    curl -s -m 2 -o /dev/null -w '%{http_code}' "http://127.0.0.1:$1/health" 2>/dev/null | grep -q 200
}

baslat() {
    local n="${1:-2}"
    kur "${KUME_PAKETLERI[@]}"
    derle
    mkdir -p "$KUME"
    durdur >/dev/null 2>&1 || true
    local sunucu="$DERLEME/appserver/velmora-appserver"
    local pg
    pg="$(bash "$KOK/scripts/postgresql.sh" start "$KUME/postgresql")"
    psql -q "$pg" -c "CREATE DATABASE velmora" >/dev/null
    local db="${pg%/postgres}/velmora"
    echo "$db" >"$KUME/adres"
    # The servers of one database sign updates with one key.
    local anahtar="$KUME/guncelleme-anahtari"
    "$sunucu" --database "$db" --update-key "$anahtar" --parts "${VELMORA_PARCA:-20000}" \
        --seed-only --this-machine --user "${VELMORA_KULLANICI:-DEMO}" >"$KUME/tohum.log" 2>&1 ||
        { cat "$KUME/tohum.log" >&2; exit 1; }
    local satirlar=""
    for i in $(seq 1 "$n"); do
        local p=$((PORT + 100 + i))
        "$sunucu" --database "$db" --update-key "$anahtar" --port "$p" \
            --threads "${VELMORA_THREADS:-16}" --trusted-proxy 127.0.0.1 >"$KUME/sunucu$i.log" 2>&1 &
        echo $! >"$KUME/sunucu$i.pid"
        satirlar+="    server app$i 127.0.0.1:$p"$'\n'
    done
    for i in $(seq 1 "$n"); do
        local p=$((PORT + 100 + i))
        for _ in $(seq 100); do saglikli "$p" && break; sleep 0.1; done
        saglikli "$p" || { cat "$KUME/sunucu$i.log" >&2; exit 1; }
    done
    # HAProxy's own folder, readable by the unprivileged user it runs as.
    local dizin
    dizin="$(mktemp -d /tmp/velmora-kume.XXXXXX)"
    chmod 755 "$dizin"
    [ "$(id -u)" -eq 0 ] && chown nobody "$dizin"
    echo "$dizin" >"$KUME/dizin"
    # As many connections as the descriptors allow here (two for each, one on either side).
    local acik
    acik="$(haproxy_kullanicisi bash -c 'ulimit -Hn')"
    [ "$acik" = unlimited ] && acik=1048576
    local azami=$(((acik - 200) / 2))
    [ "$azami" -gt 20000 ] && azami=20000
    sed -e "/# servers/q" -e "s/bind 127.0.0.1:9090/bind 127.0.0.1:$PORT/" \
        -e "s/^    maxconn 20000/    maxconn $azami/" \
        "$KOK/packaging/haproxy/velmora.cfg" >"$dizin/haproxy.cfg"
    printf '%s' "$satirlar" >>"$dizin/haproxy.cfg"
    haproxy -c -q -f "$dizin/haproxy.cfg"
    haproxy_kullanicisi bash -c 'ulimit -n "$(ulimit -Hn)"; exec haproxy -f "$1/haproxy.cfg" -D -p "$1/haproxy.pid"' _ "$dizin"
    for _ in $(seq 50); do [ -s "$dizin/haproxy.pid" ] && break; sleep 0.1; done
    cp "$dizin/haproxy.pid" "$KUME/haproxy.pid"
    for _ in $(seq 100); do saglikli "$PORT" && break; sleep 0.1; done
    saglikli "$PORT" || { echo "$0: HAProxy does not answer on $PORT" >&2; exit 1; }
    echo "PostgreSQL: $db"
    echo "$n servers on ports $((PORT + 101))-$((PORT + 100 + n)), HAProxy on 127.0.0.1:$PORT"
}

case "$komut" in
start) baslat "${2:-2}" ;;
stop) durdur ;;
kill)
    kill -9 "$(cat "$KUME/sunucu${2:?which server}.pid")"
    rm -f "$KUME/sunucu$2.pid"
    ;;
demo)
    baslat "${2:-2}"
    trap durdur EXIT
    # The client trusts updates signed with the servers' key: built with its public half.
    ANAHTAR="$("$DERLEME/appserver/velmora-appserver" --database "$(cat "$KUME/adres")" \
        --update-key "$KUME/guncelleme-anahtari" --print-update-key)"
    if ! grep -q "^VELMORA_GUNCELLEME_ANAHTARI:STRING=$ANAHTAR\$" "$DERLEME/CMakeCache.txt"; then
        cmake -S "$KOK" -B "$DERLEME" -DVELMORA_GUNCELLEME_ANAHTARI="$ANAHTAR" >/dev/null
        cmake --build "$DERLEME" --parallel "$(nproc)"
    fi
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        xvfb-run -a "$DERLEME/app/velmora"
    else
        "$DERLEME/app/velmora"
    fi
    ;;
*)
    echo "usage: $0 start [N] | demo [N] | kill I | stop" >&2
    exit 2
    ;;
esac

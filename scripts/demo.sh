#!/usr/bin/env bash
# Installs what is missing, builds, starts the reference server with its demo data and
# opens the client. Stops the server when the client ends (or on Ctrl+C).
source "$(dirname "${BASH_SOURCE[0]}")/ortak.sh"
kur
derle

PORT="${VELMORA_PORT:-9090}"
# The demo user this machine logs in as: DEMO (a customer) unless VELMORA_KULLANICI names
# another, such as SATICI (a salesperson) or FIYATCI (a salesperson with price rights).
KULLANICI="${VELMORA_KULLANICI:-DEMO}"
SIFRE=1234
[ "$KULLANICI" = DEMO ] && SIFRE=DEMO
# The client trusts updates signed with the server's key: the key is made on the server's
# first start, and the client is built with its public half.
ANAHTAR="$("$DERLEME/appserver/velmora-appserver" --print-update-key)"
if ! grep -q "^VELMORA_GUNCELLEME_ANAHTARI:STRING=$ANAHTAR\$" "$DERLEME/CMakeCache.txt"; then
    cmake -S "$KOK" -B "$DERLEME" -DVELMORA_GUNCELLEME_ANAHTARI="$ANAHTAR" >/dev/null
    cmake --build "$DERLEME" --parallel "$(nproc)"
fi
# VELMORA_SUNUCU_SURUMU=3 makes the server report another program version, so that the
# login downloads, verifies and starts the (demo) update.
SURUM=()
[ -n "${VELMORA_SUNUCU_SURUMU:-}" ] && SURUM=(--program-version "$VELMORA_SUNUCU_SURUMU")
"$DERLEME/appserver/velmora-appserver" --port "$PORT" --this-machine --user "$KULLANICI" "${SURUM[@]}" &
SUNUCU=$!
trap 'kill $SUNUCU 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    curl -s -o /dev/null "http://127.0.0.1:$PORT/ip.php" && break
    sleep 0.1
done
echo "Reference server answers on 127.0.0.1:$PORT (log in as $KULLANICI / $SIFRE):"
curl -s -d '{"_parameters":["abc"]}' "http://127.0.0.1:$PORT/datasnap/rest/TServerMethods1/ReverseString"
echo

if [ -x "$DERLEME/app/velmora" ]; then
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: starting the client under Xvfb"
        xvfb-run -a "$DERLEME/app/velmora"
    else
        "$DERLEME/app/velmora"
    fi
else
    echo "The client window is not built yet; the server keeps running until Ctrl+C."
    wait $SUNUCU
fi

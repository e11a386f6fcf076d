#!/usr/bin/env bash
# The release step end to end: a release key made off the server, a package signed as
# version 3, the server serving that release file as it is (byte for byte), and a server
# refusing to start a release step without its version.
#   surum_testi.sh <velmora-appserver> <scripts/surum.sh>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ortak/sunucu_portu.sh"
SUNUCU_PROGRAMI="$1"
SURUM="$2"
GECICI="$(mktemp -d)"
SUNUCU=""
temizle() {
    [ -n "$SUNUCU" ] && kill "$SUNUCU" 2>/dev/null && wait "$SUNUCU" 2>/dev/null || true
    rm -rf "$GECICI"
}
trap temizle EXIT
hata() {
    echo "surum_testi: $*" >&2
    exit 1
}
export VELMORA_APPSERVER="$SUNUCU_PROGRAMI" QT_QPA_PLATFORM=offscreen

ACIK=$("$SURUM" anahtar "$GECICI/anahtar")
[[ "$ACIK" =~ ^[0-9a-f]{64}$ ]] || hata "public key: '$ACIK'"
[ "$(stat -c %a "$GECICI/anahtar")" = 600 ] || hata "the release key is readable by others"
# The same key again: the same public half.
[ "$("$SURUM" anahtar "$GECICI/anahtar")" = "$ACIK" ] || hata "the key changed"
printf '#!/bin/sh\necho yeni\n' > "$GECICI/paket.sh"
"$SURUM" imzala "$GECICI/anahtar" 3 "$GECICI/paket.sh" "$GECICI/surum3" >/dev/null
head -c 14 "$GECICI/surum3" | grep -q '^VELMORA-SURUM$' || hata "no release mark"
tail -c 20 "$GECICI/surum3" | cmp -s - "$GECICI/paket.sh" || hata "the package does not end the release"
if "$SUNUCU_PROGRAMI" --make-release "$GECICI/paket.sh" --update-key "$GECICI/anahtar" \
    --output "$GECICI/x" 2>/dev/null; then
    hata "a release without a version was made"
fi

"$SUNUCU_PROGRAMI" --port 0 --database "$GECICI/veri/demo.db" --parts 200 \
    --update-key "$GECICI/veri/sunucu-anahtari" --update-release "$GECICI/surum3" \
    --program-version 3 > "$GECICI/sunucu.log" 2>&1 &
SUNUCU=$!
PORT=$(sunucu_portu "$GECICI/sunucu.log" "$SUNUCU") || hata "no server"
curl -s -o "$GECICI/gelen" -d '{"_parameters":[]}' \
    "http://127.0.0.1:$PORT/datasnap/rest/TServerMethods1/DosyaIndir"
cmp -s "$GECICI/gelen" "$GECICI/surum3" || hata "the server did not serve the release file as it is"

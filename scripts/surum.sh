#!/usr/bin/env bash
# The release step, run on the dealer's own machine with the release key that never goes to
# the server:
#   scripts/surum.sh anahtar ANAHTAR_DOSYASI
#       makes the release key (when missing; readable by its owner only) and prints its
#       public half: the clients' -DVELMORA_GUNCELLEME_ANAHTARI.
#   scripts/surum.sh imzala ANAHTAR_DOSYASI SURUM PAKET CIKTI
#       signs PAKET as version SURUM into the release file CIKTI, which the server serves as it
#       is (velmora-appserver --update-release CIKTI).
set -euo pipefail
KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SUNUCU="${VELMORA_APPSERVER:-}"
if [ -z "$SUNUCU" ]; then
    if [ -x "$KOK/build/appserver/velmora-appserver" ]; then
        SUNUCU="$KOK/build/appserver/velmora-appserver"
    else
        SUNUCU="$(command -v velmora-appserver || true)"
    fi
fi
[ -n "$SUNUCU" ] || { echo "surum.sh: velmora-appserver not found (build it, or set VELMORA_APPSERVER)" >&2; exit 2; }

kullanim() {
    sed -n '2,9p' "$0" >&2
    exit 2
}

case "${1:-}" in
    anahtar)
        [ $# -eq 2 ] || kullanim
        gecici="$(mktemp -d)"
        trap 'rm -rf "$gecici"' EXIT
        : > "$gecici/bos"
        "$SUNUCU" --make-release "$gecici/bos" --release-version 1 --update-key "$2" \
            --output "$gecici/surum" | sed -n 's/.*public key //p'
        ;;
    imzala)
        [ $# -eq 5 ] || kullanim
        "$SUNUCU" --make-release "$4" --release-version "$3" --update-key "$2" --output "$5"
        ;;
    *)
        kullanim
        ;;
esac

#!/usr/bin/env bash
# Builds the two Debian packages from the build folder, unpacks them into a throw-away root
# and checks what a Debian user gets: the files, the dependencies dpkg-shlibdeps found, the
# desktop entry, the AppStream data, the service unit, lintian, and the installed server
# answering when started from its installed path. Usage: paket_testi.sh <build> <source>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../ortak/sunucu_portu.sh"
DERLEME="$1"
KAYNAK="$2"
GECICI="$(mktemp -d)"
SUNUCU=""
temizle() {
    [ -n "$SUNUCU" ] && kill "$SUNUCU" 2>/dev/null || true
    rm -rf "$GECICI"
}
trap temizle EXIT
hata() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$DERLEME"
cpack -G DEB -B "$GECICI/cpack" >"$GECICI/cpack.log" 2>&1 || { cat "$GECICI/cpack.log"; hata "cpack"; }
ISTEMCI=$(ls "$GECICI"/cpack/velmora_*_amd64.deb)
SUNUCU_PAKETI=$(ls "$GECICI"/cpack/velmora-appserver_*_amd64.deb)
echo "packages: $(du -k "$ISTEMCI" "$SUNUCU_PAKETI" | awk '{printf "%s %s KiB  ", $2, $1}')"

KOK="$GECICI/kok"
dpkg-deb -x "$ISTEMCI" "$KOK"
dpkg-deb -x "$SUNUCU_PAKETI" "$KOK"
for f in usr/bin/velmora usr/bin/velmora-appserver \
    usr/share/applications/app.velmora.Velmora.desktop \
    usr/share/metainfo/app.velmora.Velmora.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/velmora.svg \
    usr/share/icons/hicolor/48x48/apps/velmora.png \
    usr/share/icons/hicolor/256x256/apps/velmora.png \
    usr/share/man/man1/velmora.1.gz usr/share/man/man1/velmora-appserver.1.gz \
    usr/share/doc/velmora/copyright usr/share/doc/velmora-appserver/copyright \
    lib/systemd/system/velmora-appserver.service \
    etc/velmora-appserver/velmora-appserver.conf; do
    [ -e "$KOK/$f" ] || hata "missing $f"
done
[ -x "$KOK/usr/bin/velmora" ] && [ -x "$KOK/usr/bin/velmora-appserver" ] || hata "not executable"
file "$KOK/usr/bin/velmora" | grep -q "stripped" && ! file "$KOK/usr/bin/velmora" | grep -q "not stripped" ||
    hata "the client is not stripped"
# Sizes of the icons as their folders say.
file "$KOK/usr/share/icons/hicolor/48x48/apps/velmora.png" | grep -q "48 x 48" || hata "48 px icon"
file "$KOK/usr/share/icons/hicolor/256x256/apps/velmora.png" | grep -q "256 x 256" || hata "256 px icon"

# Library dependencies come from dpkg-shlibdeps.
dpkg-deb -f "$ISTEMCI" Depends | grep -q "libqt6widgets6" || hata "client Depends lacks Qt Widgets"
dpkg-deb -f "$ISTEMCI" Depends | grep -q "libsodium23" || hata "client Depends lacks libsodium"
dpkg-deb -f "$ISTEMCI" Depends | grep -q "libxlsxwriter4" || hata "client Depends lacks libxlsxwriter (opened, not linked)"
dpkg-deb -f "$SUNUCU_PAKETI" Depends | grep -q "libsqlite3-0" || hata "server Depends lacks SQLite"
dpkg-deb -f "$SUNUCU_PAKETI" Depends | grep -q "libqt6widgets6" && hata "server depends on Qt Widgets"
dpkg-deb --ctrl-tarfile "$SUNUCU_PAKETI" | tar -t | grep -q "conffiles" || hata "no conffiles"

desktop-file-validate "$KOK/usr/share/applications/app.velmora.Velmora.desktop" || hata "desktop entry"
grep -q "^Name=Velmora Online Sipariş$" "$KOK/usr/share/applications/app.velmora.Velmora.desktop" ||
    hata "desktop entry name"
appstreamcli validate --no-net "$KOK/usr/share/metainfo/app.velmora.Velmora.metainfo.xml" >"$GECICI/as.log" 2>&1 ||
    { cat "$GECICI/as.log"; hata "metainfo"; }
systemd-analyze verify --root="$KOK" --man=no --recursive-errors=no \
    /lib/systemd/system/velmora-appserver.service || hata "service unit"
for k in ProtectSystem=strict ProtectHome=true PrivateTmp=true NoNewPrivileges=true \
    Restart=on-failure User=velmora-appserver ReadWritePaths=/var/lib/velmora-appserver; do
    grep -q "^$k$" "$KOK/lib/systemd/system/velmora-appserver.service" || hata "unit lacks $k"
done

# lintian: no error (warnings are listed in the docs with their reasons).
lintian --tag-display-limit 0 "$ISTEMCI" "$SUNUCU_PAKETI" >"$GECICI/lintian.log" 2>&1 || true
cat "$GECICI/lintian.log" | grep -v "root privileges" || true
! grep -q "^E:" "$GECICI/lintian.log" || hata "lintian errors"

# Every name of the shipped settings file is one the installed server takes (--help agrees),
# and the installed server answers when started with a settings file of the same form.
mkdir -p "$GECICI/veri"
sed -e "s|^port = .*|port = 0|" -e "s|^database = .*|database = $GECICI/veri/velmora.db|" \
    -e "s|^threads = .*|threads = 4|" "$KOK/etc/velmora-appserver/velmora-appserver.conf" \
    >"$GECICI/ayar.conf"
echo "parts = 300" >>"$GECICI/ayar.conf"
for ad in $(grep -v '^#' "$KOK/etc/velmora-appserver/velmora-appserver.conf" | grep '=' | cut -d= -f1); do
    QT_QPA_PLATFORM=offscreen "$KOK/usr/bin/velmora-appserver" --help | grep -q -- "--$ad " ||
        hata "--help does not name $ad"
done
QT_QPA_PLATFORM=offscreen "$KOK/usr/bin/velmora-appserver" --config "$GECICI/ayar.conf" \
    >"$GECICI/sunucu.log" 2>&1 &
SUNUCU=$!
PORT=$(sunucu_portu "$GECICI/sunucu.log" "$SUNUCU") || hata "no server"
CEVAP=$(curl -s -d '{"_parameters":["abc"]}' \
    "http://127.0.0.1:$PORT/datasnap/rest/TServerMethods1/ReverseString")
echo "ReverseString: $CEVAP"
echo "$CEVAP" | grep -q '"cba"' || hata "server answer"
[ -f "$GECICI/veri/guncelleme-anahtari" ] || hata "no update key beside the database"
echo "PASS"

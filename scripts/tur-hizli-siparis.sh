#!/usr/bin/env bash
# A look at quick order, equivalents and a kept grid arrangement as a person sees them:
# a virtual screen, the reference server on port 9090 with a fresh demo database bound to
# this machine as DEMO, the client; screenshots of each step in OUT_DIR. Run from the
# project's root after a build.
#
#   scripts/tur-hizli-siparis.sh [WIDTHxHEIGHT=1366x768] [OUT_DIR=/tmp/tur-hizli-siparis]
#
# Steps: 20 mixed codes copied (own codes, barcodes, makers' codes with blanks, OEM numbers
# several parts share, an out-of-stock part, an unknown code) and Ctrl+Shift+H: the window
# as it resolves and when done, "Sepete Ekle" and its message; then a part that has
# equivalents searched and opened: its dialog with them; then the stock list sorted by a
# header click and the program started again: still sorted.
# Needs xvfb, xdotool, imagemagick, openbox, xclip (installed when missing).
set -u
size=${1:-1366x768}
out=${2:-/tmp/tur-hizli-siparis}
build=${VELMORA_BUILD_DIR:-$PWD/build}
server=$(find "$build" -type f -name velmora-appserver -perm -u+x | head -n 1)
client=$(find "$build" -type f -name velmora -perm -u+x | head -n 1)
[ -n "$server" ] && [ -n "$client" ] || { echo "build the project first"; exit 2; }
need=()
for t in Xvfb:xvfb xdotool:xdotool import:imagemagick openbox:openbox xclip:xclip; do
    command -v "${t%%:*}" >/dev/null || need+=("${t##*:}")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq >/dev/null &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null ||
        { echo "could not install ${need[*]}"; exit 2; }
fi
if (exec 3<>/dev/tcp/127.0.0.1/9090) 2>/dev/null; then echo "port 9090 is taken"; exit 2; fi

mkdir -p "$out"
work=$(mktemp -d)
disp=:$((RANDOM % 300 + 200))
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "${TUR_KAYIT:-}" ] && cp "$work"/*.log "$out"/ 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
x() { DISPLAY=$disp "$@"; }
shot() { x import -window root "$out/$1.png"; echo "$out/$1.png"; }
waitwin() {
    for _ in $(seq $(($2 * 10))); do
        x xdotool search --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
client_start() {
    HOME=$work x "$client" >>"$work/client.log" 2>&1 &
    client_pid=$!
    pids+=($client_pid)
    waitwin "Giriş" 15 || { echo "no login window"; tail -n 5 "$work/client.log"; exit 1; }
    sleep 0.5
    x xdotool key --clearmodifiers ctrl+a type --delay 30 "DEMO"
    x xdotool key Tab type --delay 30 "DEMO"
    x xdotool key Return
    # The opening advertisements take the keys first: closed, then a click in the empty
    # list gives the main window the keys (a window manager may not hand them over on
    # request).
    sleep 5
    x xdotool key Escape
    sleep 1
    x xdotool mousemove 60 "$((${size#*x} - 140))" click 1
    sleep 0.5
}

Xvfb "$disp" -screen 0 "${size}x24" >/dev/null 2>&1 &
pids+=($!)
sleep 1
x openbox >/dev/null 2>&1 &
pids+=($!)
"$server" --port 9090 --database "$work/demo.db" --this-machine --user DEMO >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/9090) 2>/dev/null && break; sleep 0.2; done

# The list and the part with equivalents, from the demo database.
python3 - "$work/demo.db" "$work/liste.txt" "$work/muadilli.txt" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
q = lambda sql: db.execute(sql).fetchall()
f = lambda c: f"replace(replace(replace({c}, ' ', ''), '.', ''), '-', '')"
satirlar = ["Parça Kodu\tMiktar"]
satirlar += [f"{k}\t{i % 3 + 1}" for i, (k,) in enumerate(q("SELECT kod FROM stoklar WHERE durum = 1 AND stokno % 7 = 1 LIMIT 8"))]
satirlar += [f"{b};2" for (b,) in q("SELECT barkod FROM stoklar WHERE stokno % 11 = 3 LIMIT 3")]
satirlar += [f"{u} 1" for (u,) in q("SELECT ureticikodu FROM stoklar WHERE ureticikodu LIKE '0 986 %' AND stokno % 13 = 2 LIMIT 3")]
pay = q(f"SELECT a.oem4, a.kod FROM stoklar a JOIN stoklar b ON b.stokno <> a.stokno AND {f('a.oem4')} = {f('b.oem1')} WHERE a.oem4 <> '' LIMIT 2")
satirlar += [f"{o}\t1" for o, _ in pay]
yok = q(f"SELECT a.kod FROM stoklar a JOIN stoklar b ON b.stokno <> a.stokno AND b.durum = 1 AND {f('a.oem4')} = {f('b.oem1')} WHERE a.durum = 0 AND a.oem4 <> '' LIMIT 2")
satirlar += [f"{k}\t1" for (k,) in yok]
satirlar += ["QQQ-999999\t1", satirlar[1].split("\t")[0].lower().replace("-", "") + "\t1"]
open(sys.argv[2], "w").write("\n".join(satirlar[:21]) + "\n")
open(sys.argv[3], "w").write(pay[0][1] if pay else "")
PY

client_start
shot 01-ana-pencere
xclip -display "$disp" -selection clipboard <"$work/liste.txt"
sleep 0.5
x xdotool key --clearmodifiers ctrl+shift+h
sleep 0.4
shot 02-hizli-siparis-araniyor
sleep 5
shot 03-hizli-siparis-bulundu
x xdotool key alt+s
sleep 4
shot 04-sepete-eklendi-mesaji
x xdotool key Return
sleep 0.5
x xdotool key Escape
sleep 1

# A part with equivalents: searched (Ctrl+F: the search box), then opened with Enter on its row.
x xdotool key ctrl+f
x xdotool key ctrl+a type --delay 40 "$(cat "$work/muadilli.txt")"
x xdotool key Return
sleep 3
x xdotool key Down Return
sleep 4
shot 05-muadiller
x xdotool key Escape
sleep 1

# The stock list sorted by "Açıklama", the program closed and started again.
x xdotool key ctrl+f
x xdotool key ctrl+a type --delay 40 "fren"
x xdotool key Return
sleep 3
shot 06-siralamadan-once
# "Açıklama"'s header, where it is at 1366x768 (BASLIK_X, BASLIK_Y for another size).
x xdotool mousemove "${BASLIK_X:-300}" "${BASLIK_Y:-172}" click 1
sleep 1
shot 07-aciklamaya-gore-sirali
kill "$client_pid" 2>/dev/null
sleep 1
client_start
x xdotool key ctrl+f
x xdotool type --delay 40 "fren"
x xdotool key Return
sleep 3
shot 08-yeniden-acildiktan-sonra
echo "screenshots in $out"

#!/usr/bin/env bash
# The time from "Evet" on the exit question to the end of the process, the exit notice to the
# server included: the real program under a virtual screen, logged in as DEMO against a fresh
# reference server. Needs xvfb, xdotool and openbox; port 9090 free.
#
#   bench/bench_cikis.sh [runs=5]
set -u
runs=${1:-5}
build=${VELMORA_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}
for t in Xvfb xdotool openbox; do
    command -v $t >/dev/null || { echo "needs $t (apt-get install xvfb xdotool openbox)"; exit 2; }
done
if (exec 3<>/dev/tcp/127.0.0.1/9090) 2>/dev/null; then echo "port 9090 is taken"; exit 2; fi
work=$(mktemp -d)
disp=:$((RANDOM % 300 + 500))
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT
Xvfb "$disp" -screen 0 1400x900x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY=$disp openbox >/dev/null 2>&1 & pids+=($!)
"$build/appserver/velmora-appserver" --port 9090 --database "$work/demo.db" --this-machine \
    --user DEMO >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 150); do (exec 3<>/dev/tcp/127.0.0.1/9090) 2>/dev/null && break; sleep 0.2; done
sureler=()
for r in $(seq "$runs"); do
    HOME=$work DISPLAY=$disp "$build/app/velmora" >/dev/null 2>&1 &
    c=$!
    for _ in $(seq 150); do DISPLAY=$disp xdotool search --name "Giriş" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    DISPLAY=$disp xdotool key --clearmodifiers ctrl+a type --delay 20 "DEMO"
    DISPLAY=$disp xdotool key Tab type --delay 20 "DEMO"
    DISPLAY=$disp xdotool key Return
    sleep 3
    DISPLAY=$disp xdotool key alt+F4
    sleep 1
    t0=$(date +%s%N)
    DISPLAY=$disp xdotool key Return
    while kill -0 "$c" 2>/dev/null; do sleep 0.005; done
    t1=$(date +%s%N)
    sureler+=($(( (t1 - t0) / 1000000 )))
done
sirali=$(printf '%s\n' "${sureler[@]}" | sort -n)
echo "Evet on the exit question to the process gone, $runs runs (ms): $(echo $sirali | tr '\n' ' ')"
echo "median $(echo "$sirali" | sed -n "$(( (runs + 1) / 2 ))p") ms (goal < 300 ms)"

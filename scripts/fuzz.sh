#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) and runs each for
# a bounded time, seeded from tests/fuzz/corpus/. Usage: scripts/fuzz.sh [seconds per target]
# Prints each target's runs and CPU seconds; fails when any target found a crash, a leak, a
# sanitizer report or a broken round trip (the input is kept under build-fuzz/bulgular/).
source "$(dirname "${BASH_SOURCE[0]}")/ortak.sh"
kur
SURE="${1:-${VELMORA_FUZZ_SURE:-60}}"
FUZZ="${VELMORA_FUZZ_DIR:-$KOK/build-fuzz}"
CC=clang-14 CXX=clang++-14 cmake -S "$KOK" -B "$FUZZ" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_FUZZ=ON -DVELMORA_WERROR=OFF >/dev/null
cmake --build "$FUZZ" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
# Findings of an earlier run are not this run's.
rm -rf "$FUZZ/bulgular"
mkdir -p "$FUZZ/bulgular" "$FUZZ/korpus"
HEDEFLER=(fuzz_tablo fuzz_kayit fuzz_cevap fuzz_istek fuzz_kodlar)

calistir() {
    local h="$1"
    mkdir -p "$FUZZ/korpus/$h"
    # New inputs go to the build folder; the seeds in the repository stay as they are.
    "$FUZZ/tests/fuzz/$h" -max_total_time="$SURE" -timeout=10 -rss_limit_mb=3072 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$FUZZ/bulgular/$h-" \
        "$FUZZ/korpus/$h" "$KOK/tests/fuzz/corpus/$h" >"$FUZZ/$h.log" 2>&1
}

# As many targets at once as there are cores; each gets one.
pids=()
for h in "${HEDEFLER[@]}"; do
    calistir "$h" &
    pids+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
done
hata=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || { hata=1; echo "FINDING in ${HEDEFLER[$i]}: see $FUZZ/${HEDEFLER[$i]}.log"; }
done

printf '%-12s %12s %8s %8s\n' target runs cpu_s corpus
for h in "${HEDEFLER[@]}"; do
    runs=$(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$FUZZ/$h.log" | tail -1 || true)
    sn=$(grep -oP 'Done [0-9]+ runs in \K[0-9]+' "$FUZZ/$h.log" | tail -1 || true)
    printf '%-12s %12s %8s %8s\n' "$h" "${runs:--}" "${sn:--}" "$(ls "$FUZZ/korpus/$h" | wc -l)"
done
if [ "$hata" -ne 0 ]; then
    # A CI run keeps nothing: what went wrong and the input that did it go to the output.
    for i in "${!pids[@]}"; do
        log="$FUZZ/${HEDEFLER[$i]}.log"
        grep -q -E 'ERROR|runtime error|deadly signal|Test unit written' "$log" || continue
        echo "--- ${HEDEFLER[$i]}: the report"
        grep -E -A40 'ERROR|runtime error|deadly signal' "$log" | head -60
    done
    for f in "$FUZZ"/bulgular/*; do
        [ -e "$f" ] || continue
        echo "kept: $f ($(stat -c %s "$f") bytes)"
        od -A d -t x1 "$f" | head -20
    done
    exit 1
fi
echo "fuzzing: no findings"

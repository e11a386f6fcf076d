#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UBSan in a folder of its own and runs it.
# Any report fails the run; suppressions (tests/sanitizer/) cover only third-party code.
source "$(dirname "${BASH_SOURCE[0]}")/ortak.sh"
kur
ASAN_DERLEME="${VELMORA_ASAN_DIR:-$KOK/build-asan}"
BAYRAKLAR="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -Wno-maybe-uninitialized"
# Warnings are the plain build's job: with the sanitizers GCC reports uninitialised values
# inside std::optional that are not there.
cmake -S "$KOK" -B "$ASAN_DERLEME" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=OFF -DVELMORA_BENCH=OFF -DVELMORA_PAKET_TESTI=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS="$BAYRAKLAR" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$ASAN_DERLEME" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$KOK/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$ASAN_DERLEME"
set +e
# The client suites' second runs on PostgreSQL are the plain run's (they check the server's
# SQL, not the client's memory); the reference server's own suites run on both engines here.
ctest --output-on-failure --timeout 900 -j "$(nproc)" --output-log "$ASAN_DERLEME/ctest.log" \
    --label-exclude postgresql_istemci
rc=$?
# LeakSanitizer's own tracer now and then dies at exit ("Tracer caught signal 11 ...
# LeakSanitizer has encountered a fatal error", a fault of the tool, not a report: it reads
# a thread's dynamic TLS block whose bounds glibc 2.36 left stale, "DTLS ... at
# 0x0000000fa5e2-0x0008000fb6e4" in its verbose log). When that is the only trouble, the
# failed tests run once more; where the tracer fails again, once more without the leak
# check, which could not run anyway (AddressSanitizer and UBSan stay on). Any sanitizer
# report or failed check still fails.
tracer_yalniz() {
    grep -q "LeakSanitizer has encountered a fatal error" "$1" &&
        ! grep -qE "ERROR: AddressSanitizer|ERROR: LeakSanitizer: detected|runtime error:|^FAIL!" "$1"
}
if [ $rc -ne 0 ] && tracer_yalniz "$ASAN_DERLEME/ctest.log"; then
    echo "LeakSanitizer's tracer failed; running the failed tests once more"
    ctest --rerun-failed --output-on-failure --timeout 900 --output-log "$ASAN_DERLEME/ctest-2.log"
    rc=$?
    if [ $rc -ne 0 ] && tracer_yalniz "$ASAN_DERLEME/ctest-2.log"; then
        echo "LeakSanitizer's tracer failed again; these tests run without the leak check:"
        ctest --rerun-failed -N | grep "Test *#"
        ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" \
            ctest --rerun-failed --output-on-failure --timeout 900
        rc=$?
    fi
fi
exit $rc

#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UBSan in a folder of its own and runs it.
# Any report fails the run; suppressions (tests/sanitizer/) cover only third-party code.
source "$(dirname "${BASH_SOURCE[0]}")/ortak.sh"
kur "${KUME_PAKETLERI[@]}"
ASAN_DERLEME="${VELMORA_ASAN_DIR:-$KOK/build-asan}"
BAYRAKLAR="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -Wno-maybe-uninitialized"
# Warnings are the plain build's job: with the sanitizers GCC reports uninitialised values
# inside std::optional that are not there.
cmake -S "$KOK" -B "$ASAN_DERLEME" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=OFF -DVELMORA_BENCH=OFF -DVELMORA_PAKET_TESTI=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS="$BAYRAKLAR" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$ASAN_DERLEME" --parallel "$(nproc)"
# intercept_tls_get_addr=0: LeakSanitizer's own tracking of the threads' dynamic TLS blocks
# keeps a block whose bounds glibc 2.36 has left stale ("DTLS 14 at 0x0000000fa5e2-
# 0x0008000fb6e4" in its verbose log) and its tracer dies reading it ("Tracer caught signal
# 11"), every time for some tests once libpq's libraries are loaded. Without that tracking a
# dynamic TLS block is an ordinary allocation, reached from the thread's static TLS, and what
# it points to is still found.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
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
# LeakSanitizer has encountered a fatal error", a known intermittent fault of the tool, not a
# report). When that is the only trouble, the failed tests run once more; any sanitizer
# report or failed check still fails.
if [ $rc -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$ASAN_DERLEME/ctest.log" &&
    ! grep -qE "ERROR: AddressSanitizer|ERROR: LeakSanitizer: detected|runtime error:|^FAIL!" \
        "$ASAN_DERLEME/ctest.log"; then
    echo "LeakSanitizer's tracer failed; running the failed tests once more"
    ctest --rerun-failed --output-on-failure --timeout 900
    rc=$?
fi
exit $rc

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/ortak.sh"
kur "${KUME_PAKETLERI[@]}"
derle
cd "$DERLEME"
ctest --output-on-failure --timeout 600 -j "$(nproc)"

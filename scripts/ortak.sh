# Shared by the set-up scripts: installs what a fresh Debian 12 machine lacks, then builds.
set -euo pipefail

KOK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DERLEME="${VELMORA_BUILD_DIR:-$KOK/build}"

PAKETLER=(
    build-essential cmake ninja-build pkg-config git curl file
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
    libsimdjson-dev libboost1.74-dev libsqlite3-dev qtkeychain-qt6-dev
    libsodium-dev libfreexl-dev libxlsxwriter-dev libminizip-dev qt6-translations-l10n python3 python3-xlrd
    libpq-dev
    python3-openpyxl
    xvfb xauth lintian desktop-file-utils appstream
    clang-14 libclang-rt-14-dev llvm-14
)

# What the suites run on PostgreSQL and scripts/cluster.sh need besides: the database server
# and the load balancer (not the demo, which runs on SQLite).
KUME_PAKETLERI=(postgresql-15 haproxy)

# Installs what is missing of PAKETLER and of the packages named.
kur() {
    local eksik=()
    for p in "${PAKETLER[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
    done
    [ ${#eksik[@]} -eq 0 ] && return 0
    echo "Installing: ${eksik[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${eksik[@]}"
}

derle() {
    cmake -S "$KOK" -B "$DERLEME" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$DERLEME" --parallel "$(nproc)"
}

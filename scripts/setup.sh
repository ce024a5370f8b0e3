#!/bin/sh
# Prepares a Debian 12 machine for Orx and builds it: installs the Debian
# packages that are missing, makes the comma locale the tests use, then
# configures and builds the release preset. run.sh and test.sh call it.
set -eu

ORX_ROOT=$(cd "$(dirname "$0")/.." && pwd)

ORX_PACKAGES="qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins libxkbcommon-dev
 libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++ clang
 libclang-rt-14-dev xvfb xauth x11-apps xdotool imagemagick poppler-utils fonts-liberation2
 fonts-dejavu-core locales ccache python3 dpkg-dev file man-db desktop-file-utils
 shared-mime-info appstream lintian"

orx_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo "$@"
    else
        return 1
    fi
}

orx_install_packages() {
    missing=""
    for package in $ORX_PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    if [ -n "$missing" ]; then
        echo "Installing:$missing"
        if ! orx_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
           ! orx_as_root env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y -q --no-install-recommends $missing; then
            echo "Cannot install packages (neither root nor sudo). Run as an administrator:" >&2
            echo "  apt-get install --no-install-recommends$missing" >&2
            exit 1
        fi
    fi
    # The tests check number handling under a decimal comma.
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        orx_as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 ||
            echo "warning: cannot generate the de_DE.UTF-8 locale; the comma-locale tests will fail" >&2
    fi
}

orx_build() {
    cd "$ORX_ROOT"
    cmake --preset release
    cmake --build --preset release
}

orx_install_packages
orx_build

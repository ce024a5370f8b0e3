#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Orx and runs every test.
set -eu
"$(dirname "$0")/setup.sh"
cd "$(dirname "$0")/.."
ctest --preset release -j "$(nproc)"

#!/bin/sh
# Sets up a fresh Debian 12 machine, builds Orx and starts it. Arguments are
# passed to the program (for example a project file, or --no-splash).
set -eu
"$(dirname "$0")/setup.sh"
exec "$(cd "$(dirname "$0")/.." && pwd)/build/release/bin/orx" "$@"

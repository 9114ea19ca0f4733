#!/usr/bin/env bash
# Installs what is missing, builds, and starts the pin board. The first argument is
# the reminder interval in minutes (1 to 60; without it, every minute). The note's
# text is kept in davarevi.txt in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"
exec "$here/build/default/davarevi" "$@"

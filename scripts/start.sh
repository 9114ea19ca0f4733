#!/usr/bin/env bash
# Installs what is missing, builds, and starts the address book with an optional address file.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"
exec "$here/build/default/divavuro" "$@"

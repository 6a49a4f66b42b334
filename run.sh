#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source scripts/prepare.sh
    install_packages
    build default brightmoor
)
exec "$root/build/bin/brightmoor" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests without a display.
#   ./test.sh [sanitize | thread] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

preset=default
case "${1:-}" in
sanitize | thread)
    preset=$1
    shift
    ;;
esac

install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"

#!/usr/bin/env bash
# Checks format and lint of the given files, or of all. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then
    files=("$@")
else
    mapfile -t files < <(find src tests bench tools -name '*.c' -o -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
fi

clang-format-19 --dry-run --Werror "${files[@]}"
# Tests and benchmarks are mostly macros, which take the linter long and tell it little.
printf '%s\n' "${files[@]}" | { grep -E '^(src|tools)/.*\.cpp$' || true; } |
    xargs -r -P "$(nproc)" -n 4 clang-tidy-19 -p build --quiet 2> >(grep -v ' generated\.$' >&2)

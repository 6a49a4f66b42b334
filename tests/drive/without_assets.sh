#!/bin/sh
# A program that has been moved away from its assets says so in one line, and fails.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
cp "$1" "$folder/bin/moved"
if "$folder/bin/moved" </dev/null >"$folder/said" 2>&1; then exit 1; fi
cat "$folder/said"
[ "$(wc -l <"$folder/said")" -eq 1 ] && grep -q "$folder/assets" "$folder/said"

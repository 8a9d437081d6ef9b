#!/bin/sh
# Checks that every C++ source file of the tree is laid out as .clang-format
# says, and names those that are not.
# Usage: check-format.sh [--apply]
# With --apply, lays them out so instead.
set -eu
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "no $formatter: install the package clang-format" >&2
  exit 2
fi

files=$(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
if [ "${1:-}" = --apply ]; then
  # shellcheck disable=SC2086
  "$formatter" -i $files
  exit 0
fi
status=0
for file in $files; do
  if ! "$formatter" "$file" | cmp -s - "$file"; then
    echo "$file: not laid out as .clang-format says" >&2
    status=1
  fi
done
exit $status

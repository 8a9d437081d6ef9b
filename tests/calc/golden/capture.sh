#!/bin/sh
# Writes the outputs of the kalidrox-calc given as $1 for every case of
# cases.txt into expected/, to be compared byte for byte by the tests.
set -eu
calc=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/expected"
grep -v '^#' "$here/cases.txt" | while read -r name input arguments; do
  stdin=/dev/null
  [ "$input" = none ] || stdin="$here/$input"
  status=0
  # shellcheck disable=SC2086
  (cd "$work" && "$calc" $arguments) <"$stdin" >"$here/expected/$name.out" \
    2>"$here/expected/$name.err" || status=$?
  echo "$status" >"$here/expected/$name.status"
done

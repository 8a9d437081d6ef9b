#!/bin/sh
# Runs every benchmark program of a build directory.
set -eu
build_dir=${1:-build}
for program in $(find "$build_dir/bench" -type f -executable -name '*bench*' | sort); do
  echo "== $program"
  "$program"
done

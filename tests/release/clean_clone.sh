#!/bin/sh
# Lays the tracked and the new, not ignored files of the source tree SOURCE
# into CLONE, as a fresh clone of it would be (without its build folders),
# for the release tests to build from.
# Usage: clean_clone.sh SOURCE CLONE
set -eu
source=$1 clone=$2

rm -rf "$clone"
mkdir -p "$clone"
cd "$source"
# Of the files git knows, those that are still there.
git ls-files -z --cached --others --exclude-standard |
  xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  tar --null --files-from=- -cf - | tar -xf - -C "$clone"

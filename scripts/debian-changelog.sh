#!/bin/sh
# Writes the released sections of CHANGELOG.md (in the Keep a Changelog
# form) as a Debian changelog, the newest first, for the package's
# changelog.gz: a native package's changelog is read by Debian's tools.
# Usage: debian-changelog.sh CHANGELOG.md "NAME <EMAIL>" OUTPUT
# The unreleased section belongs to no version and is left out.
set -eu
changelog=$1 maintainer=$2 output=$3

awk -v maintainer="$maintainer" '
  function close_entry() {
    if (version == "") return
    command = "date -u -R -d " day
    command | getline stamp
    close(command)
    printf "\n -- %s  %s\n\n", maintainer, stamp
    version = ""
  }
  /^## \[/ {
    close_entry()
    if ($2 == "[Unreleased]") next
    version = substr($2, 2, length($2) - 2)
    day = $4
    printf "kalidrox (%s) unstable; urgency=medium\n", version
    next
  }
  version == "" { next }
  /^### / { printf "\n  %s:\n", substr($0, 5); next }
  /^- / { printf "  * %s\n", substr($0, 3); next }
  /^  [^ ]/ { printf "    %s\n", substr($0, 3); next }
  END { close_entry() }
' "$changelog" >"$output"

#!/bin/sh
# The layer check on small made-up trees: what it must let pass and what it
# must refuse.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE:INCLUDE... : a tree whose FILE holds #include "INCLUDE".
tree() {
  root="$work/$1"
  shift
  mkdir -p "$root"
  for entry in "$@"; do
    file=${entry%%:*}
    mkdir -p "$root/$(dirname "$file")"
    echo "#include \"${entry#*:}\"" >>"$root/$file"
  done
}

# expect pass|fail WHAT TREE LINKS [MESSAGE]: LINKS are "target library" pairs
# separated by commas; a refusal must print MESSAGE.
expect() {
  want=$1 what=$2 root="$work/$3" message=${5:-}
  echo "$4" | tr ',' '\n' | sed 's/^ *//' >"$work/links"
  if output=$(sh "$check" "$root" "$work/links" 2>&1); then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: wanted $want, got $got: $output"
    failures=$((failures + 1))
  elif [ -n "$message" ] && ! echo "$output" | grep -qF "$message"; then
    echo "FAIL: $what: no \"$message\" in: $output"
    failures=$((failures + 1))
  fi
}

tree layered "shell/cycle.cpp:input/data.h" "input/screens/form.cpp:input/data.h" \
  "input/screens/form.cpp:shell/console/console.h" "shell/console/console.cpp:platform/host.h" \
  "input/data.cpp:data.h"
mkdir -p "$work/layered/platform"
tree pair "input/data.cpp:shell/state.h" "shell/state.h:input/data.h"
tree subfolder "shell/console/console.h:input/screens/form.h" \
  "input/screens/form.h:shell/cycle.h" "shell/cycle.h:shell/console/console.h"

pure="kalidrox_input kalidrox_platform, kalidrox-calc kalidrox_calc, kalidrox_calc kalidrox_input"
screens="kalidrox_input_screens kalidrox_console, kalidrox_console kalidrox_platform"
program="kalidrox kalidrox_shell, kalidrox kalidrox_terminal, kalidrox_terminal PkgConfig::NCURSESW"

expect pass "layers in order" layered "$pure, $screens, $program"
expect fail "two folders that include each other" pair "$pure" "input -> shell -> input"
expect fail "a cycle through subfolders" subfolder "$pure" "include cycle:"
expect fail "a pure library that reaches the console" layered \
  "$pure, kalidrox_input kalidrox_format, kalidrox_format kalidrox_console" \
  "kalidrox-calc links kalidrox_console"
expect fail "kalidrox-calc on the terminal" layered \
  "$pure, kalidrox_calc kalidrox_terminal" "kalidrox_calc links kalidrox_terminal"
expect fail "kalidrox-calc on the static ncurses archive" layered \
  "$pure, kalidrox_calc /usr/lib/x86_64-linux-gnu/libncursesw.a" \
  "kalidrox_calc links /usr/lib/x86_64-linux-gnu/libncursesw.a"
expect fail "askkey with KALIDROX's code" layered \
  "$pure, askkey kalidrox_askkey, kalidrox_askkey kalidrox_platform" \
  "askkey links kalidrox_platform"
expect pass "askkey on its own" layered "$pure, askkey kalidrox_askkey"

[ "$failures" -eq 0 ]

#!/bin/sh
# The layer check on small made-up trees and tables: what it must let pass
# and what it must refuse.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tab=$(printf '\t')
# table NAME ROW...: a layer table whose ROWs are "library folder draws uses",
# the uses joined by commas.
table() {
  name=$1
  shift
  : >"$work/$name.tsv"
  for row in "$@"; do
    echo "$row" | awk -v OFS="$tab" '{ gsub(",", " ", $4); print $1, $2, $3, $4 }' \
      >>"$work/$name.tsv"
  done
}

# tree NAME [BASE] FILE:INCLUDE... : a tree (a copy of the tree BASE, when
# given as "+BASE") whose FILE holds #include "INCLUDE".
tree() {
  root="$work/$1"
  shift
  mkdir -p "$root"
  case ${1:-} in
    +*)
      cp -R "$work/${1#+}/." "$root"
      shift
      ;;
  esac
  for entry in "$@"; do
    file=${entry%%:*}
    mkdir -p "$root/$(dirname "$file")"
    echo "#include \"${entry#*:}\"" >>"$root/$file"
  done
}

# expect pass|fail WHAT TREE TABLE LINKS [MESSAGE]: LINKS are "target
# library" pairs separated by commas; a refusal must print MESSAGE.
expect() {
  want=$1 what=$2 root="$work/$3" layers="$work/$4.tsv" message=${6:-}
  echo "$5" | tr ',' '\n' | sed 's/^ *//' >"$work/links"
  if output=$(sh "$check" "$root" "$work/links" "$layers" 2>&1); then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: wanted $want, got $got: $output"
    failures=$((failures + 1))
  elif [ -n "$message" ] && ! echo "$output" | grep -qF "$message"; then
    echo "FAIL: $what: no \"$message\" in: $output"
    failures=$((failures + 1))
  fi
}

app="kalidrox src/app yes kalidrox_shell,kalidrox_terminal"
shell="kalidrox_shell src/shell yes kalidrox_input_screens"
screens="kalidrox_input_screens src/input/screens yes kalidrox_input,kalidrox_console"
console="kalidrox_console src/console yes kalidrox_platform"
terminal="kalidrox_terminal src/platform/terminal yes kalidrox_platform,PkgConfig::NCURSESW"
input="kalidrox_input src/input no kalidrox_platform"
format="kalidrox_format src/format no -"
platform="kalidrox_platform src/platform no -"
calc="kalidrox_calc src/calc no kalidrox_input,kalidrox_format"
calc_program="kalidrox-calc src/calc no kalidrox_calc"
askkey="askkey src/askkey no kalidrox_askkey"
askkey_library="kalidrox_askkey src/askkey no -"
table layers "$app" "$shell" "$screens" "$console" "$terminal" "$input" "$format" \
  "$platform" "$calc" "$calc_program" "$askkey" "$askkey_library"

tree layered "app/main.cpp:shell/cycle.h" "shell/cycle.cpp:input/data.h" \
  "shell/cycle.h:input/screens/form.h" "input/screens/form.cpp:input/data.h" \
  "input/screens/form.cpp:console/console.h" "console/console.cpp:platform/host.h" \
  "platform/terminal/terminal.cpp:platform/host.h" "platform/host.h:vector" \
  "input/data.cpp:data.h" "format/number.cpp:number.h" "calc/main.cpp:format/number.h" \
  "calc/main.cpp:input/data.h" "askkey/main.cpp:key.h"
tree pair +layered "input/data.cpp:shell/state.h" "shell/state.h:input/data.h"
tree subfolder +layered "console/console.h:input/screens/form.h"
tree upwards +layered "input/data.cpp:input/screens/form.h"
tree sideways +layered "format/number.cpp:input/data.h"
tree unlisted +layered "extra/extra.cpp:platform/host.h"

pure="kalidrox_input kalidrox_platform, kalidrox-calc kalidrox_calc, kalidrox_calc kalidrox_input"
drawing="kalidrox_input_screens kalidrox_console, kalidrox_console kalidrox_platform"
program="kalidrox kalidrox_shell, kalidrox kalidrox_terminal, kalidrox_terminal PkgConfig::NCURSESW"
links="$pure, $drawing, $program"

expect pass "layers in order" layered layers "$links"
expect fail "two folders that include each other" pair layers "$links" "src/shell -> src/input -> src/shell"
expect fail "a cycle through subfolders" subfolder layers "$links" "include cycle:"
expect fail "a pure library that includes from its screens" upwards layers "$links" \
  "src/input includes from src/input/screens, which the layer table does not allow"
expect fail "an include between libraries the table keeps apart" sideways layers "$links" \
  "src/format includes from src/input, which the layer table does not allow"
expect fail "a folder missing from the table" unlisted layers "$links" \
  "src/extra: a folder missing from the layer table"
expect fail "a link the table does not list" layered layers "$links, kalidrox_format kalidrox_input" \
  "kalidrox_format links kalidrox_input, which the layer table does not allow"
expect fail "a target missing from the table" layered layers "$links, kalidrox_extra kalidrox_platform" \
  "kalidrox_extra: a target missing from the layer table"
expect fail "a pure library that reaches the console" layered layers \
  "$links, kalidrox_input kalidrox_format, kalidrox_format kalidrox_console" \
  "kalidrox-calc links kalidrox_console, which draws on the screen"
expect fail "kalidrox-calc on the terminal" layered layers \
  "$links, kalidrox_calc kalidrox_terminal" "kalidrox_calc links kalidrox_terminal"
expect fail "kalidrox-calc on the static ncurses archive" layered layers \
  "$links, kalidrox_calc /usr/lib/x86_64-linux-gnu/libncursesw.a" \
  "kalidrox_calc links /usr/lib/x86_64-linux-gnu/libncursesw.a, which draws on the screen"
expect fail "askkey with KALIDROX's code" layered layers \
  "$links, askkey kalidrox_askkey, kalidrox_askkey kalidrox_platform" \
  "kalidrox_askkey links kalidrox_platform, which the layer table does not allow"
expect pass "askkey on its own" layered layers "$links, askkey kalidrox_askkey"

table drawing_pure "$app" "$shell" "$screens" "$console" "$terminal" "$format" "$platform" \
  "$calc" "$calc_program" "$askkey" "$askkey_library" \
  "kalidrox_input src/input no kalidrox_platform,kalidrox_console"
expect fail "a table that lets a pure library use the console" layered drawing_pure "$links" \
  "kalidrox_input may use kalidrox_console, which draws on the screen"
table gone "$app" "$shell" "$screens" "$console" "$terminal" "$input" "$format" "$platform" \
  "$calc" "$calc_program" "$askkey" "$askkey_library" "kalidrox_gone src/gone no -"
expect fail "a table folder the tree does not have" layered gone "$links" \
  "src/gone of kalidrox_gone holds no sources"
table short "$app" "$shell" "$screens" "$console" "$terminal" "$input" "$format" "$platform" \
  "$calc" "$calc_program" "$askkey" "$askkey_library"
echo "kalidrox_short${tab}src/input" >>"$work/short.tsv"
expect fail "a table line without its four fields" layered short "$links" \
  "has not the four fields"

[ "$failures" -eq 0 ]

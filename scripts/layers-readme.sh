#!/bin/sh
# The README's layer table, made from scripts/layers.tsv: it stands between
# the lines "<!-- layers -->" and "<!-- end of layers -->".
# Usage: layers-readme.sh [--update] TABLE README
# Without --update, fails and shows the difference while the README's table
# differs from the one the layer file gives; with it, puts that one in.
set -eu

update=false
if [ "${1:-}" = --update ]; then
  update=true
  shift
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 [--update] TABLE README" >&2
  exit 2
fi
table=$1
readme=$2

markdown() {
  echo '| library | folder | draws | uses |'
  echo '|---|---|---|---|'
  awk -F '\t' '
    /^#/ || /^[[:space:]]*$/ { next }
    {
      count = split($4, used, " ")
      uses = ""
      for (i = 1; i <= count; ++i) uses = uses (i > 1 ? ", " : "") "`" used[i] "`"
      if ($4 == "-") uses = "—"
      print "| `" $1 "` | `" $2 "/` | " $3 " | " uses " |"
    }' "$table"
}

made=$(mktemp)
trap 'rm -f "$made"' EXIT
awk -v table_file=/dev/stdin '
  $0 == "<!-- end of layers -->" { inside = 0 }
  !inside { print }
  $0 == "<!-- layers -->" {
    inside = 1
    found = 1
    while ((getline line < table_file) > 0) print line
  }
  END { if (!found) exit 1 }' "$readme" >"$made" <<EOF || { echo "$readme: no <!-- layers --> line" >&2; exit 1; }
$(markdown)
EOF

if cmp -s "$made" "$readme"; then exit 0; fi
if $update; then
  cat "$made" >"$readme"
  exit 0
fi
echo "$readme: the layer table differs from $table (run $0 --update $table $readme):" >&2
diff "$readme" "$made" >&2 || true
exit 1

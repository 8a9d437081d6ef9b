#!/bin/sh
# Checks that the source tree keeps its layers:
#  - no folder includes, round a cycle, a folder that includes it (a
#    subfolder counts as a folder of its own);
#  - only the console itself, the screen libraries (*_screens), the shell,
#    the terminal host and the kalidrox program link anything that draws:
#    the console, the terminal host or ncurses. kalidrox-calc and the pure
#    libraries stay clear of them;
#  - askkey links none of KALIDROX's libraries.
# Usage: check-layers.sh SOURCE_DIR LINK_GRAPH
# LINK_GRAPH holds one "target library" line for each library a target
# links directly, as the build wrote it.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 SOURCE_DIR LINK_GRAPH" >&2
  exit 2
fi
source_dir=$1
link_graph=$2
status=0

# One "folder included-folder" line for each quoted include that leaves its
# folder; an include without a folder names the including file's own.
include_edges() {
  cd "$source_dir"
  find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort |
    while read -r file; do
      folder=$(dirname "$file")
      sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(.*\)".*|\1|p' "$file" |
        while read -r included; do
          case $included in
            */*) target=$(dirname "$included") ;;
            *) target=$folder ;;
          esac
          if [ "$target" != "$folder" ] && [ -d "$target" ]; then
            echo "$folder $target"
          fi
        done
    done | sort -u
}

if ! include_edges | awk '
  {
    edges[$1] = edges[$1] " " $2
    for (i = 1; i <= 2; ++i) if (!($i in seen)) { seen[$i] = 1; order[++count] = $i }
  }
  # Depth-first search; state 1 is on the path, 2 is done.
  function visit(node, path,    targets, count, i, next_node) {
    state[node] = 1
    count = split(edges[node], targets, " ")
    for (i = 1; i <= count; ++i) {
      next_node = targets[i]
      if (state[next_node] == 1) {
        print "include cycle: " path " -> " next_node
        found = 1
      } else if (state[next_node] != 2) {
        visit(next_node, path " -> " next_node)
      }
    }
    state[node] = 2
  }
  END {
    # In the order of the sorted edges, so that a cycle reads the same each run.
    for (i = 1; i <= count; ++i) if (state[order[i]] == 0) visit(order[i], order[i])
    exit found
  }'; then
  status=1
fi

if [ ! -r "$link_graph" ]; then
  echo "no link graph at $link_graph" >&2
  exit 2
fi

if ! awk '
  { links[$1] = links[$1] " " $2; targets[$1] = 1 }
  function draws(library) {
    return library == "kalidrox_console" || library == "kalidrox_terminal" ||
           library == "kalidrox_curses" || tolower(library) ~ /ncurses/
  }
  function may_draw(target) {
    return draws(target) || target ~ /_screens$/ || target == "kalidrox_shell" ||
           target == "kalidrox"
  }
  # Every library the target links, directly or through another.
  function reach(target,    linked, count, i) {
    count = split(links[target], linked, " ")
    for (i = 1; i <= count; ++i) {
      if (!(linked[i] in reached)) {
        reached[linked[i]] = 1
        reach(linked[i])
      }
    }
  }
  END {
    for (target in targets) {
      split("", reached)
      reach(target)
      for (library in reached) {
        if (!may_draw(target) && draws(library)) {
          print target " links " library ", which draws on the screen"
          failed = 1
        }
        if (target ~ /^(askkey|kalidrox_askkey)$/ && library ~ /^kalidrox_/ &&
            library != "kalidrox_askkey") {
          print target " links " library ": askkey shares no code with KALIDROX"
          failed = 1
        }
      }
    }
    exit failed
  }' "$link_graph"; then
  status=1
fi

exit $status

#!/bin/sh
# Holds the source tree to its layer table (scripts/layers.tsv):
#  - every folder that holds sources is in the table, and every folder of the
#    table is in the tree;
#  - a file includes from its own folder and from the folders of the
#    libraries its folder's libraries may use, directly or in turn;
#  - a library links only what the table lets it use, directly or in turn;
#  - a library that does not draw may use none that draws (the console, the
#    terminal host, ncurses), in the table nor in what it links;
#  - no folder includes, round a cycle, a folder that includes it (a
#    subfolder counts as a folder of its own).
# Usage: check-layers.sh SOURCE_DIR LINK_GRAPH [TABLE]
# SOURCE_DIR is the tree's src folder; the table names folders from the
# folder above it. LINK_GRAPH holds one "target library" line for each
# library a target links directly, as the build wrote it. TABLE defaults to
# the layers.tsv beside this script.
set -eu

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 SOURCE_DIR LINK_GRAPH [TABLE]" >&2
  exit 2
fi
source_dir=$1
link_graph=$2
table=${3:-$(dirname "$0")/layers.tsv}
status=0
for file in "$link_graph" "$table"; do
  if [ ! -r "$file" ]; then
    echo "cannot read $file" >&2
    exit 2
  fi
done

# The folders below SOURCE_DIR that hold sources, as "src/FOLDER".
source_folders() {
  (cd "$source_dir" && find . -type f \( -name '*.h' -o -name '*.cpp' \)) |
    sed 's|^\./|src/|; s|/[^/]*$||' | sort -u
}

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
            echo "src/$folder src/$target"
          fi
        done
    done | sort -u
}

# The table as awk reads it first: rows[library], folder_of[library],
# draws_of[library], uses[library], and allowed(library, other) for a use
# directly or in turn. Table lines are tab-separated; "#" starts a comment.
table_awk='
  FILENAME == table {
    if ($0 ~ /^#/ || $0 ~ /^[[:space:]]*$/) next
    if (split($0, fields, "\t") != 4) {
      print table ": line " FNR " has not the four fields library, folder, draws, uses"
      failed = 1
      next
    }
    library = fields[1]
    rows[library] = 1
    folder_of[library] = fields[2]
    draws_of[library] = fields[3]
    uses[library] = fields[4] == "-" ? "" : fields[4]
    libraries_in[fields[2]] = libraries_in[fields[2]] " " library
    next
  }
  function reach_in_table(library,    used, count, i) {
    count = split(uses[library], used, " ")
    for (i = 1; i <= count; ++i) {
      if (!((start, used[i]) in closure)) {
        closure[start, used[i]] = 1
        reach_in_table(used[i])
      }
    }
  }
  function allowed(library, other) {
    if (!((library, "") in closed)) {
      closed[library, ""] = 1
      start = library
      reach_in_table(library)
    }
    return (library, other) in closure
  }
  # True when a library of `folder` may use a library of `other`.
  function folder_may_use(folder, other,    mine, theirs, m, t, i, j) {
    m = split(libraries_in[folder], mine, " ")
    t = split(libraries_in[other], theirs, " ")
    for (i = 1; i <= m; ++i)
      for (j = 1; j <= t; ++j) if (allowed(mine[i], theirs[j])) return 1
    return 0
  }
  function draws(library) {
    return draws_of[library] == "yes" || tolower(library) ~ /ncurses/
  }
'

# The table itself, and the folders of the tree against it.
if ! source_folders | awk -v table="$table" "$table_awk"'
  { present[$0] = 1 }
  END {
    for (library in rows) {
      if (draws_of[library] != "yes" && draws_of[library] != "no") {
        print table ": " library " draws neither yes nor no"
        failed = 1
      }
      if (!(folder_of[library] in present)) {
        print table ": " folder_of[library] " of " library " holds no sources"
        failed = 1
      }
      if (draws(library)) continue
      for (other in rows) {
        if (draws(other) && allowed(library, other)) {
          print table ": " library " may use " other ", which draws on the screen"
          failed = 1
        }
      }
    }
    for (folder in present) {
      if (!(folder in libraries_in)) {
        print folder ": a folder missing from the layer table"
        failed = 1
      }
    }
    exit failed
  }' "$table" -; then
  status=1
fi

edges=$(include_edges)

if ! echo "$edges" | awk -v table="$table" "$table_awk"'
  NF == 2 && ($1 in libraries_in) && ($2 in libraries_in) && !folder_may_use($1, $2) {
    print $1 " includes from " $2 ", which the layer table does not allow"
    failed = 1
  }
  END { exit failed }' "$table" -; then
  status=1
fi

if ! echo "$edges" | awk '
  NF == 2 {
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

if ! awk -v table="$table" "$table_awk"'
  {
    links[$1] = links[$1] " " $2
    targets[$1] = 1
    if (!($1 in rows)) {
      print $1 ": a target missing from the layer table"
      failed = 1
    } else if (!allowed($1, $2)) {
      print $1 " links " $2 ", which the layer table does not allow"
      failed = 1
    }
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
      if (draws(target)) continue
      split("", reached)
      reach(target)
      for (library in reached) {
        if (draws(library)) {
          print target " links " library ", which draws on the screen"
          failed = 1
        }
      }
    }
    exit failed
  }' "$table" "$link_graph"; then
  status=1
fi

exit $status

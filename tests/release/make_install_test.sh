#!/bin/sh
# `make install DESTDIR=...` on a clean clone CLONE: it runs no package
# manager, puts nothing outside DESTDIR, and installs the programs stripped
# (those linked whole without a dynamic loader), the installed kalidrox
# telling VERSION.
# Usage: make_install_test.sh CLONE WORK VERSION
. "$(dirname "$0")/release_steps.sh"

mkdir "$work/fake-bin"
# Stand-ins that note and refuse every use of a package manager.
for manager in apt-get apt aptitude dpkg; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$manager" "$work/package-managers.log" \
    >"$work/fake-bin/$manager"
  chmod +x "$work/fake-bin/$manager"
done

# A prefix that exists nowhere, so that anything put there outside DESTDIR
# would show.
prefix=/kalidrox-install-test-$$
destdir=$work/root
(
  PATH="$work/fake-bin:$PATH"
  make_in_clone install DESTDIR="$destdir" PREFIX="$prefix"
)

[ ! -e "$work/package-managers.log" ] || fail "a package manager ran: $(cat "$work/package-managers.log")"
[ ! -e "$prefix" ] || fail "$prefix made outside DESTDIR"
# The install's own list of what it wrote, each under the prefix, found in
# DESTDIR and nowhere else.
while read -r file; do
  case $file in "$prefix"/*) ;; *) fail "installed outside the prefix: $file" ;; esac
  [ -e "$destdir$file" ] || fail "$file not in DESTDIR"
done <"$clone/build-release/install_manifest.txt"

installed=$destdir$prefix
for program in kalidrox kalidrox-calc askkey; do
  [ -x "$installed/bin/$program" ] || fail "bin/$program not installed"
  if readelf -lW "$installed/bin/$program" | grep -q INTERP; then
    fail "$program needs a dynamic loader"
  fi
  if readelf -dW "$installed/bin/$program" | grep -q NEEDED; then
    fail "$program needs a shared library"
  fi
done
find "$installed" -type f | while read -r file; do
  if [ "$(head -c 4 "$file")" = "$(printf '\177ELF')" ]; then
    if readelf -SW "$file" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
      fail "${file#"$installed"/} is not stripped"
    fi
  fi
done || exit 1

[ "$("$installed/bin/kalidrox" --version)" = "kalidrox $version" ] || fail "kalidrox --version"
echo "make install: $(find "$installed" -type f | wc -l) files, $(du -sk "$installed" | cut -f1) kB"

#!/bin/sh
# `make deb` on a clean clone CLONE: lintian finds no error in the package;
# installed into a fresh root, its kalidrox-calc computes the worked example
# as the golden output has it, its kalidrox tells VERSION, its changelog
# begins with VERSION and its manual pages open; removed, it leaves nothing
# behind.
# Usage: debian_package_test.sh CLONE WORK VERSION
. "$(dirname "$0")/release_steps.sh"

make_in_clone deb
package=$(echo "$clone"/build-release/kalidrox_"$version"_*.deb)
[ -f "$package" ] || fail "no package kalidrox_${version}_*.deb"
echo "package: $(du -k "$package" | cut -f1) kB, installed size $(dpkg-deb -f "$package" Installed-Size) kB"
echo "Depends: $(dpkg-deb -f "$package" Depends)"

command -v lintian >/dev/null || fail "lintian is missing: run scripts/ensure-packages.sh"
lintian --pedantic "$package" >"$work/lintian.txt" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.txt" || true
if grep -q '^E:' "$work/lintian.txt"; then fail "lintian reports errors"; fi

# A root of its own with an empty package database: nothing of the
# machine's own is touched, and what removal leaves is all there is.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# dpkg on that root, its log there too.
dpkg_in_root() {
  dpkg --root="$root" --log="$root/dpkg-actions.log" --force-not-root "$@"
}
# The terminfo database it depends on is the machine's, outside this root.
dpkg_in_root --force-depends -i "$package" >"$work/dpkg.log" 2>&1 || {
  cat "$work/dpkg.log" >&2
  fail "dpkg -i"
}

golden=$clone/tests/calc/golden
status=0
"$root/usr/bin/kalidrox-calc" -f report - <"$golden/worked_example.dat" >"$work/report.out" || status=$?
[ "$status" = "$(cat "$golden/expected/single-report-contact.status")" ] || fail "kalidrox-calc status $status"
cmp "$work/report.out" "$golden/expected/single-report-contact.out" || fail "kalidrox-calc report"
[ "$("$root/usr/bin/kalidrox" --version)" = "kalidrox $version" ] || fail "kalidrox --version"

# The changelog Debian's tools read, its newest entry this version.
zcat "$root/usr/share/doc/kalidrox/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "changelog.gz: no entry for $version first (CHANGELOG.md needs its section)"

pages=$(find "$root/usr/share/man/man1" -name '*.1.gz')
[ -n "$pages" ] || fail "no manual pages"
for page in $pages; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" >"$work/page.txt" 2>"$work/page.err" || fail "man -l ${page##*/}"
  [ ! -s "$work/page.err" ] || fail "man -l ${page##*/}: $(cat "$work/page.err")"
  grep -q "kalidrox $version" "$work/page.txt" || fail "${page##*/} does not name kalidrox $version"
done

dpkg_in_root -r kalidrox >>"$work/dpkg.log" 2>&1 || fail "dpkg -r"
left=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o -print |
  grep -vx '\.\|\./var\|\./var/lib\|\./dpkg-actions\.log' || true)
[ -z "$left" ] || fail "left behind after removal: $left"

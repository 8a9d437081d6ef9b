#!/bin/sh
# Installs the Debian packages the build and the tests need, or, when not
# root, says exactly which apt-get line to run.
#   --build  only what building, installing and packaging the programs needs
#   --check  never installs: says the apt-get line and fails, even as root
set -eu

# Building the programs, and their package (dpkg-shlibdeps, file).
build_packages="g++ make cmake pkg-config libncurses-dev libcli11-dev nlohmann-json3-dev \
libboost-math-dev libboost-dev libsundials-dev libdragonbox-dev \
dpkg-dev file"
# The tests and the benchmarks besides: the package's checker and the
# reader of its manual pages among them.
test_packages="libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev libtinyxml2-dev \
gnuplot-nox fonts-dejavu-core lintian man-db clang-format"

packages="$build_packages $test_packages"
install=yes
for option in "$@"; do
  case $option in
    --build) packages=$build_packages ;;
    --check) install=no ;;
    *) echo "ensure-packages.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$install" = yes ] && [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q $missing
else
  echo "Missing Debian packages. Run as root:" >&2
  echo "  apt-get install -y$missing" >&2
  exit 1
fi

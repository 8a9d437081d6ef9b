#!/bin/sh
# Installs the Debian packages the build and the tests need, or, when not
# root, says exactly which apt-get line to run.
set -eu

packages="g++ make cmake pkg-config libncurses-dev libgtest-dev libgmock-dev \
libbenchmark-dev libvterm-dev libcli11-dev nlohmann-json3-dev \
libplplot-dev plplot-driver-cairo fonts-dejavu-core libtinyxml2-dev libboost-math-dev libfmt-dev \
libboost-dev libsundials-dev"

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q $missing
else
  echo "Missing Debian packages. Run as root:" >&2
  echo "  apt-get install -y$missing" >&2
  exit 1
fi

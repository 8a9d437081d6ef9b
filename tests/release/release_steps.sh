# What the release tests share, read by them with `.`: their arguments
# CLONE WORK VERSION, a work folder made anew, and the steps that fail.
set -eu
clone=$1 work=$2 version=$3
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# `make ARGUMENT...` in the clone, its output shown only when it fails.
make_in_clone() {
  make -C "$clone" "$@" JOBS="${JOBS:-4}" >"$work/make.log" 2>&1 || {
    cat "$work/make.log" >&2
    fail "make $1"
  }
}

#!/bin/sh
# Makes sure that the Debian packages for some tasks are there. It installs those that are missing
# if it may, and otherwise names them. It never removes one: g++-multilib conflicts with cross
# compilers, and that choice is the owner's.
# Usage: require.sh (build | test | i386 | lint)...
set -eu

wanted=
for task; do
  case $task in
    build) wanted="$wanted g++ cmake ninja-build" ;;
    test) wanted="$wanted googletest libbenchmark-dev pkg-config" ;;
    i386) wanted="$wanted g++-multilib clang qemu-user" ;;
    lint) wanted="$wanted clang-format clang-tidy" ;;
  esac
done

if ! command -v dpkg-query >/dev/null; then
  echo "Not a Debian system. This needs your system's equivalents of:$wanted" >&2
  exit 0
fi

missing=
for package in $wanted; do
  dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
    missing="$missing $package"
done
[ -n "$missing" ] || exit 0

sudo=
[ "$(id -u)" = 0 ] || sudo="sudo -n"
install="apt-get install --no-install-recommends$missing"
if ! { $sudo apt-get update && $sudo env DEBIAN_FRONTEND=noninteractive $install -y --no-remove; }; then
  echo "Packages are missing. As root, run: apt-get update && $install" >&2
  exit 1
fi

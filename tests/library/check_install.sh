#!/bin/sh
# Installs a build, then builds and runs the example against the installed copy: once through the
# CMake package, and once through pkg-config.
# Usage: check_install.sh BUILD_DIR EXAMPLES_DIR
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/prefix"

cmake -S "$2" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/build"
"$work/build/pelix_demo" "$work/package.bmp"

PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name pelix.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046  # the flags are several words
cc -std=c99 "$2/demo.c" $(pkg-config --cflags --libs pelix) -o "$work/demo"
LD_LIBRARY_PATH=$(pkg-config --variable=libdir pelix) "$work/demo" "$work/pkg-config.bmp"

cmp "$work/package.bmp" "$work/pkg-config.bmp"

#!/bin/sh
# Holds a built library to its headers: it exports every name that they declare and no other, needs
# four functions of libc and nothing else, and has no text relocations and no initialiser.
# Usage: check_exports.sh LIBRARY INCLUDE_DIR
set -eu
library=$1

fail() {
  echo "$library: $1" >&2
  exit 1
}

# Strips comments, directives and all that is bracketed. What is left of a declaration that is not
# a type's ends in its name.
declared=$(cat "$2"/*.h | grep -v -e '^#' -e '^extern "C"' -e '^}$' | tr '\n' ' ' |
  sed -E 's,/\*([^*]|\*+[^*/])*\*+/,,g; s/\{[^}]*\}//g; s/\([^()]*\)//g; s/\[[^]]*\]//g' |
  tr ';' '\n' | grep -vE '^ *(typedef|struct) ' | tr ',' '\n' | awk 'NF { print $NF }' | sort)
exported=$(nm -D --defined-only "$library" | awk '{ print $3 }' | sort)
[ "$declared" = "$exported" ] ||
  fail "declared or exported, but not both: $(printf '%s\n' "$declared" "$exported" | sort | uniq -u)"

# Hardening flags add the stack guard, and checked forms of the same functions.
imported=$(nm -D --undefined-only "$library" | sed -E 's/.* //; s/@.*//' |
  grep -vxE 'malloc|free|memcpy|memset|__(memcpy|memset)_chk|__stack_chk_fail' || true)
[ -z "$imported" ] || fail "imports $imported"

dynamic=$(readelf -d "$library")
[ "$(echo "$dynamic" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p')" = libc.so.6 ] || fail "needs more than libc"
! echo "$dynamic" | grep -E 'TEXTREL|INIT' || fail "has text relocations or an initialiser"

echo "$(echo "$exported" | wc -l) exports, as declared"

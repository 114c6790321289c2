#!/usr/bin/env bash
# Runs the wall program on a component: ./tarno.sh [component]. Without an argument it works
# on a copy of the anchored sheet-pile example in work/spundwand_verankert/ (made when
# missing), so the bundled files never change; headless, its script calculates every stage
# and prints the path of the calculation document. Without a display, or with
# WINLIB_HEADLESS=1, the program runs headless and follows the component's event script
# (<component>.script) when there is one.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
source ./tools/packages.sh
tarno_install_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tarno_ec

if [ $# -ge 1 ]; then
  component=$1
else
  example=spundwand_verankert
  work=$root/work/$example
  mkdir -p "$work"
  for file in $example.INP $example.script; do
    [ -e "$work/$file" ] || cp "examples/$example/$file" "$work/$file"
  done
  component=$work/$example
fi

export TARNO_HOME=${TARNO_HOME:-$root/data}
if [ -z "${DISPLAY:-}" ] || [ "${WINLIB_HEADLESS:-}" = 1 ]; then
  export WINLIB_HEADLESS=1
  if [ -z "${WINLIB_SCRIPT:-}" ] && [ -f "$component.script" ]; then
    export WINLIB_SCRIPT=$component.script
  fi
fi
# A large wall's calculation walks a few hundred megabytes of heap: on transparent huge pages
# (asked for through the C library's tunable; the kernel gives them on request) it takes far
# fewer page faults and address-translation misses. A tunable the caller set stays as it is.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}
exec "$root/build/src/app/tarno_ec" "$component"

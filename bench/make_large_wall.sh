#!/usr/bin/env bash
# Makes the largest wall of the benchmark, bench/grosse_baugrube/grosse_baugrube.INP, anew
# with the program's own writer: ./bench/make_large_wall.sh [build dir].
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target make_example_walls
export TARNO_HOME=$root/data WINLIB_HEADLESS=1
mkdir -p bench/grosse_baugrube
rm -f bench/grosse_baugrube/grosse_baugrube.INP
"$build/tools/examples/make_example_walls" grosse_baugrube "$root/bench/grosse_baugrube/grosse_baugrube"
# The output selections the writer saves beside the file are not part of the wall.
rm -f bench/grosse_baugrube/grosse_baugrube*.PSL

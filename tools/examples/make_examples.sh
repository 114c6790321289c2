#!/usr/bin/env bash
# Makes the example components under examples/ and the largest wall of the benchmark,
# bench/grosse_baugrube, anew with the program's own writer:
# ./tools/examples/make_examples.sh [build dir]. Each folder gets its input file; the event
# scripts and the hand calculation beside them are kept as they are.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target make_example_walls
export TARNO_HOME=$root/data WINLIB_HEADLESS=1
for wall in examples/spundwand_verankert examples/traegerbohlwand_eab \
            examples/bohrpfahlwand_kragarm bench/grosse_baugrube; do
  example=$(basename "$wall")
  mkdir -p "$wall"
  rm -f "$wall/$example.INP"
  "$build/tools/examples/make_example_walls" "$example" "$root/$wall/$example"
  # The output selections saved beside the file are made anew by the program on a copy.
  rm -f "$wall/$example"*.PSL
done

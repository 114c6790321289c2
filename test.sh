#!/usr/bin/env bash
# Builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-test/ and runs every test with ctest. As root it first installs the Debian
# packages the build needs.
set -euo pipefail
cd "$(dirname "$0")"
source ./tools/packages.sh
tarno_install_packages

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DTARNO_SANITIZE=ON -DTARNO_TESTS=ON -DTARNO_BENCH=OFF
cmake --build build-test
cd build-test
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)" "$@"

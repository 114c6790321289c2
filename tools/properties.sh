#!/usr/bin/env bash
# The property campaign over generated walls on the release build:
#   tools/properties.sh [COUNT] [SECONDS] [FIRST]
# checks COUNT walls (default 2000) from seed FIRST (default 1000, above the fixed set's
# seeds) in five processes (TARNO_PROPERTY_JOBS others), none starting a new wall after SECONDS (default: no limit), and
# writes every wall, failure and outcome switch (a design beside a neighbour refused with its
# cause named) to build-properties/campaign.txt and the table of counts to
# build-properties/campaign_table.txt. A seed that found a fault goes into the fixed set of
# tests/properties/properties_test.cpp with its mend.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
count=${1:-2000}
seconds=${2:-0}
first=${3:-1000}
jobs=${TARNO_PROPERTY_JOBS:-5}
build=build-properties
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNO_TESTS=ON -DTARNO_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target tarno_ec make_property_wall test_properties
out=$root/$build/campaign.txt
rm -f "$out" "$out".*
per=$(( (count + jobs - 1) / jobs ))
pids=()
for ((j = 0; j < jobs; ++j)); do
  start=$((first + j * per))
  n=$((count - j * per)); ((n > per)) && n=$per
  ((n > 0)) || continue
  TARNO_HOME=$root/data WINLIB_HEADLESS=1 TARNO_PROPERTY_SEEDS="$start $n" \
    TARNO_PROPERTY_SECONDS=$seconds TARNO_PROPERTY_OUT=$out.$j \
    "$build/tests/properties/test_properties" --gtest_filter=PropertyCampaign.* >/dev/null &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
cat "$out".* > "$out"
rm -f "$out".*
table=$root/$build/campaign_table.txt
awk '
  # A message as its kind: its first three lines with every number as "#", so that the walls
  # refused for the same cause count together.
  function kind(text,   part, n, i, out) {
    n = split(text, part, " / ")
    out = part[1]
    for (i = 2; i <= n && i <= 3; ++i) out = out " / " part[i]
    gsub(/-?[0-9]+(\.[0-9]+)?/, "#", out)
    return out
  }
  $1 == "W" {
    walls++; status[$3]++
    if ($3 != "checked") { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); cause[kind($0)]++ }
  }
  $1 == "F" { failures[$3]++; if (!(($2, $3) in seen)) { seen[$2, $3] = 1; seeds[$3]++ } }
  # The switches under a small change (continuity: 0.5 %, 1 cm) apart from those under the
  # larger ones (more load, a stronger soil, a deeper pit, a load moved to the wall).
  $1 == "S" {
    way = ($4 == "continuity" ? "small  " : "larger ") $5
    switches[way]++; if (!(($2, way) in switched)) { switched[$2, way] = 1; switch_walls[way]++ }
    $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); switch_cause[way ": " kind($0)]++
  }
  END {
    printf "walls generated   %d\n", walls
    printf "checked           %d\n", status["checked"]
    printf "refused           %d (%.1f %%)\n", status["refused"], walls ? 100 * status["refused"] / walls : 0
    printf "no solution       %d (%.1f %%)\n", status["no-solution"], walls ? 100 * status["no-solution"] / walls : 0
    for (c in cause) printf "  %5d %s\n", cause[c], c
    printf "failures per property (lines, walls):\n"
    for (p in failures) printf "  %-14s %6d %6d\n", p, failures[p], seeds[p]
    printf "outcome switches, a design beside a refusal that names its cause (lines, walls):\n"
    for (w in switches) printf "  %-21s %6d %6d\n", w, switches[w], switch_walls[w]
    for (c in switch_cause) printf "  %5d %s\n", switch_cause[c], c
  }' "$out" | tee "$table"

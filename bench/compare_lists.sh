#!/usr/bin/env bash
# Calculates every wall of the benchmark (the three examples and the large wall) headless with
# two builds of the program and compares all print lists they write byte for byte, apart from
# dates and times: ./bench/compare_lists.sh <build dir before> <build dir after> [walls...].
# Exits 1 at the first difference (shown as a diff), 0 when every list is the same.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
before=$1
after=$2
shift 2
walls=("$@")
[ ${#walls[@]} -gt 0 ] ||
  walls=(examples/spundwand_verankert examples/traegerbohlwand_eab examples/bohrpfahlwand_kragarm)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'button 23\nbutton 28\nbutton 1\n' >"$work/calc.script"
# Dates (dd.mm.yyyy) and times (hh:mm or hh:mm:ss) are masked; everything else must match.
mask() { sed -E 's/[0-9]{2}\.[0-9]{2}\.[0-9]{4}/DATE/g; s/[0-9]{2}:[0-9]{2}(:[0-9]{2})?/TIME/g' "$1"; }
status=0
for wall in "${walls[@]}"; do
  name=$(basename "$wall")
  for side in before after; do
    build=$before
    [ $side = after ] && build=$after
    mkdir -p "$work/$side/$name"
    cp "$wall/$name.INP" "$work/$side/$name/"
    TARNO_HOME=$root/data WINLIB_HEADLESS=1 WINLIB_SCRIPT=$work/calc.script \
      "$build/src/app/tarno_ec" "$work/$side/$name/$name" >"$work/$side/$name.log" 2>&1 || true
  done
  lists=$(cd "$work/before/$name" && ls -- *.oli *.OLI 2>/dev/null | sort)
  [ "$lists" = "$(cd "$work/after/$name" && ls -- *.oli *.OLI 2>/dev/null | sort)" ] || {
    echo "$name: the runs wrote different lists"; status=1; continue; }
  [ -n "$lists" ] || { echo "$name: no list written"; status=1; continue; }
  for list in $lists; do
    # The list of all lists names the lists by their paths, which differ by the run's folder.
    if ! diff <(mask "$work/before/$name/$list" | sed "s#$work/before#RUN#g") \
              <(mask "$work/after/$name/$list" | sed "s#$work/after#RUN#g") >"$work/diff"; then
      echo "$name: $list differs"; head -20 "$work/diff"; status=1
    fi
  done
  [ $status -ne 0 ] || echo "$name: $(echo "$lists" | wc -w) lists the same"
done
exit $status

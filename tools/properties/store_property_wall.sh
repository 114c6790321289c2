#!/usr/bin/env bash
# Keeps the wall of a seed as the generator makes it now, for the property checks to run
# after the generator has changed what the seed draws (tools/properties/stored_property_wall):
#   tools/properties/store_property_wall.sh MAKE_PROPERTY_WALL SEED DIR [CHANGE...]
# writes the wall, its listed changes and their halves (the continuity check's second look),
# the wall without its first strip and every further CHANGE named to DIR. A neighbour is kept as the lines of the input file it
# replaces; one that changes the number of lines or a load file is refused here.
set -euo pipefail
make_wall=$1 seed=$2 dir=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rm -rf "$dir"
mkdir -p "$dir/wall"
echo "$seed" > "$dir/seed"
"$make_wall" "$seed" --changes > "$dir/changes"
"$make_wall" "$seed" --describe > "$dir/describe"
"$make_wall" "$seed" "$dir/wall/w"
# The same change at half its size, as the continuity check makes it.
half() {
  awk -v c="$1" 'BEGIN {
    at = 0
    for (i = length(c); i > 0; --i) { ch = substr(c, i, 1); if (ch == "*" || ch == "+") { at = i; break } }
    by = substr(c, at + 1) + 0
    printf "%s%.6g\n", substr(c, 1, at), (substr(c, at, 1) == "*" ? 1 + (by - 1) / 2 : by / 2)
  }'
}
changes=()
while read -r kind name; do
  changes+=("$name")
  [[ $kind == continuity ]] && changes+=("$(half "$name")")
done < "$dir/changes"
# The wall without its first strip, which the property of a load that acts calculates.
grep -aq '^  \(Streifen\|Block\) a=' "$dir/describe" && changes+=("strip[1].q*0")
changes+=("$@")
lines=$(wc -l < "$dir/wall/w.INP")
: > "$dir/neighbours"
for change in "${changes[@]}"; do
  grep -qxF "= $change" "$dir/neighbours" && continue
  rm -f "$tmp"/n*
  "$make_wall" "$seed" "$tmp/n" "$change"
  for f in "$dir"/wall/w*; do
    name=$(basename "$f")
    [[ $name == w.INP ]] && continue
    cmp -s "$f" "$tmp/n${name#w}" || { echo "seed $seed, $change: $name differs" >&2; exit 1; }
  done
  if [[ $(wc -l < "$tmp/n.INP") != "$lines" ]]; then
    echo "seed $seed, $change: the input file's lines differ in number" >&2
    exit 1
  fi
  echo "= $change" >> "$dir/neighbours"
  diff --old-line-format= --unchanged-line-format= --new-line-format='%dn %L' \
    "$dir/wall/w.INP" "$tmp/n.INP" >> "$dir/neighbours" || true
done

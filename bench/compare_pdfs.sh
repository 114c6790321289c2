#!/usr/bin/env bash
# Renders the list of all lists of each example with two builds of the program (headless:
# calculate, print, end) and compares the PDFs: the text (pdftotext -layout), every page's
# picture at 70 dpi pixel for pixel (pdftoppm) and the bookmark outline (bench/pdf_outline.py).
#   ./bench/compare_pdfs.sh <build dir before> <build dir after> [walls...]
# Exits 1 when any PDF differs (the first differences are shown), 0 when all are the same.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
shift 2
walls=("$@")
[ ${#walls[@]} -gt 0 ] ||
  walls=(examples/spundwand_verankert examples/traegerbohlwand_eab examples/bohrpfahlwand_kragarm)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'button 23\nbutton 25\nbutton 1\n' >"$work/job.script"
status=0
for wall in "${walls[@]}"; do
  name=$(basename "$wall")
  for side in before after; do
    build=$before
    [ $side = after ] && build=$after
    dir=$work/$side/$name
    mkdir -p "$dir/png"
    cp "$wall/$name.INP" "$dir/"
    TARNO_HOME=$root/data WINLIB_HEADLESS=1 WINLIB_SCRIPT=$work/job.script \
      "$build/src/app/tarno_ec" "$dir/$name" >"$dir.log" 2>&1 || true
    pdf=$dir/${name}_all.pdf
    [ -s "$pdf" ] || { echo "$name: no PDF from the build $side"; status=1; continue 2; }
    pdftotext -layout "$pdf" "$dir/text.txt"
    # Dates and times are the run's own.
    sed -E -i 's/[0-9]{2}\.[0-9]{2}\.[0-9]{4}/DATE/g; s/[0-9]{2}:[0-9]{2}(:[0-9]{2})?/TIME/g' "$dir/text.txt"
    pdftoppm -r 70 "$pdf" "$dir/png/p"
    python3 "$root/bench/pdf_outline.py" "$pdf" >"$dir/outline.txt"
  done
  b=$work/before/$name a=$work/after/$name
  fail=0
  if ! diff "$b/text.txt" "$a/text.txt" >"$work/diff"; then
    echo "$name: the text differs"; head -20 "$work/diff"; fail=1
  fi
  if ! diff "$b/outline.txt" "$a/outline.txt" >"$work/diff"; then
    echo "$name: the outline differs"; head -20 "$work/diff"; fail=1
  fi
  pages_b=$(ls "$b/png" | wc -l) pages_a=$(ls "$a/png" | wc -l)
  if [ "$pages_b" != "$pages_a" ]; then
    echo "$name: $pages_b pages before, $pages_a after"; fail=1
  else
    differing=0
    for page in "$b"/png/*; do
      cmp -s "$page" "$a/png/$(basename "$page")" || {
        differing=$((differing + 1))
        [ $differing -le 5 ] && echo "$name: picture of $(basename "$page") differs"
      }
    done
    [ $differing -eq 0 ] || { echo "$name: $differing of $pages_b pages differ"; fail=1; }
  fi
  # For the record (not a condition): whether the files are the same byte for byte but for
  # the creation date.
  bytes="the files differ in their bytes"
  cmp -s <(sed -E 's/CreationDate \(D:[0-9]+Z?\)/DATE/' "$b/${name}_all.pdf") \
         <(sed -E 's/CreationDate \(D:[0-9]+Z?\)/DATE/' "$a/${name}_all.pdf") &&
    bytes="the files the same byte for byte but for the date"
  if [ $fail -eq 0 ]; then
    echo "$name: $pages_b pages, text, pictures (70 dpi) and outline ($(wc -l <"$b/outline.txt") entries) the same; $bytes"
  else
    status=1
  fi
done
exit $status

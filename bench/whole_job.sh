#!/usr/bin/env bash
# The whole job an engineer runs, from the input file to the PDF: each wall (the three
# examples and the large wall bench/grosse_baugrube) is calculated headless on a copy, with
# the print selection its input file holds, and its list of all lists rendered to PDF
# (buttons 23, 25, 1). Reports per wall the CPU time (user + system), the peak memory, the
# pages and the size of the PDF, and the time the renderer alone takes on the same list
# (oli2pdf). With --callgrind the instructions of the whole process and of the renderer are
# counted as well, and the renderer's per page (valgrind; slow: meant for the examples).
#
#   ./bench/whole_job.sh <build dir> [--callgrind] [walls...]
#
# Run in a release build, on a quiet core (e.g. under taskset -c 7).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "$1" && pwd)
shift
callgrind=0
if [ "${1:-}" = --callgrind ]; then
  callgrind=1
  shift
fi
walls=("$@")
[ ${#walls[@]} -gt 0 ] ||
  walls=(examples/spundwand_verankert examples/traegerbohlwand_eab examples/bohrpfahlwand_kragarm
         bench/grosse_baugrube)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'button 23\nbutton 25\nbutton 1\n' >"$work/job.script"
# "user system maxrss_kb" of a command, from GNU time's verbose report.
measure() {
  local report=$1
  shift
  /usr/bin/time -v -o "$report" "$@" >/dev/null 2>&1 || true
  awk -F': ' '/User time/ {u=$2} /System time/ {s=$2} /Maximum resident/ {m=$2}
              END {printf "%.3f %.0f\n", u + s, m}' "$report"
}
# Instructions of a command under callgrind (all threads).
instructions() {
  local out=$1
  shift
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out" "$@" >/dev/null 2>&1 || true
  callgrind_annotate "$out" 2>/dev/null >"$out.txt" || true
  awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}' "$out.txt"
}
printf '%-24s %10s %10s %8s %10s %12s' wall "cpu[s]" "peak[MB]" pages "pdf[MB]" "render[s]"
[ $callgrind = 1 ] && printf ' %14s %14s %12s' "instr(job)" "instr(render)" "instr/page"
printf '\n'
for wall in "${walls[@]}"; do
  name=$(basename "$wall")
  dir=$work/$name
  mkdir -p "$dir"
  cp "$wall/$name.INP" "$dir/"
  read -r cpu rss < <(measure "$work/$name.time" env TARNO_HOME="$root/data" WINLIB_HEADLESS=1 \
    WINLIB_SCRIPT="$work/job.script" "$build/src/app/tarno_ec" "$dir/$name")
  pdf=$dir/${name}_all.pdf
  if [ ! -s "$pdf" ]; then
    echo "$name: no PDF written"
    continue
  fi
  pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  size=$(awk -v b="$(stat -c %s "$pdf")" 'BEGIN {printf "%.1f", b / 1048576}')
  read -r render _ < <(measure "$work/$name.rtime" env TARNO_HOME="$root/data" \
    "$build/platform/oliview/oli2pdf" "$dir/${name}_all.oli" -o "$work/$name.pdf")
  printf '%-24s %10s %10.0f %8s %10s %12s' "$name" "$cpu" "$((rss / 1024))" "$pages" "$size" "$render"
  if [ $callgrind = 1 ]; then
    rm -rf "$dir.cg" && mkdir -p "$dir.cg" && cp "$wall/$name.INP" "$dir.cg/"
    job=$(instructions "$work/$name.job.cg" env TARNO_HOME="$root/data" WINLIB_HEADLESS=1 \
      WINLIB_SCRIPT="$work/job.script" "$build/src/app/tarno_ec" "$dir.cg/$name")
    ren=$(instructions "$work/$name.render.cg" env TARNO_HOME="$root/data" \
      "$build/platform/oliview/oli2pdf" "$dir/${name}_all.oli" -o "$work/$name.cg.pdf")
    per_page=$(awk -v i="$ren" -v p="$pages" 'BEGIN {if (i != "" && p > 0) printf "%.0f", i / p}')
    printf ' %14s %14s %12s' "$job" "$ren" "$per_page"
    if [ -n "${WHOLE_JOB_KEEP:-}" ]; then
      cp "$work/$name.job.cg" "$work/$name.render.cg" "$WHOLE_JOB_KEEP/"
    fi
  fi
  printf '\n'
done

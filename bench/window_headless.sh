#!/usr/bin/env bash
# What the window costs a calculation: the same walls (the anchored example and the large
# wall bench/grosse_baugrube, or those named) calculated headless and in the window on a
# virtual X server of the script's own (tools/in_xserver.sh), in the same run of the script,
# on copies in a temporary directory. Reports per wall and round the CPU time (user +
# system) and the wall time of "Berechnung durchführen", and the ratio window/headless of
# the medians.
#
#   ./bench/window_headless.sh <build dir> [--rounds N] [walls...]
#
# Headless, the calculation's share is the run with the script "button 23" less the run
# that only starts and ends. In the window the button is clicked from outside (xdotool, as
# a person does): the calculation is over when the process stops taking CPU time (no
# tick in half a second once its summary list is written; a round without the list is not
# counted), and its time is what the process took from the click until then.
# Run in a release build, on quiet cores (e.g. under taskset -c 6,7; the X server counts).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ -z "${TARNO_WINDOW_BENCH_SERVER:-}" ]; then
  export TARNO_WINDOW_BENCH_SERVER=1
  exec "$root/tools/in_xserver.sh" "$0" "$@"
fi
[ -n "${DISPLAY:-}" ] || { echo "Kein X-Server: Xvfb fehlt" >&2; exit 1; }
build=$(cd "$1" && pwd)
shift
rounds=3
if [ "${1:-}" = --rounds ]; then
  rounds=$2
  shift 2
fi
walls=("$@")
[ ${#walls[@]} -gt 0 ] || walls=(examples/spundwand_verankert bench/grosse_baugrube)
program=$build/src/app/tarno_ec
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TARNO_HOME=$root/data
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}
tick=$(getconf CLK_TCK)
printf 'button 28\nanswer no\n' >"$work/start.script"
printf 'button 23\nbutton 28\nanswer no\n' >"$work/calc.script"

now() { date +%s.%N; }
# CPU seconds of a finished command (user + system), from GNU time's report.
cpu_of() {
  local report=$1
  shift
  /usr/bin/time -f '%U %S' -o "$report" "$@" >/dev/null 2>&1 || true
  awk '{printf "%.3f\n", $1 + $2}' "$report"
}
# CPU ticks a running process has taken (user + system).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo -1; }
# Waits until the process takes no tick for the quiet time (seconds); prints the time it
# stopped.
wait_idle() {
  local pid=$1 quiet=$2 last now_ticks since
  last=$(ticks "$pid")
  since=$(now)
  for _ in $(seq 1200); do
    sleep 0.1
    now_ticks=$(ticks "$pid")
    if [ "$now_ticks" != "$last" ]; then
      last=$now_ticks
      since=$(now)
    elif awk -v a="$(now)" -v b="$since" -v q="$quiet" 'BEGIN {exit !(a - b >= q)}'; then
      echo "$since"
      return
    fi
  done
  echo "$since"
}
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

printf '%-22s %5s %12s %12s %12s\n' wall round headless_cpu window_cpu window_wall
for wall in "${walls[@]}"; do
  name=$(basename "$wall")
  : >"$work/headless" && : >"$work/window" && : >"$work/window_wall"
  for round in $(seq "$rounds"); do
    dir=$work/$name.$round
    mkdir -p "$dir"
    cp "$wall/$name.INP" "$dir/"
    start=$(WINLIB_HEADLESS=1 WINLIB_SCRIPT=$work/start.script cpu_of "$work/t" "$program" "$dir/$name")
    whole=$(WINLIB_HEADLESS=1 WINLIB_SCRIPT=$work/calc.script cpu_of "$work/t" "$program" "$dir/$name")
    headless=$(awk -v a="$whole" -v b="$start" 'BEGIN {printf "%.3f", a - b}')

    cp "$wall/$name.INP" "$dir/"
    "$program" "$dir/$name" >"$dir/window.log" 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^tarno_ec$' | head -n1)
    # The start may pause for the X server: the main sheet stands once it was quiet a second.
    wait_idle "$pid" 1.0 >/dev/null
    before=$(ticks "$pid")
    touch "$dir/clicked"
    clicked=$(now)
    # "Berechnung durchführen": the button at x 454, 40 wide, along the top.
    xdotool mousemove --sync --window "$window" 474 20 click 1
    # The summary list is the calculation's last: a quiet moment before it (the process
    # waiting for a busy X server) is not its end.
    summary_written() { [ -n "$(find "$dir" -name "${name}_sum.oli" -newer "$dir/clicked")" ]; }
    idle=$(wait_idle "$pid" 0.5)
    for _ in $(seq 20); do
      summary_written && break
      idle=$(wait_idle "$pid" 0.5)
    done
    after=$(ticks "$pid")
    if ! summary_written; then
      kill -9 "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      printf '%-22s %5d %12s %12s %12s\n' "$name" "$round" "$headless" - "not calculated"
      continue
    fi
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    cpu=$(awk -v a="$after" -v b="$before" -v t="$tick" 'BEGIN {printf "%.3f", (a - b) / t}')
    elapsed=$(awk -v a="$idle" -v b="$clicked" 'BEGIN {printf "%.3f", a - b}')
    echo "$headless" >>"$work/headless"
    echo "$cpu" >>"$work/window"
    echo "$elapsed" >>"$work/window_wall"
    printf '%-22s %5d %12s %12s %12s\n' "$name" "$round" "$headless" "$cpu" "$elapsed"
  done
  h=$(median <"$work/headless")
  w=$(median <"$work/window")
  printf '%-22s %5s %12s %12s %12s  window/headless %s (+%s s)\n' "$name" median "$h" "$w" \
    "$(median <"$work/window_wall")" \
    "$(awk -v a="$w" -v b="$h" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')" \
    "$(awk -v a="$w" -v b="$h" 'BEGIN {printf "%.3f", a - b}')"
done

#!/usr/bin/env bash
# Runs a test command with a window wanted (WINLIB_HEADLESS unset) on a virtual X server of
# its own, started before the command and stopped when it ends, so that no server outlives
# the tests and the tests' synthetic input never reaches the user's own display or another
# test's server. The server picks a free display number itself (-displayfd), which stays
# right when several such commands start at once. Without Xvfb the command runs on the
# display there is (or none: its window cases then skip, and fail when CI is set).
set -uo pipefail
unset WINLIB_HEADLESS
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"
fi
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "Virtueller X-Server startet nicht:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
"$@"

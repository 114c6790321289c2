#!/usr/bin/env bash
# Runs a test command with a window wanted (WINLIB_HEADLESS unset) on a virtual X server of
# its own: xvfb-run starts the server before the command and stops it when the command
# ends, so no server outlives the tests, and the tests' synthetic input never reaches the
# user's own display. Without xvfb-run the command runs on the display there is (or none:
# its window cases then skip, and fail when CI is set).
set -euo pipefail
unset WINLIB_HEADLESS
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" "$@"
fi
exec "$@"

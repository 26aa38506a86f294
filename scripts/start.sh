#!/usr/bin/env bash
# Set up, build and start the program. Without a display (a server, a
# container) it starts on a virtual one: xvfb-run comes with the set-up, so
# on a fresh machine it cannot wrap this script.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting on a virtual one (Xvfb)." >&2
  exec xvfb-run -a build/tallyra
fi
exec build/tallyra

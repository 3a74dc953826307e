#!/usr/bin/env bash
# Start-up time (process start to first painted main window) and peak memory of Tessavel
# against a bare Qt window with one button, on one virtual screen, runs interleaved.
# Usage: bench/startup.sh [runs]   (after a build of the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 bench/startup_compare.py "$runs" \
  build/default/bench/tessavel_startup_probe build/default/bench/bare_qt_window

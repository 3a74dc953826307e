#!/usr/bin/env bash
# Start-up time and peak memory of Tessavel.exe against a bare Win32 window with one button,
# both built the same way, under Wine on a virtual screen.
# Usage: bench/win32_startup.sh [runs]   (after cmake --build --preset mingw)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bin=build/mingw/bench/win32
export WINEPREFIX=$PWD/build/mingw/wine-test/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  # At 96 dots per inch, whatever the Wine tests left in the prefix.
  tests/wine/prepare_prefix.sh 96
  wine "$1/startup_launcher.exe" "$0" "$(winepath -w "$1/tessavel_win32_startup_probe.exe")" \
    "$(winepath -w "$1/bare_win32_window.exe")" | tr -d "\r"
' "$runs" "$bin"
echo "Tessavel.exe: $(stat -c %s build/mingw/ui/win32/Tessavel.exe) bytes"

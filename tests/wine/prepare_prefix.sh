#!/usr/bin/env bash
# Readies the Wine prefix in WINEPREFIX for a run at DPI dots per inch, on the X display already
# set: a persistent wineserver, the prefix made if it is new, windows that close without waiting
# for a window manager, and LogPixels, which holds from the restart of the wineserver at the end.
# Usage: prepare_prefix.sh DPI
set -euo pipefail
dpi=$1
wineserver -p
[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
for key in 'HKCU\Control Panel\Desktop' \
           'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
done
wineserver -k
wineserver -w
wineserver -p

#!/usr/bin/env bash
# Readies the Wine prefix in WINEPREFIX for a run at DPI dots per inch, on the X display already
# set: a persistent wineserver, the prefix made if it is new, windows that close without waiting
# for a window manager, LogPixels, and the colour scheme (light, or dark as a high-contrast black
# scheme has it), and the short date of the regional settings (en-US's, unless given), which hold
# from the restart of the wineserver at the end.
# Usage: prepare_prefix.sh DPI [light|dark] [SHORT_DATE_PATTERN]
set -euo pipefail
dpi=$1
scheme=${2:-light}
short_date=${3:-M/d/yyyy}
# The run before has ended its wineserver; wait until it is gone, or a new one would not start.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p
[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
for key in 'HKCU\Control Panel\Desktop' \
           'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
done
if [ "$scheme" = dark ]; then window='0 0 0' text='255 255 255'; else window='255 255 255' text='0 0 0'; fi
wine reg add 'HKCU\Control Panel\Colors' /v Window /d "$window" /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Colors' /v WindowText /d "$text" /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d "$short_date" /f >/dev/null 2>&1
wineserver -k
wineserver -w
wineserver -p

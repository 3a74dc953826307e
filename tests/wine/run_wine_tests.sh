#!/usr/bin/env bash
# Tests the cross-built Tessavel.exe: what it imports, its resources, and the program itself,
# run under Wine on a virtual screen and driven from outside.
# Usage: run_wine_tests.sh WINDOWS_BUILD_DIR RESOURCE_CHECKER
# Without the Windows build it says so and is skipped (exit 77).
set -euo pipefail
checker=$2
for file in "$1/ui/win32/Tessavel.exe" "$1/tests/wine/wine_driver.exe"; do
  [ -f "$file" ] || { echo "SKIP: $file is not built (cmake --build --preset mingw)"; exit 77; }
done
windows_build=$(cd "$1" && pwd)
exe=$windows_build/ui/win32/Tessavel.exe
driver=$windows_build/tests/wine/wine_driver.exe
work=$windows_build/wine-test
mkdir -p "$work"
failed=0

# Only Windows' own DLLs.
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
echo "imports: $(echo $imports)"
echo "size: $(stat -c %s "$exe") bytes"
for dll in $imports; do
  case " kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll advapi32.dll " in
    *" $dll "*) ;;
    *) echo "FAIL: Tessavel.exe needs $dll"; failed=1 ;;
  esac
done

# The resources, every one language neutral, read back by the checker.
rm -rf "$work/resources"
mkdir -p "$work/resources"
while read -r line; do
  type=$(sed -n 's/.*--type=\([0-9]*\).*/\1/p' <<<"$line")
  name=$(sed -n 's/.*--name=\([0-9]*\).*/\1/p' <<<"$line")
  language=$(sed -n 's/.*--language=\([0-9]*\).*/\1/p' <<<"$line")
  [ "$language" = 0 ] || { echo "FAIL: resource $type/$name has language $language"; failed=1; }
  wrestool -x --raw --type="$type" --name="$name" "$exe" >"$work/resources/${type}_${name}.bin"
done < <(wrestool -l "$exe")
TESSAVEL_EXTRACTED_RESOURCES=$work/resources "$checker" || failed=1

# The program under Wine: a private prefix in the build folder, one wineserver for each dpi, at
# 96, 120, 144, 168 and 192 dots per inch (LogPixels) on a large screen, and at 192 on a
# 1366x768 one, where the window must move to fit, and at 96 with a dark (high-contrast black)
# colour scheme, with Windows' own font metrics (fonts-wine). A
# screenshot of each run, with About open, is left in the work folder to look at.
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
# Then at 96 dpi with the short dates of three regions' settings, where only the order of dates
# is checked. TESSAVEL_WINE_RUNS picks runs of its own, as DPI:SCREEN:SCHEME[:REGION] words, to
# look at one closely.
runs=${TESSAVEL_WINE_RUNS:-96:1600x1200:light 120:1600x1200:light 144:1600x1200:light \
168:1600x1200:light 192:1600x1200:light 192:1366x768:light 96:1600x1200:dark \
96:1600x1200:light:en-GB 96:1600x1200:light:de-DE 96:1600x1200:light:ja-JP}
for run in $runs; do
  IFS=: read -r dpi screen scheme region <<<"$run"
  # Each region's short date, as its regional settings hold it.
  case "${region:-}" in
    en-GB) short_date=dd/MM/yyyy ;;
    de-DE) short_date=dd.MM.yyyy ;;
    ja-JP) short_date=yyyy/MM/dd ;;
    *) short_date= ;;
  esac
  echo "== at $dpi dpi on $screen, $scheme${region:+, dates as in $region}"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    # pipefail: the verdict of the driver, not that of the filter after it.
    set -eo pipefail
    "$4/prepare_prefix.sh" "$3" "$6" "$8"
    # The driver asks for a screenshot by leaving a file SHOT.ready, and goes on once it is gone.
    shot="$2/screen-$3dpi-$5-$6${7:+-$7}.png"
    rm -f "$shot" "$shot.ready"
    ( for _ in $(seq 600); do
        if [ -f "$shot.ready" ]; then import -window root "$shot" || true; rm -f "$shot.ready"; fi
        [ -f "$shot" ] && break
        sleep 0.1
      done ) &
    # A failed run still ends its wineserver, which would hold on to this display.
    status=0
    TESSAVEL_SCREENSHOT=$(winepath -w "$shot") timeout 300 wine "$0" "$(winepath -w "$1")" \
      ${8:+--order "$8"} | tr -d "\r" || status=1
    wait
    wineserver -k
    exit "$status"
  ' "$driver" "$exe" "$work" "$dpi" "$(dirname "$0")" "$screen" "$scheme" "${region:-}" \
    "$short_date" || failed=1
done
exit "$failed"

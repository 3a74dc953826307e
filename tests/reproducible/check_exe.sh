#!/usr/bin/env bash
# Builds Tessavel.exe again from a copy of the source in another folder and checks that it is
# the same file, bit for bit, as the one built in the source tree: no time stamps, no build paths;
# and that it is at most 300 KB.
# Usage: check_exe.sh [BUILT_EXE]   (default: build/mingw/ui/win32/Tessavel.exe)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
built=${1:-$source_dir/build/mingw/ui/win32/Tessavel.exe}
[ -f "$built" ] || { echo "FAIL: no $built to compare with"; exit 1; }
source "$source_dir/scripts/source-date.sh"

work=$(mktemp -d /tmp/tessavel-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy=$work/another/place/for/the/source
mkdir -p "$copy"
# The files of the commit and any not yet committed, as a fresh clone would have them.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 cp --parents -t "$copy" 2>/dev/null) || true
[ -f "$copy/CMakeLists.txt" ] || { echo "FAIL: could not copy the source"; exit 1; }

cmake --preset mingw -S "$copy" -B "$work/build" >/dev/null
cmake --build "$work/build" -j "$(nproc)" --target Tessavel >/dev/null
again=$work/build/ui/win32/Tessavel.exe

echo "built in the source tree: $(sha256sum <"$built" | cut -c1-64)"
echo "built elsewhere:          $(sha256sum <"$again" | cut -c1-64)"
# Tessavel.exe is at most 300 KB: a program of one small window that people download.
size=$(stat -c %s "$built")
if [ "$size" -gt 307200 ]; then
  echo "FAIL: Tessavel.exe is $size bytes, more than 300 KB (307,200)"
  echo "0 passed, 1 failed"
  exit 1
fi
if cmp -s "$built" "$again"; then
  echo "Tessavel.exe is reproducible ($size bytes, at most 300 KB)"
  echo "1 passed, 0 failed"
else
  cmp -l "$built" "$again" | head -n 20
  echo "FAIL: Tessavel.exe differs between the two builds"
  echo "0 passed, 1 failed"
  exit 1
fi

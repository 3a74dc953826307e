#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks it: control fields,
# contents, the desktop entry and metainfo it installs, and lintian (no errors).
# Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessavel ] || fail "Package is $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[ "$(field Section)" = utils ] || fail "Section"
[[ "$(field Maintainer)" == "Quenneby Software <author@example.com>" ]] || fail "Maintainer"
[[ "$(field Depends)" == *libqt6widgets6* ]] || fail "Depends lacks Qt: $(field Depends)"
[[ "$(field Depends)" == *fonts-urw-base35* ]] || fail "Depends lacks the title font"
[[ "$(field Description)" == "calendar arithmetic"* ]] || fail "Description"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/tessavel \
            ./usr/share/applications/com.example.Tessavel.desktop \
            ./usr/share/metainfo/com.example.Tessavel.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/com.example.Tessavel.png \
            ./usr/share/icons/hicolor/32x32/apps/com.example.Tessavel.png \
            ./usr/share/doc/tessavel/copyright ./usr/share/doc/tessavel/changelog.gz \
            ./usr/share/man/man1/tessavel.1.gz; do
  grep -qx -- "$path" <<<"$contents" || fail "missing $path"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/com.example.Tessavel.desktop" ||
  fail "desktop entry"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/com.example.Tessavel.metainfo.xml" \
  >/dev/null || fail "metainfo"
for size in 16 32; do
  identify -format '%w %h' "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/com.example.Tessavel.png" |
    grep -qx "$size $size" || fail "icon ${size}x${size}"
done

lintian_out=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian: $lintian_out"
echo "$lintian_out" | sed 's/^/  lintian: /'
[ "$failed" -eq 0 ] && echo "package checks passed" || exit 1

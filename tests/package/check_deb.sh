#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks it: control fields,
# contents, the desktop entry and metainfo it installs, and lintian (no errors).
# Usage: check_deb.sh BUILD_DIR VERSION MAINTAINER   (the version and the maintainer as the build
#        writes them once)   Without the package's build it says so and is skipped (77).
set -euo pipefail
version=$2 maintainer=$3
[ -f "$1/CPackConfig.cmake" ] || { echo "SKIP: no package build in $1 (run scripts/package)"; exit 77; }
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
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[ "$(field Section)" = utils ] || fail "Section"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is $(field Maintainer)"
[[ "$(field Depends)" == *libqt6widgets6* ]] || fail "Depends lacks Qt: $(field Depends)"
[[ "$(field Depends)" == *fonts-urw-base35* ]] || fail "Depends lacks the title font"
[[ "$(field Description)" == "calendar arithmetic"* ]] || fail "Description"
# The long description is one paragraph of flowing text: no line that apt shows verbatim.
if dpkg-deb -f "$deb" Description | tail -n +2 | grep -q '^  '; then
  fail "Description has indented lines"
fi
[[ "$(field Depends)" == *fonts-liberation* ]] || fail "Depends lacks the sans serif font"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/tessavel \
            ./usr/share/applications/com.example.tessavel.desktop \
            ./usr/share/metainfo/com.example.tessavel.metainfo.xml \
            ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/com.example.tessavel.png \
            ./usr/share/doc/tessavel/copyright ./usr/share/doc/tessavel/changelog.gz \
            ./usr/share/doc/tessavel/README.md.gz \
            ./usr/share/man/man1/tessavel.1.gz; do
  grep -qx -- "$path" <<<"$contents" || fail "missing $path"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/com.example.tessavel.desktop" ||
  fail "desktop entry"
# Pedantic: nothing at all to say, beyond what only a machine on the network could check.
appstream_out=$(appstreamcli validate --pedantic --no-net \
  "$work/root/usr/share/metainfo/com.example.tessavel.metainfo.xml" 2>&1) || fail "metainfo"
grep -q '^[EWIP]:' <<<"$appstream_out" && fail "metainfo: $appstream_out"
for size in 16 32 48 64 128 256; do
  identify -format '%w %h' "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/com.example.tessavel.png" |
    grep -qx "$size $size" || fail "icon ${size}x${size}"
done

lintian_out=$(lintian --fail-on error,warning --pedantic "$deb" 2>&1 |
  grep -v 'running with root privileges') || true
grep -q '^[EWIP]:' <<<"$lintian_out" && fail "lintian: $lintian_out"
echo "$lintian_out" | sed 's/^/  lintian: /'
[ "$failed" -eq 0 ] && echo "package checks passed" || exit 1

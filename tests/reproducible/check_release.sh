#!/usr/bin/env bash
# Every release file, made twice in two folders, is the same bytes: once from this tree's own
# build folders, as scripts/test leaves them (scripts/release --from-builds), and once by a whole
# release built from a clean export of the commit elsewhere (scripts/release). Run after the
# mingw, package and web builds; the tree must have no changes that are not committed.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/tessavel-release-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The first folder holds an earlier release's file, which the release replaces, never keeps.
mkdir "$work/here"
echo "an earlier release" >"$work/here/Tessavel-0.9.0.msi"
"$source_dir/scripts/release" --from-builds "$work/here"
"$source_dir/scripts/release" "$work/elsewhere"
failed=0
here=$(cd "$work/here" && ls) elsewhere=$(cd "$work/elsewhere" && ls)
if [ "$here" != "$elsewhere" ]; then
  echo "FAIL: the two releases hold other files: $(echo $here) / $(echo $elsewhere)"
  failed=1
fi
for file in $here; do
  if cmp -s "$work/here/$file" "$work/elsewhere/$file"; then
    echo "PASS: $file is the same in both ($(sha256sum <"$work/here/$file" | cut -c1-16))"
  else
    echo "FAIL: $file differs between the two releases"
    failed=1
  fi
done
exit "$failed"

#!/usr/bin/env bash
# scripts/release refuses a folder that holds anything that no release wrote, before it builds
# or deletes anything: the checkout itself, a home folder, a folder with one stray file.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/tessavel-release-refusals.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0

# Runs scripts/release on the folder, which must be refused with a word on why, every file in
# it left as it was.
expect_refused() {
  local folder=$1 what=$2 before after
  before=$(cd "$folder" && find . -maxdepth 1 | sort | xargs -d '\n' sha256sum 2>/dev/null || true)
  if "$source_dir/scripts/release" "$folder" >"$work/out" 2>&1; then
    echo "FAIL: $what was taken as a release folder"
    failed=1
    return
  fi
  after=$(cd "$folder" && find . -maxdepth 1 | sort | xargs -d '\n' sha256sum 2>/dev/null || true)
  if [ "$before" != "$after" ]; then
    echo "FAIL: $what changed"
    failed=1
  elif ! grep -q "holds files that no release wrote" "$work/out"; then
    echo "FAIL: $what refused without saying why: $(cat "$work/out")"
    failed=1
  else
    echo "PASS: $what refused, untouched: $(tail -1 "$work/out")"
  fi
}

mkdir "$work/stray"
echo "notes" >"$work/stray/notes.txt"
echo "old" >"$work/stray/Tessavel-0.9.0.msi"
expect_refused "$work/stray" "a folder with an earlier release and a file of its own"

mkdir -p "$work/home/.config"
echo "x" >"$work/home/.profile"
expect_refused "$work/home" "a home folder"

mkdir -p "$work/nested/sub"
echo "old" >"$work/nested/SHA256SUMS"
expect_refused "$work/nested" "a folder with a folder inside"

# The checkout itself, by the relative name that the script reads from its own folder.
expect_refused "$source_dir" "the checkout"
(cd "$source_dir" && "$source_dir/scripts/release" . >"$work/out" 2>&1) && {
  echo "FAIL: scripts/release . was taken"
  failed=1
}
[ -f "$source_dir/README.md" ] || { echo "FAIL: scripts/release . deleted README.md"; failed=1; }

[ "$failed" -eq 0 ] && echo "every refusal held"
exit "$failed"

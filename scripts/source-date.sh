# The time that every built file carries, sourced by the scripts that build: the commit's, so that
# two builds of one commit give the same bytes wherever they run. One already set is kept.
# shellcheck shell=bash
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "${BASH_SOURCE[0]}")/.." log -1 \
  --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH

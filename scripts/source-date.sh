# The time that every built file carries, sourced by the scripts that build: one already set, else
# the commit's (resources/tools/source_date.py says how), so that two builds of one commit give the
# same bytes wherever they run.
# shellcheck shell=bash
SOURCE_DATE_EPOCH=$(python3 "$(dirname "${BASH_SOURCE[0]}")/../resources/tools/source_date.py")
export SOURCE_DATE_EPOCH

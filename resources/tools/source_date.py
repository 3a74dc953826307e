#!/usr/bin/python3
"""The time that every built file carries, in seconds since 1970, printed or imported: the
SOURCE_DATE_EPOCH already set, else the commit's time, else 1 January 1980 (the earliest time a
zip holds), so that two builds of one commit give the same bytes wherever they run. The one
place that says so: scripts/source-date.sh, the build and the tools that stamp files ask here.
"""
import os
import subprocess
import sys

# 1980-01-01T00:00:00Z: where there is neither a set time nor a commit (an unpacked tarball).
EARLIEST = 315532800


def source_date_epoch():
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    commit = subprocess.run(["git", "-C", os.path.dirname(os.path.abspath(__file__)), "log", "-1",
                             "--format=%ct"], capture_output=True, text=True, check=False)
    return int(commit.stdout.strip() or EARLIEST)


if __name__ == "__main__":
    sys.stdout.write(f"{source_date_epoch()}\n")

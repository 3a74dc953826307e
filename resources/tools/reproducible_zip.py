#!/usr/bin/python3
"""Writes a zip archive that is the same bytes wherever and whenever it is made: its files in the
order given, each stamped with SOURCE_DATE_EPOCH's time (else the commit's) and given the mode 0644 (0755 for a file
that its name says is a program or a script), deflated at level 9, with no extra fields.

Usage: reproducible_zip.py OUTPUT NAME_IN_ZIP=FILE...
       reproducible_zip.py OUTPUT --tree PREFIX/ FOLDER   (every file under FOLDER, by name)
"""
import os
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_date import EARLIEST, source_date_epoch  # noqa: E402


def entries(arguments):
    if len(arguments) == 3 and arguments[0] == "--tree":
        prefix, folder = arguments[1], arguments[2]
        found = []
        for root, _, files in os.walk(folder):
            for name in files:
                path = os.path.join(root, name)
                found.append((prefix + os.path.relpath(path, folder).replace(os.sep, "/"), path))
        return sorted(found)
    return [tuple(argument.split("=", 1)) for argument in arguments]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output = sys.argv[1]
    # A zip holds times from 1980 on.
    stamp = max(source_date_epoch(), EARLIEST)
    date_time = time.gmtime(stamp)[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for name, path in entries(sys.argv[2:]):
            info = zipfile.ZipInfo(name, date_time)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the mode below is read
            program = name.endswith((".exe", ".sh")) or os.access(path, os.X_OK)
            info.external_attr = (0o100755 if program else 0o100644) << 16
            with open(path, "rb") as file:
                archive.writestr(info, file.read(), compresslevel=9)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Builds Tessavel's Windows installer from its WiX source with wixl, the same bytes from the
same inputs: the time inside is SOURCE_DATE_EPOCH's (wixl and msibuild run under faketime), the
product code is named from the version, so that each version is a product of its own, and the
package code from the version and the bytes that go in, as an installer's package code must
change whenever its content does.

Usage: make_msi.py WXS EXE ICON VERSION PUBLISHER HELP_LINK OUTPUT
"""
import datetime
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_date import source_date_epoch  # noqa: E402

# Tessavel's own namespace for the codes that are named (RFC 4122 version 5 UUIDs).
NAMESPACE = uuid.UUID("3f1b9a52-7c4e-4d8a-9b0e-5a6c2d1e8f47")


def digest(*paths):
    sha = hashlib.sha256()
    for path in paths:
        with open(path, "rb") as file:
            sha.update(file.read())
    return sha.hexdigest()


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    wxs, exe, icon, version, publisher, help_link, output = sys.argv[1:]
    epoch = source_date_epoch()
    when = datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc)
    faked = ["faketime", "-f", when.strftime("@%Y-%m-%d %H:%M:%S")]
    environment = dict(os.environ, TZ="UTC")
    product = str(uuid.uuid5(NAMESPACE, f"product {version}")).upper()
    package = str(uuid.uuid5(NAMESPACE, f"package {version} {digest(wxs, exe, icon)}")).upper()
    with tempfile.TemporaryDirectory() as work:
        # The cabinet keeps each file's time: the files that go in are stamped with the build's.
        inside = {}
        for name, path in (("Tessavel.exe", exe), ("Tessavel.ico", icon)):
            inside[name] = os.path.join(work, name)
            shutil.copyfile(path, inside[name])
            os.utime(inside[name], (epoch, epoch))
        subprocess.run(faked + ["wixl", "--arch", "x64", "--output", os.path.abspath(output),
                                "--define", f"Version={version}",
                                "--define", f"ProductCode={product}",
                                "--define", f"PackageCode={package}",
                                "--define", f"Publisher={publisher}",
                                "--define", f"HelpLink={help_link}",
                                "--define", "Exe=Tessavel.exe",
                                "--define", "Icon=Tessavel.ico", os.path.abspath(wxs)],
                       check=True, env=environment, cwd=work)
    # wixl gives the package a code of its own choosing: the package's summary names the one
    # above, which is what Windows Installer reads.
    subprocess.run(faked + ["msibuild", output, "-s", f"Tessavel {version}", publisher,
                            "x64;1033", "{" + package + "}"], check=True, env=environment)


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# Tessavel's installer under Wine, as a Windows user meets it, in a throwaway WINEPREFIX with
# winemenubuilder off, so that nothing lands in this machine's menus or home: installed per user
# without a question (msiexec /qn), the program in %LocalAppData%\Programs\Tessavel and starting,
# the Start-menu shortcut pointing at it with its icon, the entry in the installed programs; a
# newer version replacing it, an older one refused over the newer; and uninstalling, which leaves
# nothing of Tessavel's behind.
# Usage: check_msi.sh WINDOWS_BUILD_DIR WINE_DRIVER_EXE MAKE_MSI WXS ICON PUBLISHER HELP_LINK
# Exits 77 (skipped) where the Windows build or its installer is not there.
set -uo pipefail
build=$1 driver=$2 make_msi=$3 wxs=$4 icon=$5 publisher=$6 help_link=$7
exe=$build/ui/win32/Tessavel.exe
msi=$(ls "$build"/Tessavel-*.msi 2>/dev/null | head -n 1)
if [ ! -f "$exe" ] || [ -z "$msi" ] || [ ! -f "$driver" ]; then
  echo "SKIP: the Windows build and its installer are not there (cmake --workflow --preset mingw)"
  exit 77
fi
version=$(basename "$msi" .msi)
version=${version#Tessavel-}

work=$(mktemp -d /tmp/tessavel-msi.XXXXXX)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
passed=0 failed=0
check() {  # check WHAT CONDITION_STATUS [DETAIL]
  if [ "$2" -eq 0 ]; then
    echo "PASS: $1"; passed=$((passed + 1))
  else
    echo "FAIL: $1${3:+ -- $3}"; failed=$((failed + 1))
  fi
}
product_code() { msiinfo export "$1" Property | awk -F'\t' '$1 == "ProductCode" {print $2}' | tr -d '\r'; }
uninstall_key() { echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"; }
# A value of the uninstall entry, as `reg` shows it in the 64-bit view.
entry() { wine reg query "$(uninstall_key "$1")" /v "$2" /reg:64 2>/dev/null | tr -d '\r' |
            awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

wineboot -i >/dev/null 2>&1
wineserver -w
user=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
home=$WINEPREFIX/drive_c/users/$user
programs="$home/AppData/Local/Programs"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tessavel.lnk"
(cd "$WINEPREFIX/drive_c" && find . | sort) >"$work/before.txt"

# Installed per user, with no question asked.
wine msiexec /i "$msi" /qn
check "msiexec /i installs it without a question" $?
cmp -s "$exe" "$programs/Tessavel/Tessavel.exe"
check "Tessavel.exe is in %LocalAppData%\\Programs\\Tessavel" $?
code=$(product_code "$msi")
# Windows Installer counts each component by its GUID across every product on the machine: each
# was drawn at random once and must stay the same from version to version, or an upgrade leaves a
# component behind or takes another product's.
components=$(msiinfo export "$msi" Component | awk -F'\t' 'NR > 3 { print $1 "=" $2 }' | tr -d '\r' | sort)
expected=$(printf '%s\n' "Program={E4B7BA07-A60D-420E-B777-2628A150309B}" \
  "StartMenuShortcut={46FC1DE1-FD76-4DB5-8541-E4F954B6BBA3}" \
  "UserProgramsFolder={0CE87C89-8AC8-4ADF-AC1B-6F5B9DBD8703}" | sort)
[ "$components" = "$expected" ]
check "each component keeps the GUID it was given" $? "$(echo $components)"

# The shortcut: its target is the program, its icon the program's icon.
read -r target icon_file < <(python3 - "$shortcut" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
pos = 0x4C
if flags & 0x1:                                   # HasLinkTargetIDList
    pos += 2 + struct.unpack_from("<H", data, pos)[0]
target = ""
if flags & 0x2:                                   # HasLinkInfo: its LocalBasePath
    size = struct.unpack_from("<I", data, pos)[0]
    info = data[pos:pos + size]
    start = struct.unpack_from("<I", info, 16)[0]
    target = info[start:info.index(b"\0", start)].decode("latin-1")
    pos += size
strings = {}
for bit in (0x4, 0x8, 0x10, 0x20, 0x40):          # name, path, folder, arguments, icon
    if flags & bit:
        count = struct.unpack_from("<H", data, pos)[0]
        pos += 2
        width = 2 if flags & 0x80 else 1
        text = data[pos:pos + width * count]
        strings[bit] = text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
        pos += width * count
print(target.replace(" ", "%20"), strings.get(0x40, "").replace(" ", "%20"))
PY
)
target=${target//%20/ } icon_file=${icon_file//%20/ }
[ "$target" = "C:\\users\\$user\\AppData\\Local\\Programs\\Tessavel\\Tessavel.exe" ]
check "the Start-menu shortcut Tessavel points at the program" $? "$target"
icon_path=$(wine winepath -u "$icon_file" 2>/dev/null)
cmp -s "$icon_path" "$icon"
check "the shortcut carries the program's icon" $? "$icon_file"

# The entry in the installed programs.
[ "$(entry "$code" DisplayName)" = "Tessavel" ] && [ "$(entry "$code" DisplayVersion)" = "$version" ] &&
  [ "$(entry "$code" Publisher)" = "$publisher" ] &&
  [ "$(entry "$code" HelpLink)" = "$help_link" ] &&
  [ "$(entry "$code" NoModify)" = "0x1" ] && [ "$(entry "$code" NoRepair)" = "0x1" ]
check "the installed programs list Tessavel $version by $publisher, help link, no Modify or Repair" $? \
  "$(wine reg query "$(uninstall_key "$code")" /reg:64 2>&1 | tr -d '\r' | tr '\n' ';')"
cmp -s "$home/AppData/Roaming/Microsoft/Installer/$code/Tessavel.ico" "$icon"
check "the entry's icon is the program's icon" $?

# The installed program starts and shows its main window, and Exit ends it: on a screen of its
# own, with a wineserver that is started there.
wineserver -k 2>/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" bash -c 'wine "$0" "$1" --opens; status=$?; wineserver -k; exit $status' \
  "$driver" "C:\\users\\$user\\AppData\\Local\\Programs\\Tessavel\\Tessavel.exe" >"$work/opens.txt" 2>&1
check "the installed Tessavel.exe starts and shows its main window" $? "$(tr -d '\r' <"$work/opens.txt" | tr '\n' ' ')"

# A newer version replaces it: one entry, the newer one.
IFS=. read -r major minor patch <<<"$version"
newer=$major.$minor.$((patch + 1))
python3 "$make_msi" "$wxs" "$exe" "$icon" "$newer" "$publisher" "$help_link" \
  "$work/Tessavel-$newer.msi" >/dev/null 2>&1
newer_code=$(product_code "$work/Tessavel-$newer.msi")
wine msiexec /i "$work/Tessavel-$newer.msi" /qn
check "msiexec /i installs the newer version over it" $?
[ -z "$(entry "$code" DisplayName)" ] && [ "$(entry "$newer_code" DisplayVersion)" = "$newer" ] &&
  [ -f "$programs/Tessavel/Tessavel.exe" ]
check "one entry is left, the newer one, with its program" $? \
  "older: '$(entry "$code" DisplayVersion)', newer: '$(entry "$newer_code" DisplayVersion)'"
# An older one over it is refused.
wine msiexec /i "$msi" /qn
status=$?
[ $status -ne 0 ] && [ -z "$(entry "$code" DisplayName)" ] && [ "$(entry "$newer_code" DisplayVersion)" = "$newer" ]
check "the older version over the newer is refused" $? "msiexec gave $status"

# Uninstalling leaves nothing of Tessavel's: no file, folder, shortcut or key.
wine msiexec /x "$work/Tessavel-$newer.msi" /qn
check "msiexec /x uninstalls it" $?
wineserver -w
(cd "$WINEPREFIX/drive_c" && find . | sort) >"$work/after.txt"
# Windows Installer keeps folders of its own (C:\windows\Installer and the user's), which every
# Windows has.
left=$(comm -13 "$work/before.txt" "$work/after.txt" | grep -v -x -e './windows/Installer' \
         -e "./users/$user/AppData/Roaming/Microsoft/Installer")
[ -z "$left" ]
check "no file or folder is left behind" $? "$left"
keys=$(grep -i -c -e tessavel -e "$publisher" -e "${code//[{}-]/}" -e "${newer_code//[{}-]/}" \
         "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" | awk -F: '{s += $2} END {print s}')
[ "$keys" -eq 0 ]
check "no registry key or value is left behind" $? "$keys left"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

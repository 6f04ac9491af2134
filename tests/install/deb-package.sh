#!/usr/bin/env bash
# deb-package.sh BUILD_DIR
# Packs the build with CPack, unpacks the .deb into a scratch root and runs the unpacked tool
# against the unpacked shared files.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/out/zq410_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

fields=$(dpkg-deb -f "$deb" Package Depends Maintainer)
grep -q '^Package: zq410$' <<<"$fields" || fail "package name: $fields"
grep -qx 'Maintainer: ZQ-410 programming software developers' <<<"$fields" || fail "maintainer: $fields"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6; do
  grep -q "$lib" <<<"$fields" || fail "Depends lacks $lib: $fields"
done
contents=$(dpkg-deb -c "$deb")
for f in usr/bin/zq410 usr/bin/zq410-cli usr/share/zq410/SysInfo.Ini usr/share/applications/zq410.desktop \
         usr/share/doc/zq410/copyright; do
  grep -q " \./$f\$" <<<"$contents" || fail "$f is not in the package"
done

root=$scratch/root
dpkg -x "$deb" "$root"
# The licence by its SPDX identifier, in the copyright file and the software centre's description.
grep -qx 'License: GPL-3.0-or-later' "$root/usr/share/doc/zq410/copyright" || fail "copyright names no licence"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' \
  "$root/usr/share/metainfo/net.zq410.RadioProgrammer.metainfo.xml" || fail "metainfo names no licence"
export XDG_CONFIG_HOME=$scratch/config
export HOME=$scratch/home
mkdir -p "$HOME"
cli=$root/usr/bin/zq410-cli

info=$("$cli" info)
grep -qxF "Mode: installed" <<<"$info" || fail "not installed mode: $info"
grep -qxF "Language file in use: $root/usr/share/zq410/English.Ini" <<<"$info" || fail "language file: $info"
grep -qF "Model ZQ-410(VHF) (code 5918)" <<<"$info" || fail "catalogue: $info"
[ -f "$XDG_CONFIG_HOME/zq410/SysInfo.Ini" ] || fail "no user settings created"

"$cli" new -o "$scratch/a.dat" >/dev/null || fail "new"
[ "$(stat -c %s "$scratch/a.dat")" = 992 ] || fail "new wrote $(stat -c %s "$scratch/a.dat") bytes"
[ "$(head -c 5 "$scratch/a.dat")" = P5917 ] || fail "the data file does not start with P5917"
dump=$("$cli" dump "$scratch/a.dat") || fail "dump"
grep -qF "Model: ZQ-410(UHF) (code 5917)" <<<"$dump" || fail "dump: $dump"
echo "package $(basename "$deb") OK"

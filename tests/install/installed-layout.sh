#!/usr/bin/env bash
# installed-layout.sh BUILD_DIR SOURCE_DIR [update-mime-database]
# Installs the build into a scratch prefix and runs the installed program and tool from there:
# their settings go to the user's folder, the shipped files come from share/zq410/.
set -euo pipefail
build=$1
source=$2
update_mime=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/zq410 bin/zq410-cli \
         share/zq410/English.Ini share/zq410/Chinese.Ini share/zq410/SysInfo.Ini \
         share/applications/zq410.desktop share/metainfo/net.zq410.RadioProgrammer.metainfo.xml \
         share/mime/packages/zq410.xml share/icons/hicolor/scalable/apps/zq410.svg; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -e "$prefix/bin/SysInfo.Ini" ] && fail "SysInfo.Ini installed beside the program"
[ -e "$prefix/bin/radio_link_tests" ] && fail "a test was installed"

# The manual and the man pages that the sources hold.
if [ -d "$source/docs/manual" ]; then
  while IFS= read -r f; do
    cmp -s "$source/docs/manual/$f" "$prefix/share/zq410/help/$f" || fail "manual file $f is not installed"
  done < <(cd "$source/docs/manual" && find . -type f | sed 's|^\./||')
fi
for page in zq410.1 zq410-cli.1; do
  if [ -f "$source/docs/man/$page" ]; then
    [ -f "$prefix/share/man/man1/$page" ] || fail "man page $page is not installed"
  fi
done

# Each picture is as large as the folder it is in says.
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/zq410.png
  [ -f "$png" ] || fail "no ${size}px icon"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
  height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${size}px icon is ${width}x${height}"
done

export XDG_CONFIG_HOME=$scratch/config
export HOME=$scratch/home
mkdir -p "$HOME"
user=$XDG_CONFIG_HOME/zq410

# The program starts, shows its window and creates the user's settings from the shipped ones.
timeout 120 "$prefix/bin/zq410" --quit-when-shown >/dev/null || fail "the installed program did not start"
[ -f "$user/SysInfo.Ini" ] || fail "no SysInfo.Ini in $user"
cmp -s "$user/SysInfo.Ini" "$prefix/share/zq410/SysInfo.Ini" || fail "the user's SysInfo.Ini is not the shipped one"
[ -w "$user/SysInfo.Ini" ] || fail "the user's SysInfo.Ini is not writable"
[ -e "$prefix/bin/SysInfo.Ini" ] && fail "the program wrote beside itself"

info=$("$prefix/bin/zq410-cli" info)
expect() { grep -qxF "$1" <<<"$info" || fail "info lacks '$1':
$info"; }
expect "Mode: installed"
expect "Settings: $user/SysInfo.Ini"
expect "Language files: $user/, $prefix/share/zq410/"
expect "Language file in use: $prefix/share/zq410/English.Ini"
if [ -f "$source/docs/manual/QM_English.html" ]; then
  expect "Manual: $prefix/share/zq410/help/QM_English.html"
fi
# A language file of the user's own comes before the shipped one.
printf '[Language]\nReadOk=Done!\n' >"$user/English.Ini"
info=$("$prefix/bin/zq410-cli" info)
expect "Language file in use: $user/English.Ini"

# A settings change the user made survives the next start.
sed -i 's/^Com=.*/Com=COM7/' "$user/SysInfo.Ini"
grep -q '^Com=COM7' "$user/SysInfo.Ini" || printf 'Com=COM7\n' >>"$user/SysInfo.Ini"
timeout 120 "$prefix/bin/zq410" --quit-when-shown >/dev/null || fail "the second start failed"
grep -q '^Com=COM7' "$user/SysInfo.Ini" || fail "the user's settings were replaced"

# The MIME type names the data files by their first bytes and by *.dat.
if [ -n "$update_mime" ]; then
  "$update_mime" "$prefix/share/mime" >/dev/null
  grep -q '^[0-9]*:application/x-zq410-data:\*\.dat$' "$prefix/share/mime/globs2" || fail "no *.dat glob"
  grep -qa 'P5917' "$prefix/share/mime/magic" || fail "no P5917 magic"
  grep -qa 'P5918' "$prefix/share/mime/magic" || fail "no P5918 magic"
fi
echo "installed layout OK"

#!/usr/bin/env bash
# Takes the pictures of the user manual under Xvfb, in English and in Chinese, with a sample
# codeplug and the simulated radio: docs/manual/images/<language>-<picture>.png.
#   tools/manual-screenshots.sh [build directory]      (default: build)
# ZQ_SCREENSHOT_DISPLAY=:N takes the X display number instead of a random one.
set -euo pipefail
cd "$(dirname "$0")/.."
builddir=${1:-build}
out=docs/manual/images

packages=(xvfb xdotool imagemagick pngquant x11-utils fonts-wqy-microhei)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
for t in zq410 zq410-cli zq410-radiosim; do
  if [ ! -x "$builddir/bin/$t" ]; then
    cmake -S . -B "$builddir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$builddir" --target zq410 zq410-cli zq410-radiosim zq410data
    break
  fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
sim_pid=""
stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$app_pid"
  stop "$sim_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

display=${ZQ_SCREENSHOT_DISPLAY:-:$((90 + RANDOM % 100))}
Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$out"

# shellcheck source=grid-typing.sh
source tools/grid-typing.sh

# The top-most window on the screen (no window manager runs, so the newest dialog is on top).
top_window() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    if xwininfo -id "$id" | grep -q "IsViewable" \
      && [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" -gt 60 ]; then
      echo "$id"
      return
    fi
  done
}

# Gives the keyboard to the top-most window: without a window manager nobody else does.
focus_top() {
  sleep 0.5
  xdotool windowfocus --sync "$(top_window)"
}

# Runs a key sequence in the main window, then gives the keyboard to the dialog it opened.
command() {
  local key
  xdotool windowfocus --sync "$main"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
  focus_top
}

# Closes what is open above the main window: a dialog that stays after its message.
close_dialogs() {
  local _
  for _ in 1 2 3; do
    [ "$(top_window)" = "$(printf '0x%x' "$main")" ] && return
    xdotool windowfocus --sync "$(top_window)"
    xdotool key Escape
    sleep 0.5
  done
}

# Saves the top-most window (a dialog) or the whole screen as a small PNG.
save() {
  local file="$out/$language-$1.png" what=${2:-focus}
  sleep 0.8
  if [ "$what" = screen ]; then
    import -window root "$work/shot.png"
  else
    import -window "$(top_window)" "$work/shot.png"
  fi
  pngquant --force --quality 60-90 --strip --output "$file" "$work/shot.png" 2>/dev/null \
    || cp "$work/shot.png" "$file"
}

shot_language() {
  language=$1
  local index=$2 dir="$work/$1"
  mkdir -p "$dir"
  cp "$builddir/bin/zq410" "$builddir/bin/English.Ini" "$builddir/bin/Chinese.Ini" "$dir/"
  printf '[SysInfo]\nLanguage=English|Chinese\nEnglish=English|Chinese\nDefaultLanguage=%s\nCom=Com1\nHelp=QM\nPicID=0\nVerifyAfterWrite=1\n' \
    "$index" >"$dir/SysInfo.Ini"
  "$builddir/bin/zq410-cli" new -o "$dir/sample.dat" >/dev/null
  local ch='"power": "High", "width": "Wide", "scanAdd": "No", "beatShift": "No", "busyLockout": "No"'
  cat >"$dir/customer.json" <<EOF
{"model": "ZQ-410(UHF)", "band": "450 - 470MHz",
 "channels": [
  {"number": 1, "rx": "460.01250", "tx": "460.01250", "decode": "88.5", "encode": "88.5", $ch},
  {"number": 2, "rx": "461.02500", "tx": "466.02500", "decode": "D023N", "encode": "D023N", $ch},
  {"number": 3, "rx": "462.57500", "tx": "462.56250", "decode": "D143N", "encode": "100.0", $ch},
  {"number": 4, "rx": "455.50000", "tx": "455.50000", "decode": "D754I", "encode": "D754I", $ch}],
 "settings": {"BatterySave": 1, "BeepTone": 1, "SquelchLevel": 7, "SideKey": 1, "TxTimeout": 6, "VoxEnabled": 0,
  "VoxInhibitOnReceive": 0, "VoxLevel": 4, "VoiceLanguage": 1, "ScanMode": 0, "VoicePrompt": 1,
  "HighVolInhibitTx": 1, "LowVolInhibitTx": 1, "Alarm": 0, "FmRadio": 1},
 "message": {"line1": "WELCOME", "line2": ""}}
EOF
  "$builddir/bin/zq410-cli" new --from-json "$dir/customer.json" -o "$dir/customer.dat" >/dev/null

  "$builddir/bin/zq410-radiosim" --image "$dir/radio.img" >"$dir/sim.out" 2>/dev/null &
  sim_pid=$!
  for _ in $(seq 50); do [ -s "$dir/sim.out" ] && break; sleep 0.1; done
  local device
  device=$(head -n 1 "$dir/sim.out")

  "$dir/zq410" --simulated-port "$device" "$dir/sample.dat" >/dev/null 2>&1 &
  app_pid=$!
  main=$(xdotool search --sync --onlyvisible --name "ZQ-410" | head -n 1)
  sleep 1
  xdotool windowfocus --sync "$main"
  # Into the channel table: the RX cell of channel 1.
  xdotool key Escape Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up Left Left Left Left Left Left Left Left Left
  channel 460.0125 460.0125 88.5 88.5
  channel 461.0250 466.0250 D023N D023N
  channel 462.5625 462.5625 D143N 100
  channel 455.5 455.5 D754i D754i
  channel 465 465 67 67
  xdotool key Up Up Up Up Up
  save main screen

  # New with unsaved changes: the save question over the main window.
  command ctrl+n
  save main-message screen
  xdotool key Escape
  sleep 0.3

  # Compare with File: a customer's file that differs from the channels typed in a frequency,
  # a channel, a setting and the message.
  command alt+f m
  xdotool type --delay 20 "$dir/customer.dat"
  xdotool key Return
  focus_top
  save compare
  xdotool key Escape
  sleep 0.3

  command F11
  save channel-edit
  # The decode tone box of the channel edit dialog: a double click opens the tone picker.
  local x y
  x=$(xwininfo -id "$(top_window)" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$(top_window)" | awk '/Absolute upper-left Y:/ {print $4}')
  xdotool mousemove $((x + 180)) $((y + 106)) click --repeat 2 --delay 80 1
  focus_top
  save tone-picker
  # The DCS-N radio button above the tables shows the normal DCS codes.
  x=$(xwininfo -id "$(top_window)" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$(top_window)" | awk '/Absolute upper-left Y:/ {print $4}')
  xdotool mousemove $((x + 230)) $((y + 35)) click 1
  save tone-picker-dcs
  xdotool key Escape
  focus_top
  xdotool key Escape

  command F10
  save batch-edit
  xdotool key Escape

  command alt+e s
  save function-setting
  xdotool key Escape

  command alt+s m
  save model-information
  xdotool key Escape

  command alt+s c
  save port
  xdotool key Escape

  command alt+s Up Return
  save language
  xdotool key Escape

  command alt+p w
  save write
  xdotool key Return
  sleep 6
  focus_top
  save write-done
  xdotool key Return
  sleep 4
  focus_top
  save verify-done
  xdotool key Return
  close_dialogs

  command ctrl+r
  save read
  xdotool key Return
  sleep 5
  focus_top
  save read-done
  xdotool key Return
  close_dialogs

  command ctrl+v
  sleep 1
  save preview
  xdotool key Escape

  # File > Import Channels with a published list: the preview of what each row becomes.
  printf '%s\r\n' "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode" \
    "0,GMRS01,462.562500,,,,,,FM" "1,GMRS02,462.587600,,,TSQL,,67.0,FM" "2,GMRS03,462.612500,,,Tone,88.5,,NFM" \
    "3,MURS1,151.820000,,,,,,NFM" "4,GMRS05,46x.5,,,,,,FM" "5,GMRS06,462.687500,+,5.000000,TSQL,,141.3,FM" \
    "40,GMRS41,462.712500,,,,,,FM" >"$dir/list.csv"
  command alt+f Down Down Down Down Return
  xdotool type --delay 20 "$dir/list.csv"
  xdotool key Return
  focus_top
  save import-preview
  xdotool key Escape

  stop "$app_pid"; app_pid=""
  stop "$sim_pid"; sim_pid=""
  shot_row
}

# Write to Several Radios over a row of five simulated radios, each with a label: a good one, one
# of the other model, one that falls silent, one that stores a byte wrongly, and a good one. A
# line on the simulator's standard input connects the next radio.
shot_row() {
  local dir="$work/$language" device label
  mkfifo "$dir/row.in"
  exec 3<>"$dir/row.in"
  "$builddir/bin/zq410-radiosim" --image "$dir/row.img" --then code=5918 --then silent-after=20 \
    --then corrupt-write=0x10:0x30 --then "" <"$dir/row.in" >"$dir/row.out" 2>/dev/null &
  sim_pid=$!
  for _ in $(seq 50); do [ -s "$dir/row.out" ] && break; sleep 0.1; done
  device=$(head -n 1 "$dir/row.out")
  "$dir/zq410" --simulated-port "$device" "$dir/customer.dat" >/dev/null 2>&1 &
  app_pid=$!
  main=$(xdotool search --sync --onlyvisible --name "ZQ-410" | head -n 1)
  sleep 1
  command alt+p s
  sleep 1
  xdotool key alt+e
  sleep 1
  for label in A-101 B-102 C-103 D-104 E-105; do
    case $label in
      # The radio before failed: it is skipped.
      C-103 | D-104 | E-105) xdotool key alt+k; sleep 0.5 ;;
    esac
    if [ "$label" != A-101 ]; then
      echo >&3
      sleep 0.5
    fi
    xdotool key alt+l
    xdotool type --delay 20 "$label"
    xdotool key Return
    sleep 7
  done
  save write-several
  xdotool key Escape
  stop "$app_pid"; app_pid=""
  stop "$sim_pid"; sim_pid=""
  exec 3>&-
}

shot_language English 0
shot_language Chinese 1
du -ch "$out"/*.png | tail -n 1
echo "Wrote the manual's pictures to $out"

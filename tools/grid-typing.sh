# Sourced by the screenshot scripts: types sample channels into the channel grid with xdotool.

# Types one channel into the current row, starting in its RX cell: RX, TX, decode tone, encode
# tone, then on to the RX cell of the next row. Typing into a cell starts editing it, and Enter
# writes the cell and moves down.
channel() {
  xdotool type --delay 30 "$1"; xdotool key Return Up Right
  xdotool type --delay 30 "$2"; xdotool key Return Up Right
  sleep 0.2; xdotool type --delay 30 "$3"; xdotool key Return Up Right
  sleep 0.2; xdotool type --delay 30 "$4"; xdotool key Return Left Left Left
  sleep 0.2
}

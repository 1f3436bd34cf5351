#!/usr/bin/env bash
# The window under a real X server with a window manager (openbox): the
# splash fades in and out in steps (its _NET_WM_WINDOW_OPACITY, read with
# xprop -spy), the window opens centred and where it was closed, start after
# start, and screenshots at 100 % and 200 % scale are kept.
#   window_e2e.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1
out=$2
mkdir -p "$out"
for tool in Xvfb xdotool xprop xwininfo import openbox; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
app=""
spy=""
xvfb=""
wm=""
trap 'kill $app $spy $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$bin"/syad.txt "$bin"/Dict.txt "$bin"/Abjad.txt "$bin"/syawahid.db "$work"/
export XDG_CONFIG_HOME=$work/config DARVELO_HOME=$work
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Darvelo"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Darvelo/darvelo.ini"

# Large enough for the window at 200 %.
Xvfb -displayfd 3 -noreset -screen 0 2048x1536x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 0.5

passed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; cat "$work"/*.log 2>/dev/null || true; exit 1; }

# The id of the first shown window titled exactly $1, waiting up to $2
# tenths of a second (default 300); empty when none comes.
wait_for_window() {
  local id=""
  for _ in $(seq "${2:-300}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

wait_for_exit() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null
}

# The absolute top-left corner of a window's client area: "X Y".
position_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    END {print x, y}'
}

# Closes the window as a user does (Alt+F4 through openbox) and waits for
# the program to end.
close_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key alt+F4
  wait_for_exit "$app" || fail "the window did not close on Alt+F4"
  app=""
}

# The first start builds the index cache and ends.
DARVELO_NO_FADE=1 "$bin"/darvelo >"$work/first.log" 2>&1 &
app=$!
box=$(wait_for_window "Selesai" 600)
[ -n "$box" ] || fail "no Selesai message on the first start"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key Return
wait_for_exit "$app" || fail "the first start did not end"
app=""

# A start with the fades: follow the splash's opacity from its creation.
"$bin"/darvelo >"$work/app.log" 2>&1 &
app=$!
splash=""
for _ in $(seq 1000); do
  for candidate in $(xdotool search --pid "$app" 2>/dev/null || true); do
    if xprop -id "$candidate" _NET_WM_WINDOW_OPACITY 2>/dev/null | grep -q '='; then
      splash=$candidate
    fi
  done
  [ -n "$splash" ] && break
  sleep 0.01
done
[ -n "$splash" ] || fail "no splash window with an opacity"
xprop -spy -id "$splash" _NET_WM_WINDOW_OPACITY >"$work/opacity.txt" 2>/dev/null &
spy=$!
win=$(wait_for_window "Darvelo v3.0")
[ -n "$win" ] || fail "the main window did not appear"
sleep 0.5
kill $spy 2>/dev/null || true
spy=""
# Opacity as 0..255, one value a line, in the order the server saw them.
levels=$(awk -F' = ' '/= / {printf "%d\n", $2 * 255 / 4294967295 + 0.5}' "$work/opacity.txt")
echo "opacity: $(echo $levels)"
fade_in=$(echo "$levels" | awk '{print} $1 == 255 {exit}')
fade_out=$(echo "$levels" | awk 'seen {print} $1 == 255 {seen = 1}' | grep -v '^255$' || true)
# The spy may start a few steps late; each step it sees rises, up to opaque.
echo "$fade_in" | awk 'NR > 1 && $1 <= last {bad = 1} {last = $1; n++}
  END {exit (bad || n < 5 || last != 255)}' ||
  fail "the splash did not fade in in steps: $(echo $fade_in)"
[ "$(echo $fade_out)" = "127 85 63 51 42 36 31 28 25 23 21 19 18 17" ] ||
  fail "the splash did not fade out in its 15 steps: $(echo $fade_out)"
pass "the splash fades in and out in steps"

# No stored position: the window opens centred on the screen.
read -r x y < <(position_of "$win")
eval "$(xdotool getwindowgeometry --shell "$win")"
screen_w=$(xwininfo -root | awk '/Width:/ {print $2}')
screen_h=$(xwininfo -root | awk '/Height:/ {print $2}')
dx=$((x + WIDTH / 2 - screen_w / 2))
dy=$((y + HEIGHT / 2 - screen_h / 2))
[ ${dx#-} -le 40 ] && [ ${dy#-} -le 40 ] ||
  fail "the window opened at $x,$y (${WIDTH}x$HEIGHT), not centred on ${screen_w}x$screen_h"
pass "the first window opens centred"

# Moved by the user, it opens where it was closed, start after start.
xdotool windowmove "$win" 300 200
sleep 0.5
read -r want_x want_y < <(position_of "$win")
for start in 1 2 3; do
  close_window "$win"
  DARVELO_NO_FADE=1 "$bin"/darvelo >"$work/app.log" 2>&1 &
  app=$!
  win=$(wait_for_window "Darvelo v3.0")
  [ -n "$win" ] || fail "no window on restart $start"
  sleep 0.5
  read -r x y < <(position_of "$win")
  [ "$x $y" = "$want_x $want_y" ] ||
    fail "restart $start opened the window at $x,$y, closed at $want_x,$want_y"
done
pass "the window opens where it was closed, three starts in a row"

# Screenshots of a lookup, at 100 % and at 200 %. The typed keys are those
# of the Arabic (101) layout: ",hg;jhf" types والكتاب.
screenshot() {
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.3
  xdotool key ctrl+l ctrl+a
  xdotool type --delay 30 ',hg;jhf'
  xdotool key Return
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 50))+$((X - 10))+$((Y - 40))" +repage \
    "$out/$1"
}
screenshot darvelo-window-100.png
close_window "$win"
QT_SCALE_FACTOR=2 DARVELO_NO_FADE=1 "$bin"/darvelo >"$work/app.log" 2>&1 &
app=$!
win=$(wait_for_window "Darvelo v3.0")
[ -n "$win" ] || fail "no window at 200 %"
sleep 0.5
screenshot darvelo-window-200.png
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -gt 1000 ] || fail "the window at 200 % is only $WIDTH pixels wide"
close_window "$win"
pass "screenshots at 100 % and 200 % kept in $out"
echo "$passed passed, 0 failed"

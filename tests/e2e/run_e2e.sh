#!/usr/bin/env bash
# The whole program under a real X server: start darvelo, type an Arabic
# query with xdotool, press Enter, read the verb pane through the real
# clipboard, and keep a screenshot of the window.
#   run_e2e.sh BIN_DIR OUT_DIR
set -euo pipefail
bin=$1
out=$2
mkdir -p "$out"
for tool in Xvfb xdotool xclip import; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
app=""
first=""
xvfb=""
twin_a=""
twin_b=""
trap 'kill $app $first $twin_a $twin_b $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$bin"/syad.txt "$bin"/Dict.txt "$bin"/Abjad.txt "$bin"/syawahid.db "$work"/
cp -r "$bin"/help "$work"/ 2>/dev/null || true
export XDG_CONFIG_HOME=$work/config DARVELO_HOME=$work DARVELO_NO_FADE=1
# No tip of the day: its window would take the keys typed below.
mkdir -p "$XDG_CONFIG_HOME/Darvelo"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Darvelo/darvelo.ini"
# A runtime folder of our own: the single instance of this run is not that
# of a dictionary the user (or another test) is running.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The id of the first window titled exactly $1, waiting up to 10 s; empty
# when none comes.
wait_for_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# Waits up to 5 s for process $1 to end; fails when it is still running.
wait_for_exit() {
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null
}

# The first start builds the index cache, says so and ends.
"$bin"/darvelo >"$work/first.log" 2>&1 &
first=$!
box=$(wait_for_window "Selesai")
[ -n "$box" ] || { echo "FAIL: no Selesai message on the first start"; cat "$work/first.log"; exit 1; }
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 5))
import -window root "$out/darvelo-first-start.png"
xdotool key Return
wait_for_exit $first || { echo "FAIL: the first start did not end"; exit 1; }
[ -f "$work/Inex.txt" ] || { echo "FAIL: no Inex.txt after the first start"; exit 1; }
echo "PASS: the first start built the index cache and ended"

"$bin"/darvelo >"$work/app.log" 2>&1 &
app=$!
win=$(wait_for_window "Darvelo v3.0")
[ -n "$win" ] || { echo "FAIL: main window did not appear"; cat "$work/app.log"; exit 1; }
# No window manager runs: point at the window and give it the input focus.
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 10)) 2>/dev/null || true
xdotool windowfocus "$win" 2>/dev/null || true
sleep 0.3

# The search box has the focus with the greeting selected; type over it.
# Latin keys type Arabic in the box: "wfhg;jhf" is the Arabic (101) layout's و ب ا ل ك ت ا ب.
xdotool key ctrl+a
xdotool type --delay 30 ',hg;jhf'
xdotool key Return
sleep 0.8
import -window root "$out/darvelo-walkitab.png"

# Copy the verb pane through the real clipboard: Tab into it, select all, copy.
xdotool key Tab ctrl+a ctrl+c
sleep 0.3
pane=$(xclip -o -selection clipboard 2>/dev/null || true)
echo "pane: $pane"
case "$pane" in
  *buku*) echo "PASS: والكتاب found buku" ;;
  *) echo "FAIL: the pane did not show the entry of كتاب"; exit 1 ;;
esac

# A Latin query, pasted through the clipboard (keys would type Arabic).
printf '%s' '*rumah*' | xclip -i -selection clipboard
xdotool key shift+Tab ctrl+a ctrl+v Return
sleep 0.8
import -window root "$out/darvelo-rumah.png"
xdotool key Tab ctrl+a ctrl+c
sleep 0.3
pane=$(xclip -o -selection clipboard 2>/dev/null || true)
case "$pane" in
  *rumah*) echo "PASS: *rumah* listed meanings with rumah" ;;
  *) echo "FAIL: *rumah* showed: $pane"; exit 1 ;;
esac
# A second start hands over to the running one and ends at once.
"$bin"/darvelo >"$work/second.log" 2>&1 &
second=$!
wait_for_exit $second || { echo "FAIL: the second start did not end"; exit 1; }
wait $second || { echo "FAIL: the second start failed"; exit 1; }
kill -0 $app || { echo "FAIL: the running instance ended"; exit 1; }
echo "PASS: a second start handed over and ended"

# Two starts at the same moment: one window, the other start hands over.
kill $app
wait_for_exit $app || { echo "FAIL: the running instance did not end"; exit 1; }
"$bin"/darvelo >"$work/twin_a.log" 2>&1 &
twin_a=$!
"$bin"/darvelo >"$work/twin_b.log" 2>&1 &
twin_b=$!
[ -n "$(wait_for_window "Darvelo v3.0")" ] || { echo "FAIL: no window from two starts"; exit 1; }
sleep 2
# Qt makes more than one X window of that title: count their processes.
windows=$(for w in $(xdotool search --name '^Darvelo v3.0$' 2>/dev/null); do
  xdotool getwindowpid "$w" 2>/dev/null || true
done | sort -u | wc -l)
running=0
for pid in $twin_a $twin_b; do kill -0 "$pid" 2>/dev/null && running=$((running + 1)); done
[ "$windows" -eq 1 ] && [ "$running" -eq 1 ] ||
  { echo "FAIL: two starts at once gave windows of $windows processes and $running running"; exit 1; }
echo "PASS: two starts at once made one window"
echo "5 passed, 0 failed"

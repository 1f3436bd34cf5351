#!/usr/bin/env bash
# The pop-up lookup under a real X server with real selections: a word put
# on the CLIPBOARD by another client is looked up and brings the minimised
# window back; in the double-click mode a PRIMARY selection of another
# client is looked up; the keyboard window types and looks up. Measures the
# program's idle CPU use and keeps screenshots.
#   popup_e2e.sh BIN_DIR OUT_DIR   (IDLE_SECONDS, default 10)
set -euo pipefail
bin=$1
out=$2
idle_seconds=${IDLE_SECONDS:-10}
mkdir -p "$out"
for tool in Xvfb xdotool xclip import xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
app=""
first=""
xvfb=""
wm=""
passed=0
trap 'kill $app $first $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$bin"/syad.txt "$bin"/Dict.txt "$bin"/Abjad.txt "$bin"/syawahid.db "$work"/
export XDG_CONFIG_HOME=$work/config DARVELO_HOME=$work DARVELO_NO_FADE=1
# A runtime folder of our own (the single instance of this run alone) and
# no tip of the day, whose window would take the keys and clicks below.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Darvelo"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Darvelo/darvelo.ini"

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Minimising needs a window manager; without one that check is skipped.
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi

pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; cat "$work/app.log" 2>/dev/null || true; exit 1; }

# The id of the first window titled exactly $1, waiting up to $2
# tenths of a second (default 100); empty when none comes.
wait_for_window() {
  local id=""
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# The text of the verb pane (the merged view holds everything), copied
# through the real clipboard; too long for the pop-up to look it up.
pane_text() {
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.2
  xdotool key ctrl+l Tab ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}

# The first start builds the index cache and ends.
"$bin"/darvelo >"$work/first.log" 2>&1 &
first=$!
# Building the index takes long on a busy machine.
box=$(wait_for_window "Selesai" 600)
[ -n "$box" ] || { cat "$work/first.log"; fail "no Selesai message on the first start"; }
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key Return
wait $first || true

# A text on the clipboard before the start is not looked up: the start
# empties the clipboard.
printf '%s' 'بيت' | xclip -i -selection clipboard
"$bin"/darvelo >"$work/app.log" 2>&1 &
app=$!
win=$(wait_for_window "Darvelo v3.0" 300)
[ -n "$win" ] || fail "main window did not appear"
sleep 1
[ -z "$(xclip -o -selection clipboard 2>/dev/null || true)" ] || fail "clipboard not emptied at start"
pass "the clipboard was emptied at start"

# Idle: nothing happens, the program should sleep.
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$idle_seconds"
after=$(ticks)
cpu=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$idle_seconds" \
  'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "idle CPU over ${idle_seconds} s: ${cpu}% of one core"
awk -v c="$cpu" 'BEGIN { exit !(c < 2.0) }' || fail "idle CPU ${cpu}% is too high"
pass "idle CPU ${cpu}%"

# Minimise, then copy an Arabic word in another client.
if [ -n "$wm" ]; then
  xdotool windowminimize --sync "$win" 2>/dev/null || xdotool windowminimize "$win"
  sleep 0.5
  xprop -id "$win" WM_STATE | grep -q Iconic || fail "the window did not minimise"
fi
printf '%s' 'كتاب' | xclip -i -selection clipboard
for _ in $(seq 50); do
  xprop -id "$win" WM_STATE | grep -q Normal && break
  sleep 0.1
done
sleep 0.5
import -window root "$out/popup-clipboard.png"
xprop -id "$win" WM_STATE | grep -q Normal || fail "the window did not come back"
if [ -n "$wm" ]; then
  [ "$(xdotool getactivewindow)" = "$win" ] || fail "the window is not the active one"
fi
pass "a copied word brought the window to the front"
case "$(pane_text)" in
  *buku*) pass "the copied word كتاب was looked up" ;;
  *) fail "the copied word was not looked up" ;;
esac

# A word copied from a Quran app, in the Uthmani script: alef wasla, the
# dagger alef and the Quranic sukun (ٱلْكِتَٰبِ). Another word first, so the
# panes change.
printf '%s' 'بيت' | xclip -i -selection clipboard
for _ in $(seq 30); do
  case "$(pane_text)" in *rumah*) break ;; esac
  sleep 0.1
done
printf '\xd9\xb1\xd9\x84\xdb\xa1\xd9\x83\xd9\x90\xd8\xaa\xd9\x8e\xd9\xb0\xd8\xa8\xd9\x90' |
  xclip -i -selection clipboard
for _ in $(seq 30); do
  case "$(pane_text)" in *buku*) break ;; esac
  sleep 0.1
done
sleep 0.3
case "$(pane_text)" in
  *buku*) pass "a copied Uthmani word was looked up" ;;
  *) fail "the copied Uthmani word was not looked up" ;;
esac

# Double-click mode: Tools, "&Aktifkan Double Klik ...". Then another
# client takes the PRIMARY selection, as a double click in it would.
clip_before=$(xclip -o -selection clipboard 2>/dev/null || true)
xdotool key alt+t
sleep 0.3
xdotool key a
sleep 0.3
printf '%s' 'بيوت' | xclip -i -selection primary
sleep 1
case "$(xclip -o -selection clipboard 2>/dev/null || true)" in
  "$clip_before") ;;
  *) fail "the double-click mode changed the clipboard" ;;
esac
case "$(pane_text)" in
  *rumah*) pass "the PRIMARY selection بيوت was looked up" ;;
  *) fail "the PRIMARY selection was not looked up" ;;
esac

# The keyboard: no on-screen keyboard program here, so our own window.
xdotool key alt+t
sleep 0.3
xdotool key v
kb=$(wait_for_window "Virtual Keyboard")
[ -n "$kb" ] || fail "the keyboard window did not open"
sleep 0.5
# The client area's absolute corner (a window manager's frame is around it).
X=$(xwininfo -id "$kb" | awk '/Absolute upper-left X/ {print $4}')
Y=$(xwininfo -id "$kb" | awk '/Absolute upper-left Y/ {print $4}')
# Key centres from the layout's twips (15 twips a pixel), second row: ك ت ا ب.
for key in 6540:1590 4725:1590 4110:1590 2880:1590; do
  xdotool mousemove $((X + ${key%:*} / 15 + 19)) $((Y + ${key#*:} / 15 + 15)) click 1
  sleep 0.1
done
sleep 0.3
import -window root "$out/popup-keyboard.png"
# Shift shows the four other characters and its notice.
xdotool mousemove $((X + 120 / 15 + 20)) $((Y + 2100 / 15 + 15)) click 1
sleep 0.3
import -window root "$out/popup-keyboard-shift.png"
xdotool click 1
xdotool key Return
sleep 0.8
case "$(pane_text)" in
  *buku*) pass "the keyboard typed كتاب and looked it up" ;;
  *) fail "the keyboard's Enter did not look up" ;;
esac
echo "$passed passed, 0 failed"

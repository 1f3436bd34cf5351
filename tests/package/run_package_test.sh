#!/usr/bin/env bash
# The Debian package on a real system: lintian, install it with apt-get,
# validate the installed menu entry and AppStream file, look a word up and
# open the window from the menu entry's Exec line as an ordinary user (under
# Xvfb), then remove the package and check that nothing of it stays.
# Runs as root (apt-get, useradd); the user is made here and removed again.
#   run_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
app_id=id.darvelo.Darvelo
user=darvelo-pkgtest
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt or dpkg run to end instead of failing at once.
apt_get() { apt-get -o DPkg::Lock::Timeout=300 "$@"; }

fail() { echo "FAIL: $*"; exit 1; }
step() { echo "== [${SECONDS}s] $*"; }

[ "$(id -u)" = 0 ] || fail "run as root (apt-get install, useradd)"
shopt -s nullglob
debs=("$build"/darvelo_*.deb)
[ ${#debs[@]} = 1 ] || fail "expected one darvelo_*.deb in $build, found ${#debs[@]}"
if dpkg-query -W -f='${Status}' darvelo 2>/dev/null | grep -q "ok installed"; then
  fail "darvelo is already installed here; this test would remove it"
fi

# Tools of this test only.
missing=""
for p in lintian desktop-file-utils appstream xvfb xauth xdotool x11-utils; do
  dpkg-query -W -f='${Status}' $p 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  step "installing$missing"
  apt_get install -y -qq --no-install-recommends $missing >/dev/null
fi

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  if dpkg-query -W -f='${Status}' darvelo 2>/dev/null | grep -q "ok installed"; then
    apt_get purge -y -qq darvelo >/dev/null 2>&1 || true
  fi
  id "$user" >/dev/null 2>&1 && userdel -r "$user" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
install -m 644 "${debs[0]}" "$work/"
deb=$work/$(basename "${debs[0]}")
useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)

# Runs a command as the user with a clean environment: nothing of root's
# DARVELO_HOME or XDG folders leaks in.
as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 "$@"
}

step "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
step "lintian"
as_user lintian -I --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^E:' "$work/lintian.txt" || fail "lintian reports errors"

step "apt-get install"
apt_get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get install"; }
dpkg -L darvelo | sort >"$work/files"
for f in /usr/bin/darvelo /usr/bin/darvelo-lookup \
  /usr/share/darvelo/syad.txt /usr/share/darvelo/Dict.txt /usr/share/darvelo/Abjad.txt \
  /usr/share/darvelo/syawahid.db \
  /usr/share/darvelo/help/index.html \
  /usr/share/applications/$app_id.desktop /usr/share/metainfo/$app_id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/darvelo.svg \
  /usr/share/icons/hicolor/16x16/apps/darvelo.png /usr/share/icons/hicolor/256x256/apps/darvelo.png \
  /usr/share/man/man1/darvelo.1.gz /usr/share/man/man1/darvelo-lookup.1.gz \
  /usr/share/doc/darvelo/copyright; do
  grep -qx "$f" "$work/files" && [ -e "$f" ] || fail "$f is not installed"
done
echo "PASS: installed $(grep -c . "$work/files") paths"

step "validators"
desktop="/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" | tee "$work/desktop.txt"
! grep -qE 'error:|warning:' "$work/desktop.txt" || fail "desktop-file-validate"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
echo "PASS: desktop-file-validate and appstreamcli validate"

step "darvelo-lookup كتاب as $user"
as_user darvelo-lookup كتاب >"$work/lookup.out" 2>"$work/lookup.err" ||
  { cat "$work/lookup.err"; fail "darvelo-lookup ended with an error"; }
cat "$work/lookup.err"
head -3 "$work/lookup.out"
grep -q buku "$work/lookup.out" || fail "كتاب did not give buku"
data="$home/.local/share/Darvelo"
[ -f "$data/Inex.txt" ] && [ -f "$data/Index.txt" ] || fail "no index cache in $data"
[ "$(stat -c %U "$data/Inex.txt")" = "$user" ] || fail "$data/Inex.txt is not the user's"
as_user darvelo-lookup qqqzzz >/dev/null
[ -f "$data/kosakata belum terdata.txt" ] || fail "no not-found log in $data"
# The installed folder holds what the package put there and nothing more.
find /usr/share/darvelo -type f | sort | cmp -s - <(grep '^/usr/share/darvelo/.*\.' "$work/files") ||
  fail "/usr/share/darvelo changed"
echo "PASS: the lookup answered and wrote only to $data"

step "the menu entry's Exec line under Xvfb"
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed -E 's/ +%[fFuUdDnNickvm]//g')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
# Waits for the main window, checks its WM_CLASS against StartupWMClass,
# keeps a screenshot when ImageMagick is there, and ends the program.
cat >"$work/window.sh" <<'INNER'
set -u
exec_line=$1 wm_class=$2 out=$3
DARVELO_NO_FADE=1 $exec_line >"$out/darvelo.log" 2>&1 &
app=$!
win=""
for _ in $(seq 150); do
  win=$(xdotool search --onlyvisible --name '^Darvelo v3.0$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  kill -0 $app 2>/dev/null || break
  sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no main window"; cat "$out/darvelo.log"; kill $app 2>/dev/null; exit 1; }
class=$(xprop -id "$win" WM_CLASS)
echo "window $win: $class"
command -v import >/dev/null && sleep 0.5 && import -window root "$out/installed-window.png" || true
kill $app
wait $app 2>/dev/null || true
case "$class" in
  *\"$wm_class\"*) exit 0 ;;
  *) echo "FAIL: WM_CLASS does not name StartupWMClass=$wm_class"; exit 1 ;;
esac
INNER
chmod 644 "$work/window.sh"
chown "$user" "$work"
as_user xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
  bash "$work/window.sh" "$exec_line" "$wm_class" "$work" || fail "the window did not open"
[ -f "$work/installed-window.png" ] && cp "$work/installed-window.png" "$build/" || true
echo "PASS: '$exec_line' opened the dictionary window"

step "apt-get purge"
apt_get purge -y -qq darvelo >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get purge"; }
! dpkg-query -W -f='${Status}' darvelo 2>/dev/null | grep -q "ok installed" || fail "still installed"
while read -r f; do
  [ -d "$f" ] || [ ! -e "$f" ] || fail "$f is left after removal"
done <"$work/files"
[ ! -e /usr/share/darvelo ] || fail "/usr/share/darvelo is left after removal"
echo "PASS: removed cleanly"
step "done"

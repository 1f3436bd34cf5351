#!/usr/bin/env bash
# An installed tree without a package: cmake --install into a scratch
# prefix, then darvelo-lookup from its bin/ reads the side files of
# share/darvelo and writes only to $XDG_DATA_HOME/Darvelo; $DARVELO_HOME
# still names one folder for both.
#   installed_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
lookup=$work/prefix/bin/darvelo-lookup
[ -x "$lookup" ] || fail "no bin/darvelo-lookup"
find "$work/prefix/share/darvelo" | sort >"$work/before"
run() { env -i HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }

run "$lookup" كتاب >"$work/out" 2>"$work/err" || { cat "$work/err"; fail "lookup failed"; }
grep -q buku "$work/out" || fail "كتاب did not give buku: $(cat "$work/out")"
grep -q "built the index cache in $work/data/Darvelo" "$work/err" || fail "$(cat "$work/err")"
run "$lookup" qqqzzz >/dev/null
for f in Inex.txt Index.txt "kosakata belum terdata.txt"; do
  [ -f "$work/data/Darvelo/$f" ] || fail "no $f in the user's data folder"
done
find "$work/prefix/share/darvelo" | sort | cmp -s - "$work/before" || fail "share/darvelo changed"
[ ! -e "$work/home/.local/share/Darvelo" ] || fail "wrote beside \$XDG_DATA_HOME"
echo "PASS: the installed lookup reads share/darvelo and writes \$XDG_DATA_HOME/Darvelo"

mkdir "$work/own"
cp "$work/prefix/share/darvelo/"*.txt "$work/own/"
run env DARVELO_HOME="$work/own" "$lookup" كتاب >/dev/null 2>&1 || fail "DARVELO_HOME lookup"
[ -f "$work/own/Inex.txt" ] || fail "DARVELO_HOME did not take the index cache"
echo "PASS: \$DARVELO_HOME is one folder for both"

#!/usr/bin/env bash
# Whole-process speed of darvelo-lookup and of the window's start, paired in
# one run against the dictionaries a user would pick instead (sdcv with a
# StarDict dictionary, dict with a local dictd), all on our own lexicon.
#
#   bench/peers.sh [BUILD_DIR] [RUNS]
#
# Needs the built darvelo-lookup, darvelo_peer_export and
# darvelo_make_synthetic (and darvelo for the window); installs the peers'
# Debian packages when they are missing. Prints hyperfine's tables (wall
# time, with user and system CPU), then CPU time, page faults and peak
# memory per process. On a loaded machine trust the CPU, fault and memory
# figures and the ratios of paired runs more than absolute wall times.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
bin=$build/bin
bench_bin=$build/bench-bin  # the benchmark tools
word=كتاب

packages="sdcv dictfmt dictd dict stardict-tools hyperfine"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  sudo=$([ "$(id -u)" = 0 ] || echo sudo)
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

work=$(mktemp -d /tmp/darvelo-peers-XXXXXX)
chmod 755 "$work"  # dictd reads its files as its own user
cleanup() {
  if [ -f "$work/dictd.pid" ]; then
    kill "$(cat "$work/dictd.pid")" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME=$work/config DARVELO_HOME=
text=$build/resources/dictionary_text.bin

# Our program folders: the embedded lexicon, and the synthetic dictionary of
# the real size (87,180 rows); each with its index cache built.
mkdir -p "$work/home" "$work/home-large"
for d in home home-large; do
  cp "$bin/syad.txt" "$bin/Dict.txt" "$bin/Abjad.txt" "$bin/syawahid.db" "$work/$d/"
done
"$bench_bin/darvelo_make_synthetic" "$work/synthetic.txt"
"$bin/darvelo-lookup" --home "$work/home" --stats >/dev/null 2>&1
"$bin/darvelo-lookup" --home "$work/home-large" --dictionary "$work/synthetic.txt" \
  --stats >/dev/null 2>&1

# The peers' dictionaries, converted from the same lexicon by our exporter.
"$bench_bin/darvelo_peer_export" tab "$text" "$work/lexicon.tab"
"$bench_bin/darvelo_peer_export" jargon "$text" "$work/lexicon.jargon"
mkdir -p "$work/stardict/lexicon"
(cd "$work" && /usr/lib/stardict-tools/tabfile lexicon.tab >/dev/null 2>&1)
mv "$work"/lexicon.ifo "$work"/lexicon.idx "$work"/lexicon.dict* "$work/stardict/lexicon/"
(cd "$work" && dictfmt --utf8 -j -s lexicon lexicon <lexicon.jargon >/dev/null 2>&1)
chmod 644 "$work"/lexicon.*
port=$((26000 + $$ % 1000))
cat >"$work/dictd.conf" <<EOF
global {
  listen_to 127.0.0.1
  port $port
  pid_file $work/dictd.pid
}
database lexicon {
  data $work/lexicon.dict
  index $work/lexicon.index
}
EOF
dictd -c "$work/dictd.conf" --locale C.UTF-8
for _ in 1 2 3 4 5 6 7 8 9 10; do
  dict -h 127.0.0.1 -p "$port" -d lexicon "$word" >/dev/null 2>&1 && break
  sleep 0.2
done

ours="$bin/darvelo-lookup --home $work/home $word"
sdcv_cmd="sdcv -n -e --data-dir $work/stardict $word"
dict_cmd="dict -h 127.0.0.1 -p $port -d lexicon $word"
sdcv -n -e --data-dir "$work/stardict" "$word" >/dev/null 2>&1  # writes its index cache

echo "== One lookup of $word: the answers"
for c in "$ours" "$sdcv_cmd" "$dict_cmd"; do
  echo "-- $c"
  $c 2>&1 | head -6
done

echo
echo "== One lookup of $word: whole process, $runs runs each"
hyperfine -N --warmup 3 --runs "$runs" "$ours" "$sdcv_cmd" "$dict_cmd"

# CPU time and page faults of one process (perf stat's mean over the runs;
# /usr/bin/time's 10 ms steps when perf is missing) and its peak memory
# (median of the runs).
measure() {
  local label=$1
  shift
  local samples=$work/samples cpu faults peak
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%U %S %R %M" "$@" 2>&1 >/dev/null | tail -1
  done >"$samples"
  if perf stat -x, -e task-clock,page-faults -r "$runs" -o "$work/perf" "$@" >/dev/null 2>&1; then
    cpu=$(awk -F, '$3 ~ /task-clock/ { printf "%.1f", $1 }' "$work/perf")
    faults=$(awk -F, '$3 ~ /page-faults/ { print $1 }' "$work/perf")
  else
    cpu=$(awk '{ print ($1 + $2) * 1000 }' "$samples" | sort -n | sed -n "$(((runs + 1) / 2))p")
    faults=$(cut -d' ' -f3 "$samples" | sort -n | sed -n "$(((runs + 1) / 2))p")
  fi
  peak=$(cut -d' ' -f4 "$samples" | sort -n | sed -n "$(((runs + 1) / 2))p")
  printf "%-40s cpu %7s ms  faults %6s  peak %6s KiB\n" "$label" "$cpu" "$faults" "$peak"
}
echo
echo "== Per process: CPU time and minor faults (mean), peak memory (median)"
measure "darvelo-lookup $word" $ours
measure "sdcv -n -e $word" $sdcv_cmd
measure "dict $word (client only)" $dict_cmd
measure "darvelo-lookup --stats, 87,180 rows" "$bin/darvelo-lookup" --home "$work/home-large" \
  --dictionary "$work/synthetic.txt" --stats

if [ -x "$bin/darvelo" ]; then
  echo
  echo "== Window start to shown (offscreen, no fades), $runs runs each"
  export QT_QPA_PLATFORM=offscreen DARVELO_NO_FADE=1 DARVELO_EXIT_AFTER_SHOW=1
  DARVELO_HOME=$work/home "$bin/darvelo" >/dev/null 2>&1 || true
  DARVELO_HOME=$work/home-large DARVELO_DICTIONARY=$work/synthetic.txt "$bin/darvelo" \
    >/dev/null 2>&1 || true
  hyperfine -N --warmup 2 --runs "$runs" \
    -n "window, embedded lexicon" "env DARVELO_HOME=$work/home $bin/darvelo" \
    -n "window, 87,180 rows" \
    "env DARVELO_HOME=$work/home-large DARVELO_DICTIONARY=$work/synthetic.txt $bin/darvelo"
  measure "window, embedded lexicon" env DARVELO_HOME="$work/home" "$bin/darvelo"
  measure "window, 87,180 rows" env DARVELO_HOME="$work/home-large" \
    DARVELO_DICTIONARY="$work/synthetic.txt" "$bin/darvelo"
fi

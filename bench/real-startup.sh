#!/usr/bin/env bash
# What the real program's start costs, measured on a virtual X display (Xvfb): the CPU time
# of all its threads from exec to the introduction's box, its peak resident memory, and the
# CPU it takes over 10 idle seconds after the introduction, at the house street. Nothing is
# answered. Several builds are measured side by side, runs interleaved, so they share the
# machine's load; CPU time, not wall time, is the figure that counts on a busy machine.
#
#   bench/real-startup.sh [-n RUNS] [-i IDLE_SECONDS] [-s] [PROGRAM...]
#
# PROGRAM defaults to build/app/rozuruda. Give the program of another build (a checkout of an
# older commit, built the same way) to compare before and after. Without -s there is no sound
# server, as on a machine without an audio device: the music is not heard. With -s a
# PulseAudio server plays it into a null sink, as on a desktop; the idle figures then include
# the music being played. Installs Xvfb (and PulseAudio for -s) through the project's setup
# script and builds the watcher when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
idle=10
sound=0
while getopts "n:i:s" opt; do
  case "$opt" in
    n) runs="$OPTARG" ;;
    i) idle="$OPTARG" ;;
    s) sound=1 ;;
    *) echo "usage: $0 [-n RUNS] [-i IDLE_SECONDS] [-s] [PROGRAM...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
programs=("$@")
[ ${#programs[@]} -eq 0 ] && programs=(build/app/rozuruda)

if [ "$sound" = 1 ]; then scripts/setup.sh xvfb pulseaudio; else scripts/setup.sh xvfb; fi
watcher=build/bench/rozu_real_startup
if [ ! -x "$watcher" ] || [ ! -x build/app/rozuruda ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j 4 --target rozu_real_startup rozuruda
fi
for p in "${programs[@]}"; do
  [ -x "$p" ] || { echo "no program at $p" >&2; exit 2; }
done

# A display of its own, numbered by the server; gone when this script ends. It must not
# reset between runs, when its last client leaves, or the next run finds no display.
work="$(mktemp -d)"
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
servers+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# The runtime folder is the run's own: the player's sound server, if any, is not found.
export XDG_RUNTIME_DIR="$work" HOME="$work"
if [ "$sound" = 1 ]; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-null-sink \
    --load=module-native-protocol-unix >"$work/pulse.log" 2>&1 &
  servers+=($!)
  for _ in $(seq 100); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done
  [ -S "$work/pulse/native" ] || { echo "PulseAudio did not start" >&2; cat "$work/pulse.log" >&2; exit 1; }
fi

for run in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    line="$("$watcher" --idle "$idle" "${programs[$i]}")"
    echo "$i $line" >>"$work/figures"
    echo "run $run  ${programs[$i]}: $line"
  done
done

# Median of each figure per program, side by side.
echo
awk -v n="${#programs[@]}" -v names="${programs[*]}" '
  {
    p = $1
    for (f = 2; f <= NF; ++f) {
      split($f, kv, "=")
      key[f] = kv[1]
      v[p, f, ++count[p, f]] = kv[2]
    }
    nf = NF
  }
  function median(p, f,    m, i, j, t, a) {
    m = count[p, f]
    for (i = 1; i <= m; ++i) a[i] = v[p, f, i] + 0
    for (i = 2; i <= m; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    split(names, name, " ")
    printf "%-24s", "median of " count[0, 2] " runs"
    for (p = 0; p < n; ++p) printf "  %28s", substr(name[p + 1], length(name[p + 1]) > 28 ? length(name[p + 1]) - 27 : 1)
    printf "\n"
    for (f = 2; f <= nf; ++f) {
      printf "%-24s", key[f]
      for (p = 0; p < n; ++p) printf "  %28s", median(p, f)
      printf "\n"
    }
  }' "$work/figures"

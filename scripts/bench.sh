#!/usr/bin/env bash
# Builds the benchmarks, runs the four measurements and writes the report
# (docs/performance.md unless told otherwise):
#   1. start-up of the desktop program to its presentation page with the
#      event loop idle, against a one-window Qt Widgets program, offscreen
#      and under Xvfb when xvfb-run is installed;
#   2. peak resident memory of the same runs;
#   3. opening the largest project the store can hold on the real screens;
#   4. pondo-calc over that project on one processor, in the report and csv
#      formats, against its floor (the file read and every variant
#      calculated, nothing written: bench/calc_floor);
#   5. the weight calculation against the same steps in plain double;
#   6. the old results log kept at "Nouveau", a log of 2 GiB against one of
#      4 KiB (peak memory);
#   8. the card table at 49 criteria: a move (drop, key, white card, Z) to
#      the table repainted with the weights recomputed, 95th percentile.
# Figures are only reported against their goals: a missed goal is written in
# the report, it does not make the script fail. The script fails when
# something does not build or does not run.
#
#   scripts/bench.sh [--short] [--no-build] [--build-dir DIR] [--report FILE]
#
#   --short       few repetitions (the ctest bench_short); the report goes to
#                 DIR/bench/performance-short.md unless --report is given
#   --no-build    use the binaries already in DIR
#   --build-dir   the build directory (default: build-bench, Release)
#   --report      where to write the report
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
short=0
do_build=1
report=""
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=1 ;;
    --no-build) do_build=0 ;;
    --build-dir) build=$(cd "$2" 2>/dev/null && pwd || echo "$2"); shift ;;
    --report) report="$2"; shift ;;
    *) echo "bench.sh : option inconnue : $1" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$report" ]; then
  if [ "$short" = 1 ]; then report="$build/bench/performance-short.md"; else report="$root/docs/performance.md"; fi
fi

if [ "$short" = 1 ]; then
  startup_runs=5; startup_warmup=1
  open_args=(--benchmark_min_time=0.05 --benchmark_repetitions=1)
  calc_runs=1; calc_warmup=0
  weights_args=(--benchmark_min_time=0.05)
else
  startup_runs=40; startup_warmup=3
  open_args=(--benchmark_min_time=0.5 --benchmark_repetitions=7 --benchmark_report_aggregates_only=true)
  calc_runs=7; calc_warmup=1
  weights_args=(--benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
fi

# --- build -----------------------------------------------------------------
targets=(proc_bench make_largest_project pondo-calc calc_floor weights_bench log_keep_probe
         startup_probe_minimal startup_probe_label startup_probe_kardo open_bench cardtable_bench)
if [ "$do_build" = 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  if grep -q '^KARDO_BUILD_UI:BOOL=OFF' "$build/CMakeCache.txt"; then
    targets=(proc_bench make_largest_project pondo-calc calc_floor weights_bench log_keep_probe)
  fi
  cmake --build "$build" --parallel 2 --target "${targets[@]}" >/dev/null
fi
bin="$build/bench"
calc="$build/src/tools/pondo-calc"
for f in "$bin/proc_bench" "$bin/make_largest_project" "$calc" "$bin/calc_floor" "$bin/weights_bench" \
         "$bin/log_keep_probe"; do
  [ -x "$f" ] || { echo "bench.sh : $f manque (construire avec les benchmarks)" >&2; exit 1; }
done
ui=1
for p in startup_probe_minimal startup_probe_label startup_probe_kardo open_bench cardtable_bench; do
  [ -x "$bin/$p" ] || ui=0
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Reads "key=value" lines into the associative array named $1.
load() {
  local -n into=$1
  local k v
  while IFS='=' read -r k v; do
    [ -n "$k" ] && into[$k]=$v
  done < "$2"
}
# awk arithmetic on decimal figures (the C locale's point).
calc_fig() { LC_ALL=C awk "BEGIN { printf \"$1\", $2 }"; }
# From Google Benchmark's JSON output ($1), the real time of the run named
# $2: its "median" aggregate when there were repetitions, else the run itself.
gb_time() {
  LC_ALL=C awk -v want="$2" '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /^ *\{/ { run = ""; type = ""; agg = "" }
    /"run_name":/ { run = value($0) }
    /"run_type":/ { type = value($0) }
    /"aggregate_name":/ { agg = value($0) }
    /"real_time":/ {
      if (run == want && type == "aggregate" && agg == "median") median = value($0)
      if (run == want && type == "iteration" && single == "") single = value($0)
    }
    END { t = median != "" ? median : single; if (t == "") exit 1; print t }' "$1"
}
# The error messages of the runs of $1 that failed, if any.
gb_errors() { grep -E '"error_message":' "$1" | sed 's/^ *"error_message": *//' || true; }
verdict() { # value goal: "met" when value <= goal
  if LC_ALL=C awk "BEGIN { exit !($1 <= $2) }"; then echo "met"; else echo "**missed**"; fi
}

# --- 1 and 2: start-up and memory ------------------------------------------
declare -A off=() xvfb=()
xvfb_state="not run: xvfb-run is not installed"
if [ "$ui" = 1 ]; then
  probes=("$bin/startup_probe_minimal" "$bin/startup_probe_label" "$bin/startup_probe_kardo")
  # The probes run in an empty working directory, as the program would in a
  # fresh folder.
  mkdir -p "$work/cwd"
  (cd "$work/cwd" && "$bin/proc_bench" startup --runs "$startup_runs" --warmup "$startup_warmup" \
      --platform offscreen "${probes[@]}") > "$work/startup-offscreen.txt"
  load off "$work/startup-offscreen.txt"
  if command -v xvfb-run >/dev/null 2>&1; then
    if (cd "$work/cwd" && xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
          "$bin/proc_bench" startup --runs "$startup_runs" --warmup "$startup_warmup" \
          --platform xcb "${probes[@]}") > "$work/startup-xvfb.txt" 2> "$work/startup-xvfb.err"; then
      load xvfb "$work/startup-xvfb.txt"
      xvfb_state="run"
    else
      cat "$work/startup-xvfb.err" >&2
      echo "bench.sh : les sondes n'ont pas tourné sous Xvfb" >&2
      exit 1
    fi
  fi
fi

# --- 3: opening the largest project ----------------------------------------
"$bin/make_largest_project" "$work/grand.pdo"
project_bytes=$(stat -c %s "$work/grand.pdo")
declare -A open=()
if [ "$ui" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$bin/open_bench" "${open_args[@]}" --benchmark_format=json \
      > "$work/open.json" 2> "$work/open.err" || { cat "$work/open.err" >&2; exit 1; }
  errors=$(gb_errors "$work/open.json")
  if [ -n "$errors" ]; then
    echo "bench.sh : open_bench : $errors" >&2
    exit 1
  fi
  for b in BM_OpenContinue BM_OpenUntilIdle BM_ReadProjectFile BM_ScanFileIntegers; do
    open[$b]=$(calc_fig "%.2f" "$(gb_time "$work/open.json" "$b/real_time")")
  done
  read_ratio=$(calc_fig "%.2f" "$(gb_time "$work/open.json" BM_ReadProjectFile/real_time) / $(gb_time "$work/open.json" BM_ScanFileIntegers/real_time)")
fi

# --- 8: the card table at 49 criteria --------------------------------------
declare -A cards=()
if [ "$ui" = 1 ]; then
  card_runs=$([ "$short" = 1 ] && echo 40 || echo 400)
  (cd "$work" && QT_QPA_PLATFORM=offscreen "$bin/cardtable_bench" "$card_runs") > "$work/cards.txt" \
      2> "$work/cards.err" || { cat "$work/cards.err" >&2; exit 1; }
  while read -r kind _ p50 _ p95 _ max; do
    cards[$kind.p50]=$p50
    cards[$kind.p95]=$p95
    cards[$kind.max]=$max
  done < "$work/cards.txt"
fi

# --- 4: pondo-calc over the largest project on one processor ---------------
# Every variant must come out: 10 000 blocks.
blocks=$("$calc" "$work/grand.pdo" --z 5 --decimals 2 | grep -c '^    Acteur : ' || true)
if [ "$blocks" != 10000 ]; then
  echo "bench.sh : pondo-calc a écrit $blocks blocs au lieu de 10000" >&2
  exit 1
fi
# One processor: the first this process may run on (0 on most machines).
cpu=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
cpu=${cpu:-0}
declare -A calcr=() calccsv=() floor=()
"$bin/proc_bench" command --runs "$calc_runs" --warmup "$calc_warmup" --cpu "$cpu" -- \
    "$calc" "$work/grand.pdo" --z 5 --decimals 2 > "$work/calc.txt"
load calcr "$work/calc.txt"
"$bin/proc_bench" command --runs "$calc_runs" --warmup "$calc_warmup" --cpu "$cpu" -- \
    "$calc" "$work/grand.pdo" --z 5 --decimals 2 --format csv > "$work/calc-csv.txt"
load calccsv "$work/calc-csv.txt"
# The floor: the same reading and calculations, nothing written.
"$bin/proc_bench" command --runs "$calc_runs" --warmup "$calc_warmup" --cpu "$cpu" -- \
    "$bin/calc_floor" "$work/grand.pdo" 5 2 > "$work/floor.txt"
load floor "$work/floor.txt"
# Ratios on the lowest processor time of the runs: the figure that other
# work on the machine disturbs least.
report_ratio=$(calc_fig "%.2f" "${calcr[cpu_min_ms]} / ${floor[cpu_min_ms]}")
csv_ratio=$(calc_fig "%.2f" "${calccsv[cpu_min_ms]} / ${floor[cpu_min_ms]}")

# The weight calculation alone (informative).
"$bin/weights_bench" "${weights_args[@]}" --benchmark_format=json > "$work/weights.json" 2>/dev/null
weights_us=$(calc_fig "%.1f" "$(gb_time "$work/weights.json" BM_ComputeWeights49Classes) / 1000")
plain_us=$(calc_fig "%.1f" "$(gb_time "$work/weights.json" BM_PlainDoubleWeights49Classes) / 1000")
errors=$(gb_errors "$work/weights.json")
if [ -n "$errors" ]; then
  echo "bench.sh : weights_bench : $errors" >&2
  exit 1
fi
weights_ratio=$(calc_fig "%.2f" "$(gb_time "$work/weights.json" BM_ComputeWeights49Classes) / $(gb_time "$work/weights.json" BM_PlainDoubleWeights49Classes)")

# --- 6: the old results log kept at "Nouveau" --------------------------------
# A sparse log of 2 GiB (its block at the very end, so that it is read
# whole) against one of 4 KiB: the log is read through a small buffer.
declare -A keepsmall=() keepbig=()
mkdir -p "$work/logs"
big_log=$((2 * 1024 * 1024 * 1024 + 4096))
"$bin/proc_bench" command --runs "$calc_runs" --warmup "$calc_warmup" -- \
    "$bin/log_keep_probe" "$work/logs" 4096 > "$work/keep-small.txt"
load keepsmall "$work/keep-small.txt"
"$bin/proc_bench" command --runs "$calc_runs" --warmup "$calc_warmup" -- \
    "$bin/log_keep_probe" "$work/logs" "$big_log" > "$work/keep-big.txt"
load keepbig "$work/keep-big.txt"
keep_ratio=$(calc_fig "%.2f" "${keepbig[maxrss_kb]} / ${keepsmall[maxrss_kb]}")

# --- the machine -----------------------------------------------------------
cpu_model=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' || echo "?")
cpu_count=$(grep -c '^processor' /proc/cpuinfo || echo "?")
mem_kb=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
mem_gib=$(calc_fig "%.1f" "$mem_kb / 1048576")
os_name=$( (. /etc/os-release 2>/dev/null && echo "$PRETTY_NAME") || uname -s)
kernel=$(uname -r)
qt_version=$(qtpaths6 --qt-version 2>/dev/null || qmake6 -query QT_VERSION 2>/dev/null || echo "?")
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
cxx_version=$("${cxx:-c++}" --version 2>/dev/null | head -1)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
benchmark_version=$(dpkg-query -W -f '${Version}' libbenchmark-dev 2>/dev/null || echo "?")
load_avg=$(cut -d' ' -f1-3 /proc/loadavg)
when=$(date -u '+%Y-%m-%d %H:%M UTC')
mode=$([ "$short" = 1 ] && echo "short mode: few repetitions, rough figures" || echo "full mode")

# --- the report ------------------------------------------------------------
mkdir -p "$(dirname "$report")"
{
  echo "# Performance"
  echo
  echo "Written by \`scripts/bench.sh\` on $when ($mode). Re-run it to"
  echo "refresh every figure; the sources of the measurements are in \`bench/\`."
  echo
  echo "## Machine"
  echo
  echo "| | |"
  echo "|---|---|"
  echo "| CPU | $cpu_model |"
  echo "| Cores | $cpu_count |"
  echo "| Memory | $mem_gib GiB |"
  echo "| OS | $os_name, Linux $kernel |"
  echo "| Qt | $qt_version |"
  echo "| Compiler | $cxx_version |"
  echo "| Build | \`$build_type\` build in \`${build#"$root"/}\` |"
  echo "| Google Benchmark | $benchmark_version (the Debian package reports itself as a debug build; only the timing loop is in it) |"
  echo "| Load average at the end | $load_avg |"
  echo
  echo "## Results against the goals"
  echo
  echo "| Measurement | Goal | Result | |"
  echo "|---|---|---|---|"
  if [ "$ui" = 1 ]; then
    for platform in off xvfb; do
      [ "$platform" = xvfb ] && [ "$xvfb_state" != run ] && continue
      declare -n s=$platform
      where=$([ "$platform" = off ] && echo "offscreen" || echo "Xvfb (xcb)")
      st_ratio=$(calc_fig "%.3f" "${s[kardo.startup_ms]} / ${s[label.startup_ms]}")
      rss_ratio=$(calc_fig "%.3f" "${s[kardo.maxrss_kb]} / ${s[label.maxrss_kb]}")
      echo "| 1. Start-up, $where: median to the presentation page painted and the event loop idle, Kardo / the one-window program with a line of text | ≤ 1.3 | $st_ratio (${s[kardo.startup_ms]} ms / ${s[label.startup_ms]} ms) | $(verdict "$st_ratio" 1.3) |"
      echo "| 2. Peak resident memory (ru_maxrss), $where, Kardo / the one-window program with a line of text | ≤ 1.3 | $rss_ratio ($(calc_fig "%.1f" "${s[kardo.maxrss_kb]} / 1024") MiB / $(calc_fig "%.1f" "${s[label.maxrss_kb]} / 1024") MiB) | $(verdict "$rss_ratio" 1.3) |"
      unset -n s
    done
    echo "| 3. Opening the largest project: \"Continuer\" of the open dialog, screens refilled (median) | < 50 ms | ${open[BM_OpenContinue]} ms | $(verdict "${open[BM_OpenContinue]}" 49.999) |"
    echo "| 3. The project-file reader over the largest project / reading the file and scanning its integers (medians) | ≤ 1.5 | $read_ratio (${open[BM_ReadProjectFile]} ms / ${open[BM_ScanFileIntegers]} ms) | $(verdict "$read_ratio" 1.5) |"
    for kind in drop key white z; do
      case $kind in
        drop) what="a card dragged onto another stack" ;;
        key) what="Ctrl+Right or Ctrl+Left on a card" ;;
        white) what="\"+\" or \"-\" on a white-card count" ;;
        z) what="a key typed into the Z field" ;;
      esac
      echo "| 8. Card table, 49 criteria: $what, to the table repainted with the weights recomputed (95th percentile) | ≤ 16 ms | ${cards[$kind.p95]} ms (median ${cards[$kind.p50]} ms) | $(verdict "${cards[$kind.p95]}" 16) |"
    done
  else
    echo "| 1–3. Desktop program | | not built (no Qt): not measured | |"
  fi
  echo "| 4. \`pondo-calc\` over the largest project (10 000 variants), output to /dev/null, one core (median wall time) | < 1 s | $(calc_fig "%.3f" "${calcr[wall_ms]} / 1000") s | $(verdict "${calcr[wall_ms]}" 999.999) |"
  echo "| 4. \`pondo-calc\`, report format / its floor (the file read and every variant calculated, nothing written), lowest processor time | ≤ 1.3 | $report_ratio (${calcr[cpu_min_ms]} ms / ${floor[cpu_min_ms]} ms) | $(verdict "$report_ratio" 1.3) |"
  echo "| 4. \`pondo-calc --format csv\` / the same floor | ≤ 1.3 | $csv_ratio (${calccsv[cpu_min_ms]} ms / ${floor[cpu_min_ms]} ms) | $(verdict "$csv_ratio" 1.3) |"
  echo "| 5. The weight calculation (49 criteria in 49 classes), 6-byte reals / the same steps in plain double (median) | ≤ 2 | $weights_ratio ($weights_us µs / $plain_us µs) | $(verdict "$weights_ratio" 2) |"
  echo "| 6. \"Nouveau\" over an old log of 2 GiB / over one of 4 KiB, peak memory (ru_maxrss) | ≤ 1.1 | $keep_ratio ($(calc_fig "%.1f" "${keepbig[maxrss_kb]} / 1024") MiB / $(calc_fig "%.1f" "${keepsmall[maxrss_kb]} / 1024") MiB) | $(verdict "$keep_ratio" 1.1) |"
  echo
  if [ "$ui" = 1 ]; then
    echo "## 1 and 2. Start-up and memory"
    echo
    echo "Each probe is started $startup_runs times (after $startup_warmup unmeasured rounds), the three"
    echo "probes in turn and the order reversed every other round, by \`proc_bench startup\`."
    echo "A start-up lasts from just before the fork to the first moment the event"
    echo "loop is about to wait once the watched window has been painted (both read"
    echo "on the monotonic clock); the memory is the child's \`ru_maxrss\` from \`wait4\`."
    echo
    echo "- \`startup_probe_kardo\`: exactly what the program's \`main()\` does"
    echo "  (\`setUpDesktop\`: translations of the regional settings' language and"
    echo "  the window icon; the presentation page and the main menu window built,"
    echo "  every other screen left until it is first needed; the presentation"
    echo "  page shown), then leaves the loop when it goes idle."
    echo "- \`startup_probe_minimal\`: the yardstick, one empty QWidget of the"
    echo "  presentation page's size, shown the same way."
    echo "- \`startup_probe_label\`: the same window with one line of text, which"
    echo "  starts the font system (fontconfig read, a face loaded, text shaped):"
    echo "  the least any window that shows text pays."
    echo
    for platform in offscreen xvfb; do
      if [ "$platform" = offscreen ]; then
        declare -n s=off; title="Offscreen platform (the reproducible one)"
      else
        [ "$xvfb_state" = run ] || { echo "Xvfb: $xvfb_state."; echo; continue; }
        declare -n s=xvfb; title="Xvfb, xcb platform"
      fi
      echo "### $title"
      echo
      echo "| Probe | Start-up, median (min–max) | Ratio | Peak RSS | Ratio | At idle: anonymous / file-backed |"
      echo "|---|---|---|---|---|---|"
      for p in minimal label kardo; do
        if [ "$p" = minimal ]; then r1="1"; r2="1"; else r1=${s[$p.startup_ratio]}; r2=${s[$p.maxrss_ratio]}; fi
        echo "| $p | ${s[$p.startup_ms]} ms (${s[$p.startup_min_ms]}–${s[$p.startup_max_ms]}) | $r1 | $(calc_fig "%.1f" "${s[$p.maxrss_kb]} / 1024") MiB | $r2 | $(calc_fig "%.1f" "${s[$p.idle_rss_anon_kb]:-0} / 1024") / $(calc_fig "%.1f" "${s[$p.idle_rss_file_kb]:-0} / 1024") MiB |"
      done
      echo
      echo "Where the desktop program's start-up goes (medians, ms):"
      echo
      echo "| Phase | minimal | label | kardo |"
      echo "|---|---|---|---|"
      for ph in main:"exec to main() (loading the libraries)" qapp:"QApplication" \
                screens:"the windows created (Kardo: translations, icon, the page and the main menu window)" shown:"show()" \
                painted:"to the first paint" idle:"to the idle loop"; do
        key=${ph%%:*}; label=${ph#*:}
        echo "| $label | ${s[minimal.phase.${key}_ms]:-} | ${s[label.phase.${key}_ms]:-} | ${s[kardo.phase.${key}_ms]:-} |"
      done
      echo
      unset -n s
    done
  fi
  echo "## 3. Opening the largest project"
  echo
  echo "\`make_largest_project\` builds the largest project the store holds in code"
  echo "and writes it with the project-file writer: 49 criteria (titles of 80"
  echo "characters, codes of 5), 50 actors (names of 10), 20 rankings each of 49"
  echo "classes, 10 white-card variants each: 10 000 variants, $(calc_fig "%.2f" "$project_bytes / 1048576") MiB."
  echo
  if [ "$ui" = 1 ]; then
    echo "\`open_bench\` (Google Benchmark, offscreen, the whole program built as"
    echo "\`main()\` builds it, working directory holding the file): \"&Ouvrir\", the file"
    echo "chosen in the dialog, then"
    echo
    echo "| Benchmark | What is timed | Median |"
    echo "|---|---|---|"
    echo "| BM_OpenContinue | the click on \"Continuer\" (\`TListeFichiersForm::Button2Click\`): file read into the second store, project replaced, log created, every screen reset and refilled, browser shown | ${open[BM_OpenContinue]} ms |"
    echo "| BM_OpenUntilIdle | \"&Ouvrir\" through \"Continuer\" and the event loop run until idle (browser painted) | ${open[BM_OpenUntilIdle]} ms |"
    echo "| BM_ReadProjectFile | the project-file reader alone | ${open[BM_ReadProjectFile]} ms |"
    echo "| BM_ScanFileIntegers | the reader's floor: the file read whole and every run of digits turned into an integer | ${open[BM_ScanFileIntegers]} ms |"
    echo
  fi
  echo "## 4. pondo-calc"
  echo
  echo "\`pondo-calc grand.pdo --z 5 --decimals 2\`, standard output to /dev/null,"
  echo "pinned to processor $cpu by \`proc_bench command --cpu $cpu\` (the affinity call"
  echo "that \`taskset -c $cpu\` makes), $calc_runs run(s) after $calc_warmup unmeasured:"
  echo "median ${calcr[wall_ms]} ms wall (${calcr[wall_min_ms]}–${calcr[wall_max_ms]}), ${calcr[cpu_ms]} ms of processor time,"
  echo "peak memory $(calc_fig "%.1f" "${calcr[maxrss_kb]} / 1024") MiB. It writes 10 000 results blocks (about 200 MB:"
  echo "the result lines are 200 columns wide)."
  echo
  echo "| Program, pinned to processor $cpu, output to /dev/null | Wall, median | Processor time, median | lowest | Peak memory |"
  echo "|---|---|---|---|---|"
  for row in "pondo-calc (report):calcr" "pondo-calc --format csv:calccsv" "calc_floor (nothing written):floor"; do
    declare -n r=${row##*:}
    echo "| ${row%:*} | ${r[wall_ms]} ms | ${r[cpu_ms]} ms | ${r[cpu_min_ms]} ms | $(calc_fig "%.1f" "${r[maxrss_kb]} / 1024") MiB |"
    unset -n r
  done
  echo
  echo "## 5. The weight calculation"
  echo
  echo "\`weights_bench\` on a ranking of 49 criteria in 49 classes with white"
  echo "cards, Z = 37.5, two decimals: BM_ComputeWeights49Classes ($weights_us µs)"
  echo "is \`computeWeights\`; BM_PlainDoubleWeights49Classes ($plain_us µs) is the"
  echo "same steps in the same shape in plain double, nothing rounded to the"
  echo "6-byte format (it lives in the benchmark only, and refuses to run when its"
  echo "weights stray from the 6-byte ones by more than a unit of the Format)."
  echo "Ratio: $weights_ratio."
  echo
  echo "## 6. The old results log at \"Nouveau\""
  echo
  echo "\`log_keep_probe DIR SIZE\` does what \"Nouveau\" and a load do with the old"
  echo "\`Pondois.log\` (\`startResultsLog\`: the log searched for a results block,"
  echo "kept under its dated name, started again) over a sparse log of SIZE bytes"
  echo "whose only block is at its very end, so that it is read whole. Run by"
  echo "\`proc_bench command\`, $calc_runs run(s) after $calc_warmup unmeasured:"
  echo
  echo "| Old log | Wall, median | Peak memory |"
  echo "|---|---|---|"
  echo "| 4 KiB | ${keepsmall[wall_ms]} ms | $(calc_fig "%.1f" "${keepsmall[maxrss_kb]} / 1024") MiB |"
  echo "| 2 GiB | ${keepbig[wall_ms]} ms | $(calc_fig "%.1f" "${keepbig[maxrss_kb]} / 1024") MiB |"
  echo
  if [ "$ui" = 1 ]; then
    echo "## 8. The card table at 49 criteria"
    echo
    echo "\`cardtable_bench\` (offscreen, the whole program built as \`main()\` builds"
    echo "it) lays 49 criteria in seven stacks with Z = 20 on the card table, then"
    echo "times, $card_runs times each after 20 unmeasured, from the event to the"
    echo "window repainted (\`QWidget::repaint\`, cards, counts and chart) with the"
    echo "weights calculated again:"
    echo
    echo "| Move | Median | 95th percentile | Longest |"
    echo "|---|---|---|---|"
    echo "| a card dragged onto another stack (press, four moves, release) | ${cards[drop.p50]} ms | ${cards[drop.p95]} ms | ${cards[drop.max]} ms |"
    echo "| Ctrl+Right or Ctrl+Left on a card | ${cards[key.p50]} ms | ${cards[key.p95]} ms | ${cards[key.max]} ms |"
    echo "| \"+\" or \"-\" on a white-card count | ${cards[white.p50]} ms | ${cards[white.p95]} ms | ${cards[white.max]} ms |"
    echo "| a digit typed into the Z field, or taken out | ${cards[z.p50]} ms | ${cards[z.p95]} ms | ${cards[z.max]} ms |"
    echo
  fi
  cat "$root/bench/performance-notes.md"
} > "$report.tmp"
mv "$report.tmp" "$report"
echo "Rapport écrit : $report"

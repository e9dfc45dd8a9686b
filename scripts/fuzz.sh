#!/usr/bin/env bash
# Sanitizer run: configures a clang build in ./build-fuzz with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs under them the core
# tests, every screen test and a few starts of the program on a fresh
# display (scripts/start_stress.sh), then each fuzz target for a bounded
# time:
#   project_file_fuzzer      the project file reader (and writer round trip)
#   project_results_fuzzer   a loaded project: every variant computed, its
#                            table, log block, charts and printed report
# Exits non-zero on any failure or finding (crash inputs are kept in
# build-fuzz/fuzz-artifacts/). The corpus grown by each target is kept in
# build-fuzz/fuzz-corpus/<target>/ and reused by the next run. Only what
# these runs need is built (no benchmarks, no package).
#
#   scripts/fuzz.sh [seconds]     time per target, 60 by default (or
#                                 FUZZ_SECONDS); hours are fine:
#                                 scripts/fuzz.sh 14400
# Leaks that system libraries keep on purpose (a bus connection, the fonts'
# cache) are suppressed by tests/sanitizers/lsan.supp; any other leak fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-${FUZZ_SECONDS:-60}}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "Durée invalide : $seconds (un nombre de secondes est attendu)" >&2
  exit 2
fi
for tool in clang clang++ cmake; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "Outil manquant : $tool" >&2
    exit 2
  fi
done

build=build-fuzz
jobs=2
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ]; then
  generator=(-G Ninja)
fi
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

export CC=clang CXX=clang++
cmake -S . -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKARDO_BUILD_UI=ON -DKARDO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
# Every screen test runs under the sanitizers too (target screen_tests:
# the tests and the programs they start), with the fixtures they need (the
# print server, the window manager).
cmake --build "$build" --parallel "$jobs" --target core_tests screen_tests

# The fuzzer is part of this build once tests/fuzz is a subdirectory of the
# main project; until then it is configured on its own beside it.
if [ -d "$build/tests/fuzz" ]; then
  fuzz_build=$build
else
  fuzz_build=$build/fuzz-standalone
  cmake -S tests/fuzz -B "$fuzz_build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(project_file_fuzzer project_results_fuzzer)
cmake --build "$fuzz_build" --parallel "$jobs" --target "${targets[@]}"

given_asan_options=${ASAN_OPTIONS:-}
asan_options=${given_asan_options:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}

echo "== Tests du noyau sous AddressSanitizer et UndefinedBehaviorSanitizer"
# The core's strings are checked to their end by every string call
# (strict_string_checks).
strict_options=${given_asan_options:-$asan_options:strict_string_checks=1}
ASAN_OPTIONS=$strict_options "$build/tests/core/core_tests" --gtest_brief=1

echo "== Écrans et démarrages sous AddressSanitizer et UndefinedBehaviorSanitizer"
# Without strict_string_checks: the keyboard library of X hands strndup
# buffers that are bounded by their length, not ended by a zero, which is
# correct and which that check would take for an overflow.
(cd "$build" && ASAN_OPTIONS=$asan_options QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure --parallel "$jobs" --timeout 900 -R '^(ui_.*|pondo_start_stress)$')
export ASAN_OPTIONS=$strict_options

artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  fuzzer=$(find "$fuzz_build" -type f -name "$target" -perm -u+x | head -n 1)
  if [ -z "$fuzzer" ]; then
    echo "Le fuzzer $target n'a pas été construit." >&2
    exit 1
  fi
  corpus=$build/fuzz-corpus/$target
  mkdir -p "$corpus"
  echo "== Fuzzing : $target pendant $seconds s"
  # Inputs up to 64 KiB (a project at full capacity is about 40 KiB), grown
  # without libFuzzer's slow length ramp; whole lines from the dictionary.
  "$fuzzer" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -max_len=65536 \
    -len_control=0 \
    -print_final_stats=1 \
    -dict=tests/fuzz/pdo.dict \
    -artifact_prefix="$artifacts/$target-" \
    "$corpus" tests/fuzz/corpus
done

#!/usr/bin/env bash
# Runs one fuzz target built by `make fuzz`:
#   fuzz/run.sh TARGET [SECONDS] [RUNS] [more libFuzzer options]
# for SECONDS (1800) or RUNS executions (2000000), whichever comes first. The
# corpus grows in build-fuzz/corpus/TARGET, seeded from the project's fixtures,
# fuzz/regressions, the generated templates and ../shared/corpora when present;
# crashes land in build-fuzz/findings/TARGET/. Add a reproducer worth keeping to
# fuzz/regressions/ once its fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh TARGET [SECONDS] [RUNS]}
seconds=${2:-1800}
runs=${3:-2000000}
shift $(( $# < 3 ? $# : 3 ))
build=${FUZZ_BUILD:-build-fuzz}
shared=../shared/corpora
corpus=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"

seeds=(tests/fixtures fuzz/regressions)
options=(-max_len=8192)
case $target in
  fuzz_rtf_reader | fuzz_rtf_roundtrip) options+=(-dict=fuzz/rtf.dict); corpora=(rtf) ;;
  fuzz_metafile) options+=(-dict=fuzz/metafile.dict); corpora=(wmf emf findings) ;;
  fuzz_picture) corpora=(bmp ico) ;;
  fuzz_card) options=(-max_len=2048); corpora=(findings)
    [ -d build/QuilloCard/Template ] && seeds+=(build/QuilloCard/Template) ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
for c in "${corpora[@]}"; do
  [ -d "$shared/$c" ] && seeds+=("$shared/$c")
done

export LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec "$build/fuzz/$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "${options[@]}" "$@" "$corpus" "${seeds[@]}"

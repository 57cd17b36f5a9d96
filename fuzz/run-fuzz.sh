#!/usr/bin/env bash
# `make fuzz`: runs each fuzz target in turn for FUZZ_SECONDS (default 60), starting from
# its committed corpus. Inputs that reach new code are kept in <build>/fuzz/found/<target>/
# and failing ones in <build>/fuzz/crashes/<target>/; the repository is never written.
# FUZZ_TARGETS (e.g. "jp2 profile") picks some of the targets.
#   run-fuzz.sh <fuzz build folder> <corpus folder> <target>...
set -uo pipefail
bin=$1
corpus=$2
shift 2
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
fi
failed=()
for t in "${targets[@]}"; do
  if [ ! -x "$bin/fuzz_$t" ]; then
    echo "fuzz: no target named $t" >&2
    failed+=("$t")
    continue
  fi
  mkdir -p "$bin/found/$t" "$bin/crashes/$t"
  echo "fuzz: $t for $seconds s"
  if ! (cd "$bin/crashes/$t" && "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
          -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$bin/crashes/$t/" \
          "$bin/found/$t" "$corpus/$t"); then
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings or errors in: ${failed[*]} (inputs in $bin/crashes/)" >&2
  exit 1
fi
echo "fuzz: nothing found"

#!/usr/bin/env bash
# Runs a fuzz target once on every file of the given corpus folders and on nothing else:
# no new inputs are made, so the result is the same on every run. A finding (a sanitizer
# report, a crash, more than 60 s or 2 GB for one input) fails the test. The bound on time
# is wide because the 10 MB inputs take seconds under the sanitizers on a busy machine.
#   replay.sh <fuzz target> <corpus folder>...
set -euo pipefail
target=$1
shift
inputs=()
for dir in "$@"; do
  [ -d "$dir" ] || continue
  while IFS= read -r -d '' f; do inputs+=("$f"); done < <(find "$dir" -type f -print0 | sort -z)
done
if [ ${#inputs[@]} -eq 0 ]; then
  echo "replay: no inputs in $*" >&2
  exit 1
fi
echo "replay: ${#inputs[@]} inputs through $(basename "$target")"
# libFuzzer leaves crash files in the working folder; keep them out of the source tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
exec "$target" -timeout=60 -rss_limit_mb=2048 -artifact_prefix="$work/" "${inputs[@]}"

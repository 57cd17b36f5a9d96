#!/usr/bin/env bash
# The layer check: every include under the game's layer folders names its own layer or
# one below it, and screens/ and minigames/ never include each other. Prints each
# offending line and exits 1; exits 0 when every include points down.
#   platform 0, common 1, game 2, screens 3 = minigames 3, modes 4, app 5
# tests/, convert/ and assets/ are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([platform]=0 [common]=1 [game]=2 [screens]=3 [minigames]=3 [modes]=4 [app]=5)

bad=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  from=${file%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [ -n "${rank[$to]+x}" ] || continue
  if (( rank[$to] > rank[$from] )) || { [ "$to" != "$from" ] && (( rank[$to] == rank[$from] )); }; then
    echo "$file:$line: $from/ (layer ${rank[$from]}) includes $to/ (layer ${rank[$to]}): $text"
    bad=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' \
           --include='*.h' --include='*.cpp' platform common game screens minigames modes app || true)

if (( bad )); then
  echo "layer check: includes must point to the same layer or one below (README, \"Layout\")"
  exit 1
fi
echo "layer check: every include points down"

#!/usr/bin/env bash
# Refuses an include between the folders of src that goes against the layer order. Each layer may
# include its own folder and the layers below it, never one above; the feature areas share one layer
# and never include each other (a screen of another area is opened by its form name through the
# screen registry). So no include can close a cycle between folders.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first; folders on one line form one layer whose folders may not include each other.
layers=(
  "db"
  "core"
  "platform"
  "widgets"
  "parts"
  "login tables occurrences commercial email queries"
  "mainwindow"
)

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do
    rank[$folder]=$i
  done
done

status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "src/$folder is in no layer: add it to scripts/check-layers.sh and to the README." >&2
    status=1
  fi
done

while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -E 's/.*#include[[:space:]]*"([^"]*)".*/\1/' <<<"${rest#*:}")
  from=$(cut -d/ -f2 <<<"$file")
  [ "$from" = "${file#src/}" ] && continue  # src/main.cpp sits above every layer
  case $target in
    ../*|*/../*) echo "$file:$line: \"$target\": name the folder, not a parent path" >&2; status=1; continue ;;
    */*) to=${target%%/*} ;;
    *) continue ;;  # the file's own folder
  esac
  [ "$to" = "$from" ] && continue
  [ -n "${rank[$to]+set}" ] || continue  # not a folder of src (a Qt or system header)
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "$file:$line: $from includes $target from a layer above it" >&2
    status=1
  elif [ "${rank[$to]}" -eq "${rank[$from]}" ]; then
    echo "$file:$line: the feature area $from includes $target of the area $to" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.h' --include='*.cpp')

if [ "$status" -ne 0 ]; then
  echo "Layer order (lowest first): $(printf '%s | ' "${layers[@]}" | sed 's/ | $//')" >&2
fi
exit "$status"

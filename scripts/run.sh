#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database with its connection configuration file
# in the program folder, and starts the program on it. Extra arguments go to the demo builder
# (for example --companies 5000 --occurrences 250000).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

bin=build/bin
"$bin/mirtxat-demo" --sqlite "$bin/demo.db" --replace "$@"

# The suite's launcher contract: columns 1-20 configuration file, 21-22 company, 23-30 call mode,
# 31-45 user.
launch=$(printf '%-20s%-2s%-8s%-15s' DEMO.INI 01 '' DEMO)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (for example, run under Xvfb) to see the program." >&2
fi
exec "$bin/mirtxat" "$launch"

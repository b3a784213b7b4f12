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

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (for example, run under Xvfb) to see the program." >&2
fi
# Started without a command line, the program shows the login window on the configuration files
# of its folder (DEMO.INI alone here, so it connects at once).
exec "$bin/mirtxat"

#!/usr/bin/env bash
# Installs what is missing, builds the program, the demo builder and the help, creates the demo database with
# its connection configuration file in the program folder when there is none yet, and starts the
# program on it.
#   run.sh                                  keeps an existing demo database
#   run.sh --new-demo [DEMO OPTIONS...]     builds the demo database again, with the demo builder's
#                                           options (for example --companies 5000 --occurrences 250000)
set -euo pipefail
cd "$(dirname "$0")/.."

rebuild=no
if [ "${1:-}" = "--new-demo" ]; then
  rebuild=yes
  shift
elif [ $# -gt 0 ]; then
  echo "Usage: bash scripts/run.sh [--new-demo [demo builder options]]" >&2
  exit 2
fi

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 2 --target mirtxat mirtxat-demo mirtxat-help

bin=build/bin
if [ "$rebuild" = yes ] || [ ! -f "$bin/demo.db" ] || [ ! -f "$bin/DEMO.INI" ]; then
  "$bin/mirtxat-demo" --sqlite "$bin/demo.db" --replace "$@"
else
  echo "Keeping the demo database $bin/demo.db (bash scripts/run.sh --new-demo builds it again)."
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (for example, run under Xvfb) to see the program." >&2
fi
# Started without a command line, the program shows the login window on the configuration files
# of its folder (DEMO.INI alone here, so it connects at once).
exec "$bin/mirtxat"

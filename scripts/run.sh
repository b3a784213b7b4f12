#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database with its connection configuration file
# in the program folder, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

bin=build/bin
"$bin/mirtxat-demo" --sqlite "$bin/demo.db" --replace "$@"

echo
echo "Demo database ready: $bin/demo.db (configuration file $bin/DEMO.INI)."
echo "The start-up sequence and the main window are not built yet: the program stops here."

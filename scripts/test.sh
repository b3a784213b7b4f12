#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite on SQLite and on PostgreSQL.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/check-statement-templates.sh
bash scripts/check-layers.sh
bash scripts/build.sh

pgdir=$(mktemp -d /tmp/mirt-pg.XXXXXX)
trap 'bash scripts/pg-test-server.sh stop "$pgdir"' EXIT
# A free port for the throwaway server: a few tries in case one is taken.
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 20000))
  if MIRT_TEST_PG=$(bash scripts/pg-test-server.sh start "$pgdir" "$port"); then
    break
  fi
  [ "$attempt" -lt 5 ] || { echo "The PostgreSQL test server did not start." >&2; exit 1; }
done
export MIRT_TEST_PG
export QT_QPA_PLATFORM=offscreen

ctest --test-dir build --output-on-failure -j 2 "$@"

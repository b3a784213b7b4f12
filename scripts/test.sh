#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite on SQLite and on PostgreSQL.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh

pgdir=$(mktemp -d /tmp/mirt-pg.XXXXXX)
port=$((20000 + RANDOM % 20000))
trap 'bash scripts/pg-test-server.sh stop "$pgdir"' EXIT
MIRT_TEST_PG=$(bash scripts/pg-test-server.sh start "$pgdir" "$port")
export MIRT_TEST_PG
export QT_QPA_PLATFORM=offscreen

ctest --test-dir build --output-on-failure -j 2 "$@"

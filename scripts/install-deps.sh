#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its demo need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-charts-dev libqt6opengl6-dev
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql tdsodbc
  sqlite3 postgresql postgresql-client
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation2 xvfb xauth x11-apps imagemagick poppler-utils
  libcurl4-openssl-dev python3-aiosmtpd
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

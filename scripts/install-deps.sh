#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   install-deps.sh            what the program needs to run, and what building and testing need
#   install-deps.sh --runtime  only what the program needs to run
set -euo pipefail

# What the program needs to run: the ODBC driver manager and the drivers of both engines, the Qt 6
# runtime (with the X11 platform plugin, the SVG plugins that draw the icon and the Brazilian Portuguese
# texts of its own dialogs), libcurl for the mailer, libxlsxwriter for the spreadsheet export, a
# proportional font for the screens and Liberation Mono, which stands in for "Courier New" in the
# printed reports and text viewers.
# The Debian package (packaging/CMakeLists.txt) declares this same list as its dependencies.
runtime=(
  unixodbc libsqliteodbc odbc-postgresql
  libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6 libqt6charts6 qt6-qpa-plugins
  libqt6svg6 qt6-translations-l10n
  libcurl4
  libxlsxwriter4
  fonts-dejavu-core fonts-liberation2
)

# What building and testing need besides: compilers and build tools, the Qt 6 and ODBC headers,
# GoogleTest, the SQLite shell (benchmarks), a PostgreSQL server for the test runs, Xvfb to run the
# program without a desktop, poppler-utils (printed-report and help tests read PDFs), the Qt Charts,
# libcurl and libxlsxwriter headers (with zlib's, which libxlsxwriter links), a local SMTP server for
# the mailer's tests, openpyxl, which reads the exported workbooks back in the tests, rsvg-convert for
# the package's raster icons and file, which CPack's Debian package needs.
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-charts-dev libqt6opengl6-dev
  unixodbc-dev
  sqlite3 postgresql
  libgtest-dev
  xvfb poppler-utils
  libcurl4-openssl-dev python3-aiosmtpd
  libxlsxwriter-dev zlib1g-dev python3-openpyxl
  librsvg2-bin file
)

wanted=("${runtime[@]}")
if [ "${1:-}" != "--runtime" ]; then
  wanted+=("${packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  # As root as it stands; from a normal account through sudo.
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Refuses a chained QString::arg() in the statement builders (files ending in "Sql.cpp", the dialect and the quoting helper): the second
# call would read %1-%9 again inside the values the first one inserted, so a value holding "%5" would
# take another value's text, quotes and all. One arg(a, b, ...) call per template.
set -euo pipefail
cd "$(dirname "$0")/.."

found=$(find src \( -name '*Sql.cpp' -o -name 'SqlDialect.cpp' -o -name 'SqlQuote.cpp' \) -print0 | xargs -0 perl -0777 -ne '
  while (/\.arg(\((?:[^()]++|(?1))*\))\s*\.arg\(/g) {
    my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
    print "$ARGV:$line\n";
  }')
if [ -n "$found" ]; then
  echo "Chained .arg() in a statement builder (use one arg(a, b, ...) call per template):" >&2
  echo "$found" >&2
  exit 1
fi

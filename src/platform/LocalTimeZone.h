#pragma once

// Pins the local time zone to the system's zone file for the life of the process.
//
// With TZ unset, the C library checks /etc/localtime again (a stat of the path) on every local-time
// conversion, and Qt converts on every local QDateTime it builds, compares or formats: a 100,000-row
// query paid four of them per row, more than its grid fill itself. Naming the same file in TZ makes
// the library read it once. A TZ the user set is left alone. Call first in main, before any thread.
void PinLocalTimeZone();

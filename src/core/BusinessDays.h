#pragma once

#include <QDateTime>

// Elapsed days between two moments without the weekends: the whole hours between them over 24, less
// one day for every Saturday and Sunday from the first date to the last, both included; never below
// 0. Holidays are not considered. The earlier moment comes first.
double BusinessDaysElapsed(const QDateTime& from, const QDateTime& to);

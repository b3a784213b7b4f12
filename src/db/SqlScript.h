#pragma once

#include <QString>
#include <QStringList>

// Splits a DDL script into statements: each statement ends with ";" at the end of a line; whole-line
// "--" comments and blank lines are dropped. The schema files are written to this rule.
namespace SqlScript {
QStringList Split(const QString& script);
}

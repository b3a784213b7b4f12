#pragma once

#include <QString>

// The file a typed or stored path names on this machine: a path written with "\" as its separator (as
// the suite's other desktops store them) still names the file where "/" is the separator.
QString LocalPath(const QString& path);

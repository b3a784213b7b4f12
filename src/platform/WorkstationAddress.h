#pragma once

#include <QStringList>

// The workstation's IPv4 addresses in dotted decimal, in ascending order (loopback included).
QStringList WorkstationIPv4Addresses();

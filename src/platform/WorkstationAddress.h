#pragma once

#include <QStringList>

// The workstation's IPv4 addresses in ascending order, loopback left out.
QStringList WorkstationIPv4Addresses();

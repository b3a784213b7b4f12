#pragma once

#include <QString>

// The folder of the executable: configuration files and the key file lie there.
QString ProgramFolder();

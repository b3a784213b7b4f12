#pragma once

#include <QString>

// The operating system gives its reasons (a file that cannot be read or written) in English; the
// program's messages quote them in Portuguese. A reason without a Portuguese wording here is quoted as
// it came.
QString SystemReasonInPortuguese(const QString& reason);

class QFileDevice;

// Why the last operation on the file failed, in Portuguese.
QString FileReason(const QFileDevice& file);

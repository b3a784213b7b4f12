#pragma once

#include <QString>
#include <QStringList>

// How the queue's address and attachment columns are read.
namespace MailAddresses {

// The addresses of a PARA, COPIA or COPIAESC value: split on ";", blanks trimmed, empty entries skipped.
QStringList Split(const QString& column);

// Whether an address can go to the server as it stands: local part, one "@", a domain; printable ASCII
// without blanks, brackets, quotes or separators (which would change the envelope or the headers).
bool IsValid(const QString& address);

// The file an ANEXO1 or ANEXO2 value names: the padding and the surrounding double quotes removed and
// doubled backslashes collapsed. Empty when the column names no file.
QString AttachmentPath(const QString& column);

}  // namespace MailAddresses

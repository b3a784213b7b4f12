#pragma once

#include <QString>

// The suite's password cipher over 8 positions. Mode "1" enciphers, "2" deciphers. Stored passwords
// are the mode "1" form of the upper-cased password; other modules of the suite check the same form.
QString PasswordCipher(const QString& text, const QString& mode, const QString& alphabet, const QString& key,
                       const QString& dbKind);

// The same with the installed program keys and the session's database product.
QString PasswordCipher(const QString& text, const QString& mode);

// Empty when the password is acceptable; otherwise the warning to show.
QString CheckPasswordCharacters(const QString& password, const QString& dbKind);

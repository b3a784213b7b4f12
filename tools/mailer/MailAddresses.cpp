/*
 * Parses the queue's address and attachment columns into values the mailer can check and send; the
 * functions keep no state and each stands alone.
 */
#include "MailAddresses.h"

#include "core/Values.h"

namespace MailAddresses {

QStringList Split(const QString& column)
{
    QStringList out;
    for (const QString& part : column.split(QLatin1Char(';'))) {
        const QString address = part.trimmed();
        if (!address.isEmpty())
            out << address;
    }
    return out;
}

bool IsValid(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // Exactly one "@", neither first nor last, and at most 254 characters: "a@b@c" fails because
    // the first "@" at 1 differs from the last at 3.
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1 || address.size() > 254)
        return false;
    static const QString forbidden = QStringLiteral("<>()[],;:\"\\");
    for (QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || forbidden.contains(c))
            return false;
    }
    const QString domain = address.mid(at + 1);
    return !domain.startsWith(QLatin1Char('.')) && !domain.endsWith(QLatin1Char('.')) && !domain.contains(QStringLiteral(".."));
}

QString AttachmentPath(const QString& column)
{
    QString path = column.trimmed();
    // A lone opening quote with no closing one is dropped as well.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2).trimmed();
    else if (path.startsWith(QLatin1Char('"')))
        path = path.mid(1).trimmed();
    return CollapseBackslashes(path);
}

}  // namespace MailAddresses

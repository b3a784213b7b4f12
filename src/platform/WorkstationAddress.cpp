/*
 * Lists the IPv4 addresses of every network interface as dotted-decimal strings, sorted by numeric
 * value rather than as text.
 */
#include "WorkstationAddress.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>

QStringList WorkstationIPv4Addresses()
{
    QList<QHostAddress> addresses;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(a);
    std::sort(addresses.begin(), addresses.end(),
              [](const QHostAddress& x, const QHostAddress& y) { return x.toIPv4Address() < y.toIPv4Address(); });
    QStringList texts;
    for (const QHostAddress& a : addresses)
        texts.append(a.toString());
    return texts;
}

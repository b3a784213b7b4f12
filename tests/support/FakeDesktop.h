#pragma once

#include "core/Services.h"

#include <QList>
#include <QPair>
#include <QTemporaryDir>

// A desktop whose screen size is set by the test and which records the programs and files it is
// asked to start instead of starting them.
class FakeDesktop : public Desktop {
public:
    QSize screenSize() const override { return screen; }
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        started.append({program, arguments});
        return canStart;
    }
    bool openWithDefaultProgram(const QString& path) override
    {
        opened.append(path);
        return canStart;
    }
    QString calculatorProgram() const override { return calculator; }
    QString programFolder() const override { return folder.path(); }
    QStringList ipv4Addresses() const override { return addresses; }

    QSize screen{1024, 796};
    bool canStart = true;
    QString calculator = QStringLiteral("/usr/bin/calculadora");
    QList<QPair<QString, QStringList>> started;
    QStringList opened;
    QStringList addresses{QStringLiteral("127.0.0.1"), QStringLiteral("192.168.10.20")};
    QTemporaryDir folder;
};

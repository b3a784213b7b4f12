#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

QString coreLimitOf(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : limits.readAll().split('\n'))
        if (line.startsWith("Max core file size"))
            return QString::fromLatin1(line.simplified());
    return {};
}

// The running program holds the database login and, after a login, password ciphers in memory.
TEST(ProgramProcess, TheProgramLeavesNoCoreFile)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // A configuration file that does not exist: the program waits at its message box.
    program.start(QStringLiteral(MIRT_PROGRAM), {QStringLiteral("NAOEXISTE.INI       01        DEMO")});
    ASSERT_TRUE(program.waitForStarted());
    const qint64 pid = program.processId();
    EXPECT_TRUE(WaitUntil([&] { return coreLimitOf(pid) == QLatin1String("Max core file size 0 0 bytes"); }))
        << coreLimitOf(pid).toStdString();
    program.kill();
    program.waitForFinished();
}

}  // namespace

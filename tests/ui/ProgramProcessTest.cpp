#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>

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

// A logout or shutdown ends the program with SIGTERM (SIGHUP when its terminal goes): it ends as on
// Sair, closing its database, so that SQLite folds its journal back and leaves no -wal file behind.
TEST(ProgramProcess, TerminationSignalsEndTheProgramInOrder)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder(QStringLiteral("/tmp/mXXXXXX"));  // the launcher's line holds 20 characters of path
        ASSERT_TRUE(folder.isValid());
        QProcess demo;
        demo.start(QStringLiteral(MIRT_DEMO_PROGRAM),
                   {QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--config"), QStringLiteral("D.INI"),
                    QStringLiteral("--companies"), QStringLiteral("5"), QStringLiteral("--occurrences"), QStringLiteral("10")});
        ASSERT_TRUE(demo.waitForFinished(60000));
        ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
        const QString journal = folder.filePath(QStringLiteral("demo.db-wal"));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        const QString config = folder.filePath(QStringLiteral("D.INI"));
        program.start(QStringLiteral(MIRT_PROGRAM),
                      {config.leftJustified(20) + QStringLiteral("01") + QString(8, u' ') + QStringLiteral("DEMO")});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(journal); }, 20000)) << "the program did not open the database";
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_FALSE(QFile::exists(journal));
    }
}

// --help and --version answer on the terminal and need no display; the launcher's line never starts
// with "--", so any other such argument is refused rather than taken for a configuration file.
TEST(ProgramProcess, BothProgramsAnswerHelpAndVersionWithoutADisplay)
{
    const QString program = QStringLiteral(MIRT_PROGRAM), demo = QStringLiteral(MIRT_DEMO_PROGRAM);
    const struct {
        QString program;
        QStringList arguments;
        int exitCode;
        QString out, err;  // expected at the start of the output / contained in the errors
    } cases[] = {
        {program, {"--help"}, 0, "Usage: mirtxat [CONFIG_FILE(20)COMPANY(2)CALL_MODE(8)USER(15)]\n", ""},
        {program, {"--version"}, 0, "mirtxat 6.4.3 (MIRT Atendimento a Contratos 6.4 Rev. 3)\n", ""},
        {program, {"--ajuda"}, 2, "", "mirtxat: Unknown option 'ajuda'."},
        {program, {"--version", "DEMO.INI"}, 2, "", "unexpected argument \"DEMO.INI\""},
        {demo, {"--help"}, 0, "Usage: mirtxat-demo [--sqlite FILE", ""},
        {demo, {"--version"}, 0, "mirtxat-demo 6.4.3 (MIRT Atendimento a Contratos 6.4 Rev. 3)\n", ""},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + QLatin1Char(' ') + c.arguments.join(QLatin1Char(' '))).toStdString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(c.program, c.arguments);
        ASSERT_TRUE(process.waitForFinished(20000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.exitCode) << err.toStdString();
        if (c.out.isEmpty()) {
            EXPECT_EQ(out, QString());
        } else {
            EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
        }
        if (c.err.isEmpty()) {
            EXPECT_EQ(err, QString());
        } else {
            EXPECT_TRUE(err.contains(c.err)) << err.toStdString();
        }
    }
}

}  // namespace

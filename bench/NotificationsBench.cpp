// Times the notification query of one user against the plain ODBC read of the same statement, in one
// run, in wall-clock and processor time: (a) the read, each field touched and nothing kept, (b) Consultar, from the click until the grid
// is shown. The bench gives its own user ROWS notifications of 40 to 400 characters first and takes
// them away at the end. Each is timed seven times and the best counts: on this kind of machine a run
// now and then takes half as long again for reasons of its own, read and screen alike.
//
//   notifications_bench KIND "CONNECT STRING" [ROWS]     (default 20,000 rows)

#include "BenchSupport.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "login/LoginSql.h"
#include "login/frmGridCNoti.h"
#include "platform/LocalTimeZone.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace {

const QString BenchUser = QStringLiteral("BENCHNOTIF     ");

void GiveNotifications(Database& db, int rows)
{
    QStringList statements{QStringLiteral("DELETE FROM NOTIFICACOES WHERE Matricula = %1").arg(Sql::Text(BenchUser))};
    for (int i = 0; i < rows; ++i) {
        const QString text = QStringLiteral("Aviso %1: ").arg(i) + QString(40 + (i * 37) % 360, QChar(u'a' + i % 26));
        statements << QStringLiteral("INSERT INTO NOTIFICACOES (Matricula, NOTIFICACAO) VALUES (%1, %2)")
                          .arg(Sql::Text(BenchUser), Sql::Text(text));
    }
    db.write(statements);
}

}  // namespace

int main(int argc, char** argv)
{
    OffscreenWithoutDisplay();
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: notifications_bench KIND CONNECT_STRING [ROWS]\n");
        return 2;
    }
    const ScreenBenchServices services;
    Session().DbKind = QString::fromLocal8Bit(argv[1]);
    Session().UserId = BenchUser;
    Database& db = SessionDatabase();
    db.open(QString::fromLocal8Bit(argv[2]));
    const int rows = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20000;
    GiveNotifications(db, rows);

    const QString sql = LoginSql::NotificationsAsHeld(BenchUser);
    Elapsed read = Elapsed::Unbeaten(), consultar = Elapsed::Unbeaten();
    long readRows = 0;
    int gridRows = 0;
    for (int run = 0; run < 7; ++run) {
        read.keepBest(ReadPlainly(db, sql, readRows));
        frmGridCNoti screen(AppServices());
        screen.load();
        screen.show();
        QCoreApplication::processEvents();
        const Stopwatch stopwatch;
        screen.findChild<QPushButton*>(QStringLiteral("cmdConsultar"))->click();
        QCoreApplication::processEvents();
        consultar.keepBest(stopwatch.elapsed());
        gridRows = screen.grid().rows() - 1;
    }
    db.write(QStringLiteral("DELETE FROM NOTIFICACOES WHERE Matricula = %1").arg(Sql::Text(BenchUser)));

    std::printf("notifications read %ld, grid rows %d\n", readRows, gridRows);
    return ReportAgainstRead("Consultar", consultar, read, 1.2) ? 0 : 1;
}

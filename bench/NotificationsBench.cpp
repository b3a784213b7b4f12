// Times the notification query of one user against the plain ODBC read of the same statement, in one
// run: (a) the read, each field touched and nothing kept, (b) Consultar, from the click until the grid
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
#include <QElapsedTimer>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: notifications_bench KIND CONNECT_STRING [ROWS]\n");
        return 2;
    }
    SilentMessages messages;
    AppServices().messages = &messages;
    Session().DbKind = QString::fromLocal8Bit(argv[1]);
    Session().UserId = BenchUser;
    Database& db = SessionDatabase();
    db.open(QString::fromLocal8Bit(argv[2]));
    const int rows = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20000;
    GiveNotifications(db, rows);

    const QString sql = LoginSql::NotificationsAsHeld(BenchUser);
    double bestRead = 1e9, bestScreen = 1e9;
    long read = 0;
    int gridRows = 0;
    for (int run = 0; run < 7; ++run) {
        bestRead = std::min(bestRead, TimePlainRead(db, sql, read));
        frmGridCNoti screen(AppServices());
        screen.load();
        screen.show();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        screen.findChild<QPushButton*>(QStringLiteral("cmdConsultar"))->click();
        QCoreApplication::processEvents();
        bestScreen = std::min(bestScreen, timer.nsecsElapsed() / 1e9);
        gridRows = screen.grid().rows() - 1;
    }
    db.write(QStringLiteral("DELETE FROM NOTIFICACOES WHERE Matricula = %1").arg(Sql::Text(BenchUser)));

    const double ratio = bestScreen / bestRead;
    std::printf("notifications read %ld, grid rows %d\n(a) plain read  %.4f s\n(b) Consultar   %.4f s\n"
                "ratio (b)/(a)   %.2f   goal <= 1.2: %s\n",
                read, gridRows, bestRead, bestScreen, ratio, ratio <= 1.2 ? "met" : "not met");
    return ratio <= 1.2 ? 0 : 1;
}

// Times the occurrence register loading one client company, in one run: (a) one raw read of the
// company's occurrences with every description joined in the same statement, each field touched and
// nothing kept; (b) Enter in the register's company code, from the key until the grid is shown
// (the company check: header, counters and the list with its descriptions).
//
//   register_load_bench "CONNECT STRING" [TYPE CODE] [DBKIND]     (default C 00001, SQLITE)
//
// A company with 20,000 occurrences: mirtxat-demo --sqlite FILE --heavy-company 20000

#include "BenchSupport.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "occurrences/frmMovXaOcor.h"
#include "widgets/FlexGrid.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

namespace {

// The list as one statement: the register's columns with the five descriptions joined.
QString JoinedListing(const QString& type, const QString& code)
{
    return QStringLiteral(
               "SELECT O.Ocorrencia, O.Descricao, O.RespOcor, O.CodigoEmp, E.NomeAbrev, O.Unidade, U.NomeAbrev, "
               "O.Aplicacao, A.AAPLC_DESCRICAO, O.TipoOcor, T.DESCRICAO, O.Status, S.DESCRICAO, O.Cadastro, O.MatrCad, "
               "O.Prevista, O.Conclusao, O.Responsavel, O.MatrConc, O.DataAtual, O.CodigoMatricula FROM CADOCOR O "
               "LEFT JOIN Empresa E ON E.Codigo = O.CodigoEmp LEFT JOIN Unidade U ON U.CodigoEmp = O.CodigoEmp AND "
               "U.Codigo = O.Unidade LEFT JOIN GRLAAPLC A ON A.AAPLC_CODIGO = O.Aplicacao LEFT JOIN TIPOOCOR T ON "
               "T.CODIGO = O.TipoOcor LEFT JOIN STATUSOCOR S ON S.CODIGO = O.Status WHERE O.TipoEmpresa = '%1' AND "
               "O.CodigoEmpresa = '%2' ORDER BY O.Ocorrencia")
        .arg(type, code);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: register_load_bench CONNECT_STRING [TYPE CODE] [DBKIND]\n");
        return 2;
    }
    const QString type = argc > 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("C");
    const QString code = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("00001");
    const ScreenBenchServices services;
    Session().DbKind = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("SQLITE");
    Database& db = SessionDatabase();
    db.open(QString::fromLocal8Bit(argv[1]));

    double bestRead = 1e9, bestLoad = 1e9;
    long rows = 0;
    int gridRows = 0;
    for (int run = 0; run < 3; ++run) {
        bestRead = std::min(bestRead, TimePlainRead(db, JoinedListing(type, code), rows));
        QElapsedTimer timer;

        frmMovXaOcor screen(AppServices());
        screen.load();
        screen.show();
        QCoreApplication::processEvents();
        auto* typeField = screen.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaInicial"));
        auto* codeField = screen.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"));
        typeField->setText(type);
        codeField->setText(code);
        codeField->setFocus();
        QCoreApplication::processEvents();
        timer.restart();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(codeField, &enter);
        QCoreApplication::processEvents();
        bestLoad = std::min(bestLoad, timer.elapsed() / 1000.0);
        gridRows = screen.grid().isVisible() ? screen.grid().rows() - 1 : 0;
    }
    std::printf("occurrences read %ld, grid rows %d\n", rows, gridRows);
    std::printf("(a) joined read   %.3f s\n(b) register load %.3f s   goal < 1 s: %s\nratio (b)/(a)     %.2f   goal <= 2: %s\n",
                bestRead, bestLoad, bestLoad < 1.0 ? "met" : "not met", bestLoad / bestRead,
                bestLoad / bestRead <= 2.0 ? "met" : "not met");
    return 0;
}

// Times the occurrence register loading a client company, in one run, in wall-clock and processor time:
// (a) one raw read of the company's occurrences with every description joined in the same statement,
// each field touched and nothing kept, and the raw read of the list's own statement; (b) Enter in the
// register's company code, from the key until the grid is shown (the company check: header, counters
// and the list with its descriptions). Then the same check for a typical client, the one whose count
// of occurrences is nearest 252, as the median of 15 checks.
//
//   register_load_bench "CONNECT STRING" [TYPE CODE] [DBKIND]     (default C 00001, SQLITE)
//
// A company with 20,000 occurrences: mirtxat-demo --sqlite FILE --heavy-company 20000

#include "BenchSupport.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "occurrences/OccurrenceSql.h"
#include "occurrences/frmMovXaOcor.h"
#include "widgets/FlexGrid.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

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

struct Loaded {
    Elapsed time;
    int gridRows = 0;
};

// Enter in the company code of a register just opened, until the grid is shown.
Loaded LoadCompany(const QString& type, const QString& code)
{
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
    const Stopwatch stopwatch;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(codeField, &enter);
    QCoreApplication::processEvents();
    Loaded loaded{stopwatch.elapsed(), 0};
    loaded.gridRows = screen.grid().isVisible() ? screen.grid().rows() - 1 : 0;
    return loaded;
}

// The client whose count of occurrences is nearest `count`.
std::pair<QString, QString> ClientWithAbout(Database& db, int count)
{
    std::pair<QString, QString> client;
    db.readEach(QStringLiteral("SELECT TipoEmpresa, CodigoEmpresa FROM CADOCOR GROUP BY TipoEmpresa, CodigoEmpresa "
                               "ORDER BY ABS(COUNT(*) - %1), TipoEmpresa, CodigoEmpresa")
                    .arg(count),
                [&](const RowView& row) {
                    client = {row.view(0).toString(), row.view(1).toString()};
                    return false;
                });
    return client;
}

}  // namespace

int main(int argc, char** argv)
{
    OffscreenWithoutDisplay();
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

    Elapsed joinedRead = Elapsed::Unbeaten(), listRead = Elapsed::Unbeaten(), load = Elapsed::Unbeaten();
    long rows = 0, listRows = 0;
    int gridRows = 0;
    for (int run = 0; run < 5; ++run) {
        joinedRead.keepBest(ReadPlainly(db, JoinedListing(type, code), rows));
        listRead.keepBest(ReadPlainly(db, OccurrenceSql::Listing(type, code), listRows));
        const Loaded loaded = LoadCompany(type, code);
        load.keepBest(loaded.time);
        gridRows = loaded.gridRows;
    }
    std::printf("client %s %s: occurrences read %ld, grid rows %d\n", qPrintable(type), qPrintable(code), rows, gridRows);
    std::printf("list statement alone  wall %.4f s, processor %.4f s\n", listRead.wall, listRead.cpu);
    const bool ratioMet = ReportAgainstRead("register load", load, joinedRead, 1.5);
    std::printf("register load under 0.3 s: %s\n", load.wall < 0.3 ? "met" : "not met");

    const auto [typicalType, typicalCode] = ClientWithAbout(db, 252);
    std::vector<double> checks;
    int typicalRows = 0;
    for (int run = 0; run < 15; ++run) {
        const Loaded loaded = LoadCompany(typicalType, typicalCode);
        checks.push_back(loaded.time.wall * 1000);
        typicalRows = loaded.gridRows;
    }
    std::sort(checks.begin(), checks.end());
    const double median = checks[checks.size() / 2];
    std::printf("typical client %s %s (%d occurrences): check %.1f ms median, %.1f-%.1f ms   goal < 20 ms: %s\n",
                qPrintable(typicalType), qPrintable(typicalCode), typicalRows, median, checks.front(), checks.back(),
                median < 20 ? "met" : "not met");
    return ratioMet && load.wall < 0.3 && median < 20 ? 0 : 1;
}

// Times the occurrence query and the occurrence situation with the parameters they open with, in one
// run, on each database given: (a) the raw read of the screen's statement, every field touched and
// nothing kept; (b) Consultar, from the click until the grid shows; then the report of the occurrence
// query for the clients C00000 to C00200 (about 10,000 lines on the demo) printed to a PDF file
// (Imprimir: the query again, then the pages).
//
//   occurrence_query_bench KIND "CONNECT STRING" [KIND "CONNECT STRING" ...]
//
//   occurrence_query_bench SQLITE "Driver={SQLite3};Database=/tmp/big/big.db;"
//                          POSTGRESQL "Driver={PostgreSQL Unicode};...;Database=bigdemo;"  (one line)

#include "BenchSupport.h"
#include "core/ReportDevice.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "queries/OccurrenceQueryRules.h"
#include "queries/OccurrenceQuerySql.h"
#include "parts/PrinterReportDevice.h"
#include "parts/ReportPrinterService.h"
#include "queries/frmConXaTad.h"
#include "queries/frmConXaTap.h"
#include "widgets/FlexGrid.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace {

// The print dialog answered with a PDF file; counts the lines printed.
class PdfReportPrinter : public ReportPrinterService {
public:
    explicit PdfReportPrinter(QString file) : file_(std::move(file)) {}
    std::unique_ptr<ReportDevice> Begin(QWidget*, int) override
    {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(file_);
        printer_->setPageOrientation(QPageLayout::Landscape);
        return std::make_unique<Counting>(std::make_unique<PrinterReportDevice>(*printer_), lines);
    }
    long lines = 0;

private:
    class Counting : public ReportDevice {
    public:
        Counting(std::unique_ptr<ReportDevice> inner, long& lines) : inner_(std::move(inner)), lines_(lines) {}
        int linesPerPage() const override { return inner_->linesPerPage(); }
        void advance(double l) override { inner_->advance(l); }
        void printLine(const QString& text) override
        {
            ++lines_;
            inner_->printLine(text);
        }
        void rule() override { inner_->rule(); }
        void newPage() override { inner_->newPage(); }
        void setFont() override { inner_->setFont(); }
        void end() override { inner_->end(); }
        bool ok() const override { return inner_->ok(); }

    private:
        std::unique_ptr<ReportDevice> inner_;
        long& lines_;
    };
    QString file_;
    std::unique_ptr<QPrinter> printer_;
};

OccurrenceQuerySql::Ranges defaultRanges()
{
    OccurrenceQuerySql::Ranges r;
    r.occurrenceFin = QStringLiteral("ZZZZZZZZZZ");
    r.typeFin = QStringLiteral("ZZZZZZZZZZ");
    r.responsibleFin = QStringLiteral("ZZZZZZZZZZZZZZZ");
    r.applicationFin = QStringLiteral("ZZZZZZZZZZZZZZZ");
    r.statusFin = QStringLiteral("ZZ");
    OccurrenceQueryRules::Normalise(r);
    return r;
}

// The statements the screens build with their defaults.
QString queryStatement(const QDateTime& now, const QString& kind)
{
    OccurrenceQuerySql::QueryFilter f;
    f.ranges = defaultRanges();
    f.descriptionIni = QString(55, QLatin1Char(' '));
    f.descriptionFin = QString(55, QLatin1Char('z'));
    f.now = now;
    return OccurrenceQuerySql::OccurrenceQuery(f, kind);
}

QString situationStatement(const QDateTime& now, const QString& kind)
{
    OccurrenceQuerySql::SituationFilter f;
    f.ranges = defaultRanges();
    f.now = now;
    return OccurrenceQuerySql::SituationQuery(f, kind);
}

// Consultar on a fresh screen: seconds from the click until the grid is shown, and its data rows.
template <typename Screen>
double timeScreen(int headerRows, int& gridRows)
{
    Screen screen(AppServices());
    screen.load();
    screen.show();
    QCoreApplication::processEvents();
    auto* consultar = screen.template findChild<QPushButton*>(QStringLiteral("cmdConsultar"));
    QElapsedTimer timer;
    timer.start();
    consultar->click();
    QCoreApplication::processEvents();
    const double seconds = timer.elapsed() / 1000.0;
    gridRows = screen.grid().isVisible() ? screen.grid().rows() - headerRows : 0;
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: occurrence_query_bench KIND CONNECT_STRING [KIND CONNECT_STRING ...]\n");
        return 2;
    }
    const ScreenBenchServices services;
    bool allMet = true;
    for (int a = 1; a + 1 < argc; a += 2) {
        Session().DbKind = QString::fromLocal8Bit(argv[a]);
        const QString kind = Session().DbKind;
        Database& db = SessionDatabase();
        db.close();
        db.open(QString::fromLocal8Bit(argv[a + 1]));
        std::printf("== %s\n", qPrintable(kind));

        struct Measure {
            const char* name;
            double raw = 1e9, screen = 1e9;
            long rows = 0;
            int gridRows = 0;
        } query{"frmConXaTap (occurrence query)"}, situation{"frmConXaTad (occurrence situation)"};
        for (int run = 0; run < 3; ++run) {
            const QDateTime now = ServerNow(AppServices());
            query.raw = std::min(query.raw, TimePlainRead(db, queryStatement(now, kind), query.rows));
            query.screen = std::min(query.screen, timeScreen<frmConXaTap>(2, query.gridRows));
            situation.raw = std::min(situation.raw, TimePlainRead(db, situationStatement(now, kind), situation.rows));
            situation.screen = std::min(situation.screen, timeScreen<frmConXaTad>(1, situation.gridRows));
        }
        for (const Measure& m : {query, situation}) {
            const double ratio = m.screen / m.raw;
            allMet = allMet && ratio <= 1.2;
            std::printf("%-36s rows %6ld grid rows %6d  raw read %7.3f s  Consultar %7.3f s  ratio %.2f  goal <= 1.2: %s\n",
                        m.name, m.rows, m.gridRows, m.raw, m.screen, ratio, ratio <= 1.2 ? "met" : "not met");
        }

        const QString pdf = QStringLiteral("/tmp/occurrence_query_bench_%1.pdf").arg(kind.toLower());
        PdfReportPrinter printer(pdf);
        AppServices().reportPrinter = &printer;
        {
            frmConXaTap screen(AppServices());
            screen.load();
            screen.show();
            QCoreApplication::processEvents();
            // The default parameters for the clients C00000 to C00200: a report of about 10,000 lines.
            screen.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaFinal"))->setText(QStringLiteral("C"));
            screen.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaFinal"))->setText(QStringLiteral("00200"));
            screen.findChild<QPushButton*>(QStringLiteral("cmdConsultar"))->click();
            QElapsedTimer timer;
            timer.start();
            screen.findChild<QPushButton*>(QStringLiteral("cmdImprimir"))->click();
            QCoreApplication::processEvents();
            const double seconds = timer.elapsed() / 1000.0;
            allMet = allMet && seconds <= 10.0;
            std::printf("report to PDF: %ld lines, %.2f s (query again and pages), %.1f MB  goal <= 10 s: %s\n",
                        printer.lines, seconds, QFileInfo(pdf).size() / 1e6, seconds <= 10.0 ? "met" : "not met");
        }
        AppServices().reportPrinter = nullptr;
    }
    return allMet ? 0 : 1;
}

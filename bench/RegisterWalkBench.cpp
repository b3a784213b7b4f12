// Times the occurrence register's Próximo and Anterior through the real screen: each click reads the
// neighbouring company that has occurrences and loads it (header, counters, list). Prints the median
// and the slowest click of each direction and the program's peak memory after the walk.
//
//   register_walk_bench "CONNECT STRING" [CLICKS] [DBKIND] [START]   (default 20 clicks each way, SQLITE,
//                                                                      from the start; START: "C02500")
//
// The demo at scale: mirtxat-demo --sqlite FILE --companies 5000 --occurrences 250000

#include "BenchSupport.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/ServerNow.h"
#include "db/Database.h"
#include "occurrences/frmMovXaOcor.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The most resident memory the process has had, in MB (VmHWM).
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : 0;
}

struct Clicks {
    double median = 0;
    double slowest = 0;
};

Clicks Walk(QPushButton* button, int clicks)
{
    std::vector<double> times;
    for (int i = 0; i < clicks; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: register_walk_bench CONNECT_STRING [CLICKS] [DBKIND]\n");
        return 2;
    }
    const int clicks = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 20;
    const ScreenBenchServices services;
    Session().DbKind = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("SQLITE");
    SessionDatabase().open(QString::fromLocal8Bit(argv[1]));

    frmMovXaOcor screen(AppServices());
    screen.load();
    screen.show();
    QCoreApplication::processEvents();
    auto* next = screen.findChild<QPushButton*>(QStringLiteral("cmdPróximo"));
    auto* previous = screen.findChild<QPushButton*>(QStringLiteral("cmdAnterior"));
    auto* code = screen.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"));
    if (argc > 4) {
        // The walk goes on from the company typed there.
        const QString start = QString::fromLocal8Bit(argv[4]);
        screen.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaInicial"))->setText(start.left(1));
        code->setText(start.mid(1));
    }
    const Clicks forward = Walk(next, clicks);
    const QString reached = code->text();
    const Clicks backward = Walk(previous, clicks);
    std::printf("Próximo  %d clicks (to company %s): median %.3f s, slowest %.3f s   goal < 0.1 s: %s\n", clicks,
                qPrintable(reached), forward.median, forward.slowest, forward.median < 0.1 ? "met" : "not met");
    std::printf("Anterior %d clicks (to company %s): median %.3f s, slowest %.3f s   goal < 0.1 s: %s\n", clicks,
                qPrintable(code->text()), backward.median, backward.slowest, backward.median < 0.1 ? "met" : "not met");
    const double peak = PeakMegabytes();
    std::printf("peak memory %.0f MB   goal < 100 MB: %s\n", peak, peak < 100 ? "met" : "not met");
    return 0;
}

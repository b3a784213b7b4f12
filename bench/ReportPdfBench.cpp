// Times printing a report of 10,000 lines to a PDF file through the report frame (page header,
// page checks, 155-column lines in the report font).
//
//   report_pdf_bench [lines] [output.pdf]

#include "parts/PrintFrame.h"
#include "parts/PrinterReportDevice.h"
#include "core/ReportJob.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>

#include <cstdio>

int main(int argc, char** argv)
{
    // Set before QApplication is built, so the run needs no display; setting it afterwards would
    // not change the platform already chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    // A non-numeric count reads as 0: no lines are placed, but the device is still ended and the
    // summary still printed.
    const int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
    const QString output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/report_pdf_bench.pdf");

    QElapsedTimer timer;
    // Started before the printer is set up, so the time covers creating the PDF device and
    // finishing the file at device.end().
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    printer.setPageOrientation(QPageLayout::Landscape);
    PrinterReportDevice device(printer);
    // Read once, so every page header shows the same moment however long the run takes.
    const QDateTime now = QDateTime::currentDateTime();
    // The page header handed to the job gets the job and a page number, and prints the frame
    // header with one column caption line through the inner lambda.
    ReportJob job(device, [&](ReportJob& j, int page) {
        return PrintFrame::PrintPageHeader(j, page, QStringLiteral("10.3.1- Consulta Ocorrências"),
                                           QStringLiteral("RELAÇÃO DE OCORRÊNCIAS"), now, [](ReportJob& h) {
                                               h.PrintLine(1, QStringLiteral("Cliente     Ocorrência  Descrição"));
                                           });
    });
    // Stops at the first device failure rather than formatting the remaining lines for a broken
    // output.
    for (int i = 0; i < lines && device.ok(); ++i) {
        job.CheckPage(1);
        // Client numbers repeat after 5000 and are zero-padded to five digits: i = 7 gives "C
        // 00007", i = 5007 gives the same.
        job.Place(1, QStringLiteral("C %1").arg(i % 5000, 5, 10, QLatin1Char('0')));
        // The occurrence number is i + 1 padded to ten digits: i = 7 gives "0000000008".
        job.Place(13, QStringLiteral("%1").arg(i + 1, 10, 10, QLatin1Char('0')));
        job.Place(25, QStringLiteral("Sistema de faturamento não emite a nota fiscal de serviço após a atualização"));
        job.Place(110, QStringLiteral("10/12/2026 09:30  Pendente em atraso"));
        job.EndLine();
    }
    // Ended before the timer is read and before the file size is taken, so finishing the PDF is
    // timed and the size is that of the complete file.
    device.end();
    const qint64 ms = timer.elapsed();
    std::printf("lines %d  pages %d  time %.2f s  file %.1f MB  ok %s\n", lines, job.page(), ms / 1000.0,
                QFileInfo(output).size() / 1e6, device.ok() ? "yes" : "no");
    // Exits with 1 when the device failed, so a script can tell a broken run from a slow one.
    return device.ok() ? 0 : 1;
}

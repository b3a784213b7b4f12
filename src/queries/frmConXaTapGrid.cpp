/*
 * Fills and prints the grid of the occurrence query. Each result row is an occurrence, a response
 * or a follow-up entry, and KindOf tells them apart from the sequence and occurrence values.
 * AddRows formats the dates, days and colours by that kind, and writes the occurrence key into
 * hidden columns 16 to 18 of every row. grdconsulta_DblClick uses those hidden columns, and the
 * word in column 3, to open the attachment or the right text viewer.
 */
#include "frmConXaTap.h"

#include "core/ReportError.h"
#include "core/ReportJob.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/ResultSet.h"
#include "parts/frmConsHist.h"
#include "parts/frmConsTextoVar.h"
#include "widgets/GridHelpers.h"

#include <QCheckBox>

#include <array>

using namespace OccurrenceQueryRules;

namespace {

constexpr int GridColumns = 19;
constexpr int AttachmentCol = 10;
// Columns 16 to 18 carry no header, and widenForRow never fits them, so they stay out of the width
// calculation.
constexpr int KeyCol = 16;  // 16 to 18: the occurrence key of every row

using Align = FlexGrid::Align;

struct Column {
    const char* header0;
    const char* header1;
    Align align;
};

// Two header rows per column. The second names what a response or follow-up row shows in that
// column.
const Column Columns[GridColumns] = {
    {"", "", Align::Center},
    {"", "", Align::Left},
    {"Cliente", "", Align::Left},
    {"Ocorrência", "", Align::Left},
    {"Descrição", "Resposta/Assunto", Align::Left},
    {"Cadastro", "", Align::Center},
    {"Retorno Prev.", "Resposta", Align::Center},
    {"Dias Dec.", "", Align::Right},
    {"Conclusão", "", Align::Center},
    {"", "", Align::Left},
    {"Tipo", "Anexo", Align::Left},
    {"", "", Align::Left},
    {"Status", "", Align::Left},
    {"Resp. pela Ocorrência", "", Align::Left},
    {"Responsável", "Contato", Align::Left},
    {"Aplicação", "", Align::Left},
    {"", "", Align::Left},
    {"", "", Align::Left},
    {"", "", Align::Left},
};

// Result columns.
enum { Sequencia, TipoEmpresa, CodigoEmpresa, RazaoSocial, Ocorrencia, Descricao, Cadastro, Prevista, Conclusao,
       // Result column indexes as read from RowView; their order has to match the columns that
       // OccurrenceQuery selects.
       TipoOcor, NomeTipo, Status, DescStatus, RespOcor, Responsavel, Hora, Aplicacao, cTipoEmpresa,
       cCodigoEmpresa, cOcorrencia, flagconc };

// Ten blanks fill a date cell that a child row leaves empty.
const QString TenBlanks(10, QLatin1Char(' '));

}  // namespace

void frmConXaTap::PrepareGrid(FlexGrid& grid)
{
    dropKeptRows();
    grid.setCols(GridColumns);
    // Two header rows, so data starts at row 2.
    grid.setRows(2);
    ClearGridWidths(grid, GridColumns);
    for (int c = 0; c < GridColumns; ++c) {
        for (int r = 0; r < 2; ++r) {
            const QString text = QString::fromUtf8(r == 0 ? Columns[c].header0 : Columns[c].header1);
            if (text.isEmpty())
                continue;
            FitGridCell(grid, r, c, Columns[c].align, text);
            grid.setTextMatrix(r, c, text);
        }
        grid.setColAlignment(c, Columns[c].align);
    }
}

void frmConXaTap::AddRows(FlexGrid& grid, const RowView& row)
{
    keepForPrinting(row);
    // The kind decides every difference below: date formats, the days cell and the colours.
    const RowKind kind = KindOf(row.view(Sequencia), row.view(Ocorrencia));
    const bool occurrence = kind == RowKind::Occurrence;
    const QDateTime registration = Moment(row.view(Cadastro));
    const QDateTime forecast = Moment(row.view(Prevista));
    const QDateTime conclusion = row.isNull(Conclusao) ? QDateTime() : Moment(row.view(Conclusao));
    const QDateTime& now = queryNow();

    // Cells straight from the row stay views; the computed ones live here until the row is written.
    QString registrationText, forecastText, conclusionText;
    if (occurrence) {
        registrationText = ScreenDateTime(registration);
        forecastText = ScreenDateTime(forecast);
        conclusionText = ScreenDate(conclusion);
    } else {
        // A child row shows the date and then its Hora value after a space. grdconsulta_DblClick
        // later reads this cell back as "DD/MM/YYYY HH:MM".
        registrationText = ScreenDate(registration) + QLatin1Char(' ') + row.view(Hora).toString();
        // Only responses show a forecast date; follow-up entries get blanks.
        forecastText = kind == RowKind::Response ? ScreenDate(forecast) : TenBlanks;
        // A child's conclusion is blanked only when flagconc is exactly "N".
        conclusionText = row.view(flagconc) != u"N" ? ScreenDate(conclusion) : TenBlanks;
    }
    // Follow-up rows show a single blank for days. Other rows count the days from now, and child
    // rows also pass their Hora value.
    const QString daysText = kind == RowKind::FollowUp
                                 ? QStringLiteral(" ")
                                 : FormatDays(ElapsedDays(kind, registration, forecast, conclusion, row.view(Hora), now));
    // The type name is trimmed before CollapseBackslashes runs; on a child row this column is the
    // "Anexo" one that the double-click opens.
    const QString typeName = CollapseBackslashes(TrimmedRight(row.view(NomeTipo)).toString());
    const std::array<QStringView, GridColumns> texts = {
        TrimmedRight(row.view(TipoEmpresa)),
        TrimmedRight(row.view(CodigoEmpresa)),
        TrimmedRight(row.view(RazaoSocial)),
        TrimmedRight(row.view(Ocorrencia)),
        TrimmedRight(row.view(Descricao)),
        registrationText,
        forecastText,
        daysText,
        conclusionText,
        TrimmedRight(row.view(TipoOcor)),
        typeName,
        TrimmedRight(row.view(Status)),
        TrimmedRight(row.view(DescStatus)),
        TrimmedRight(row.view(RespOcor)),
        TrimmedRight(row.view(Responsavel)),
        TrimmedRight(row.view(Aplicacao)),
        row.view(cTipoEmpresa),
        row.view(cCodigoEmpresa),
        row.view(cOcorrencia),
    };

    const int r = grid.addRow();
    // Widths are fitted to the sixteen visible cells only.
    widenForRow(grid, r, 2, std::span(texts).first(16), 30, 40);
    grid.setRowTexts(r, texts);
    // Child rows get the grey child colour in column 3. Occurrences that are late get the late
    // colour on the forecast cell.
    if (!occurrence)
        grid.setCellBackColor(r, 3, ChildColor);
    else if (IsLate(forecast, conclusion, now))
        grid.setCellBackColor(r, 6, LateColor);
}

void frmConXaTap::grdconsulta_DblClick(int row, int col)
{
    FlexGrid& grid = *grdconsulta;
    // Rows 0 and 1 are the two header rows.
    if (row < 2 || row >= grid.rows())
        return;
    grid.setCol(col);
    const QString word = grid.textMatrix(row, 3);
    // Any word other than "RESPOSTA" or "HISTÓRICO" in column 3 means an occurrence row.
    const bool occurrence = word != QStringLiteral("RESPOSTA") && word != QStringLiteral("HISTÓRICO");
    const QString type = grid.textMatrix(row, KeyCol);
    const QString code = grid.textMatrix(row, KeyCol + 1);
    const QString number = grid.textMatrix(row, KeyCol + 2);
    // A double-click on the attachment column of a child row opens that file. A blank cell does
    // nothing.
    if (!occurrence && col == AttachmentCol) {
        const QString path = grid.textMatrix(row, AttachmentCol).trimmed();
        if (path.isEmpty())
            return;
        // With no desktop service, or when the file cannot be opened, an error naming the path is
        // reported instead.
        if (!services().desktop || !services().desktop->openWithDefaultProgram(path))
            reportError(ErrorInfo{53, QStringLiteral("Não foi possível abrir o anexo ") + path, formName()},
                        QStringLiteral("Erro na Instalação do Aplicativo"));
        return;
    }
    if (occurrence) {
        if (number.isEmpty())
            return;  // the empty row of an empty result
        frmConsHist viewer(services(), QStringLiteral("Consulte a Observação da Ocorrência"),
                           OccurrenceQuerySql::Observation(type, code, number), this);
        viewer.load();
        viewer.exec();
        return;
    }
    // The date and time of the entry, from "DD/MM/YYYY HH:MM".
    const QString when = grid.textMatrix(row, 5);
    // "DD/MM/YYYY HH:MM" gives the date from characters 0-1, 3-4 and 6-9 (DDMMYYYY) and the time
    // from 11-12 and 14-15 (HHMM).
    const QString date = when.mid(0, 2) + when.mid(3, 2) + when.mid(6, 4);
    const QString hhmm = when.mid(11, 2) + when.mid(14, 2);
    const bool followUp = word == QStringLiteral("HISTÓRICO");
    frmConsTextoVar viewer(services(),
                           followUp ? QStringLiteral("Consulte a Observação do Histórico")
                                    : QStringLiteral("Consulte a Observação da Resposta"),
                           followUp ? OccurrenceQuerySql::FollowUpText(type, code, number, date, hhmm, Session().DbKind)
                                    : OccurrenceQuerySql::ResponseText(type, code, number, date, hhmm, Session().DbKind),
                           this);
    viewer.load();
    viewer.exec();
}

void frmConXaTap::PrintHeaderLines(ReportJob& job)
{
    // The header's observation flag is set when either observations or responses will be printed.
    PrintQueryHeaderLines(job, filter_.ranges, chkImpObservacao->isChecked() || chkImpResposta->isChecked());
}

void frmConXaTap::PrintRows(ReportJob& job)
{
    // The three boxes are read once, before the kept rows are printed.
    const QueryReportOptions options{chkImpObservacao->isChecked(), chkImpResposta->isChecked(),
                                     chkImpHistorico->isChecked()};
    printKeptRows([&](const ResultSet& rows, TextReader& texts) {
        PrintQueryReport(job, rows, options, texts, queryNow());
    });
}

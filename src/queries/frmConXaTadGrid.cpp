/*
 * Fills, sorts and prints the grid of the situation screen. PrepareGrid clears the kept rows and
 * the counts before a run. AddRows then keeps each result row for printing, classifies it against
 * queryNow and adds to the pending, late and concluded counts. QueryFilled shows those counts once
 * rows have arrived. Each date or day column has a hidden twin holding a numeric sort key, and
 * header clicks sort on that twin.
 */
#include "frmConXaTad.h"

#include "core/ReportJob.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/ResultSet.h"
#include "parts/frmConsHist.h"
#include "widgets/GridHelpers.h"

#include <QCheckBox>
#include <QLabel>

#include <array>
#include <cmath>

using namespace OccurrenceQueryRules;

namespace {

// There are seventeen visible columns (0 to 16) and four hidden sort keys (17 to 20).
constexpr int GridColumns = 21;
// Columns 5 to 8 map to 17 to 20. For example, a click on "Dias Decorridos" (7) sorts on column
// 19.
constexpr int SortKeyOffset = 12;  // the hidden sort key of a date or day column lies 12 columns right

using Align = FlexGrid::Align;

struct Column {
    const char* header;
    Align align;
};

// One header and one alignment per grid column. Empty headers are left unwritten by PrepareGrid
// but still get their alignment.
const Column Columns[GridColumns] = {
    {"", Align::Center},
    {"", Align::Left},
    {"Cliente", Align::Left},
    {"Ocorrência", Align::Left},
    {"Descrição", Align::Left},
    {"Cadastro", Align::Center},
    {"Retorno Prev.", Align::Center},
    {"Dias Decorridos", Align::Right},
    {"Conclusão", Align::Center},
    {"Situação", Align::Left},
    {"", Align::Left},
    {"Tipo", Align::Left},
    {"", Align::Left},
    {"Status", Align::Left},
    {"Resp. pela Ocorrência", Align::Left},
    {"Responsável", Align::Left},
    {"Aplicação", Align::Left},
    {"", Align::Left},
    {"", Align::Left},
    {"", Align::Left},
    {"", Align::Left},
};

// Result columns.
enum { TipoEmpresa, CodigoEmpresa, RazaoSocial, Ocorrencia, Descricao, Cadastro, Prevista, Conclusao, TipoOcor,
       // Result column indexes as read from RowView; their order has to match the columns that
       // SituationQuery selects.
       NomeTipo, Status, DescStatus, RespOcor, Responsavel, Aplicacao, NomeAbrev, Acompanha };


// The digits of a stored moment "YYYY-MM-DD HH:MM..." as "YYYYMMDDHHMM" (or "YYYYMMDD"), in the
// order the grid's numeric sort needs; `none` when the moment is missing.
QString sortKey(const QDateTime& moment, QStringView stored, bool withTime, const QString& none)
{
    // An invalid moment gives the caller's fallback: "0" for the timed keys, "00000000" for the
    // conclusion key.
    if (!moment.isValid())
        return none;
    QString key;
    key.reserve(12);
    // Takes characters 0-3, 5-6 and 8-9 (year, month and day), so the separators are skipped and a
    // date becomes eight digits.
    key.append(stored.mid(0, 4)).append(stored.mid(5, 2)).append(stored.mid(8, 2));
    if (withTime)
        key.append(stored.size() >= 16 ? stored.mid(11, 2) : QStringView(u"00"))
            .append(stored.size() >= 16 ? stored.mid(14, 2) : QStringView(u"00"));
    return key;
}

QString plainNumber(double days)
{
    // Four decimals with the decimal comma, read back by the grid's numeric sort; the days are never
    // negative. Built from the whole ten-thousandths: the general number formatter costs more than
    // the rest of the row.
    const qint64 units = std::llround(days * 10000.0);
    // Rounds to ten-thousandths, then splits them. For example, 2.5 days gives 25000 units, which
    // becomes "2" and then "," followed by "5000".
    QString text = QString::number(units / 10000);
    text += QLatin1Char(',');
    const int rest = int(units % 10000);
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        text += QChar(u'0' + rest / divisor % 10);
    return text;
}

}  // namespace

void frmConXaTad::clearCounts()
{
    // Resets all three counters and blanks their labels.
    counts_ = {};
    for (QLabel* count : {lblQtdPendente, lblQtdAtraso, lblQtdConc})
        count->clear();
}

void frmConXaTad::PrepareGrid(FlexGrid& grid)
{
    // Both the rows kept for printing and the counts belong to one run, so both are cleared before
    // the grid is rebuilt.
    dropKeptRows();
    clearCounts();
    grid.setCols(GridColumns);
    // Only the header row is left.
    grid.setRows(1);
    ClearGridWidths(grid, GridColumns);
    for (int c = 0; c < GridColumns; ++c) {
        const QString text = QString::fromUtf8(Columns[c].header);
        if (!text.isEmpty()) {
            FitGridCell(grid, 0, c, Columns[c].align, text);
            grid.setTextMatrix(0, c, text);
        }
        grid.setColAlignment(c, Columns[c].align);
    }
}

void frmConXaTad::AddRows(FlexGrid& grid, const RowView& row)
{
    // Each row is kept first, so the printed report sees every row the grid does.
    keepForPrinting(row);
    const QDateTime& now = queryNow();
    const QDateTime registration = Moment(row.view(Cadastro));
    const QDateTime forecast = Moment(row.view(Prevista));
    const QDateTime conclusion = row.isNull(Conclusao) ? QDateTime() : Moment(row.view(Conclusao));
    // A row counts as in follow-up when its Acompanha value is exactly "1".
    const Situation situation = Classify(forecast, conclusion, row.view(Acompanha) == u"1", now);
    const double days = ElapsedDays(RowKind::Occurrence, registration, forecast, conclusion, {}, now);
    // Each row is either concluded or pending. Late is counted only among pending rows, so it is
    // never more than the pending count.
    if (conclusion.isValid()) {
        ++counts_.concluded;
    } else {
        ++counts_.pending;
        if (IsLate(forecast, conclusion, now))
            ++counts_.late;
    }

    // Cells straight from the row stay views; the computed ones live here until the row is written.
    static const QString Zero = QStringLiteral("0");
    static const QString NoDate = QStringLiteral("00000000");
    const QString registrationText = ScreenDateTime(registration);
    const QString forecastText = ScreenDateTime(forecast);
    const QString daysText = FormatDays(days);
    const QString conclusionText = ScreenDate(conclusion);
    const QString registrationKey = sortKey(registration, row.view(Cadastro), true, Zero);
    const QString forecastKey = sortKey(forecast, row.view(Prevista), true, Zero);
    const QString daysKey = plainNumber(days);
    // The conclusion key has no time part and falls back to eight zeros when the row has no
    // conclusion date.
    const QString conclusionKey = sortKey(conclusion, row.view(Conclusao), false, NoDate);
    const std::array<QStringView, GridColumns> texts = {
        row.view(TipoEmpresa),
        row.view(CodigoEmpresa),
        TrimmedRight(row.view(RazaoSocial)),
        row.view(Ocorrencia),
        TrimmedRight(row.view(Descricao)),
        registrationText,
        forecastText,
        daysText,
        conclusionText,
        situation.text,
        TrimmedRight(row.view(TipoOcor)),
        TrimmedRight(row.view(NomeTipo)),
        row.view(Status),
        TrimmedRight(row.view(DescStatus)),
        TrimmedRight(row.view(RespOcor)),
        TrimmedRight(row.view(Responsavel)),
        TrimmedRight(row.view(Aplicacao)),
        registrationKey,
        forecastKey,
        daysKey,
        conclusionKey,
    };

    const int r = grid.addRow();
    // Widths are fitted to the seventeen visible cells only, so the hidden sort keys never widen
    // the grid.
    widenForRow(grid, r, 1, std::span(texts).first(17), 40, 50);
    grid.setRowTexts(r, texts);
    // A positive delay marks the forecast return cell (column 6) in the late colour.
    if (situation.delay > 0)
        grid.setCellBackColor(r, 6, LateColor);
}

void frmConXaTad::QueryFilled(bool any)
{
    // With no rows, the labels stay blank as PrepareGrid left them.
    if (any)
        showCounts();
}

void frmConXaTad::showCounts()
{
    auto count = [](int n) { return FormatPattern(Currency::FromUnits(n), QStringLiteral("##,##0")); };
    lblQtdPendente->setText(QStringLiteral("Pendentes: ") + count(counts_.pending));
    lblQtdAtraso->setText(QStringLiteral("Em atraso: ") + count(counts_.late));
    lblQtdConc->setText(QStringLiteral("Concluídas: ") + count(counts_.concluded));
}

void frmConXaTad::grdconsulta_HeaderClick(int col)
{
    FlexGrid& grid = *grdconsulta;
    // Nothing happens for a grid holding only the header, or for a click outside columns 0 to 16,
    // so the hidden key columns are never sorted on directly.
    if (grid.rows() <= 1 || col < 0 || col > 16)
        return;
    // Date and day columns sort numerically on their hidden key; all others sort as text.
    // sortToggle_ is shared by all columns.
    if (col >= 5 && col <= 8)
        SortGridByToggle(grid, col + SortKeyOffset, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else
        SortGridByToggle(grid, col, FlexGrid::SortKind::Text, false, sortToggle_);
}

void frmConXaTad::grdconsulta_DblClick(int row)
{
    FlexGrid& grid = *grdconsulta;
    // Row 0 is the header, and a row with an empty occurrence cell is not a result row.
    if (row < 1 || row >= grid.rows() || grid.textMatrix(row, 3).isEmpty())
        return;
    // The observation is looked up by the company type, company code and occurrence in columns 0,
    // 1 and 3.
    frmConsHist viewer(services(), QStringLiteral("Consulte a Observação da Ocorrência"),
                       OccurrenceQuerySql::Observation(grid.textMatrix(row, 0), grid.textMatrix(row, 1),
                                                       grid.textMatrix(row, 3)),
                       this);
    viewer.load();
    viewer.exec();
}

void frmConXaTad::PrintHeaderLines(ReportJob& job)
{
    PrintSituationHeaderLines(job, filter_, chkImpObservacao->isChecked());
}

void frmConXaTad::PrintRows(ReportJob& job)
{
    printKeptRows([&](const ResultSet& rows, TextReader& texts) {
        // The report reads the kept rows and uses the same queryNow moment as the grid.
        PrintSituationReport(job, rows, filter_.date, chkImpObservacao->isChecked(), texts, queryNow());
    });
}

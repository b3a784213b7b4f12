// The list of the occurrence's entries with its totals, the walk through all entries, and the writes.
// Both rows of an entry are written in one transaction, so that they never differ.
#include "frmMovXaApo.h"

#include "OccurrenceSql.h"
#include "core/Dates.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "widgets/BusyCursor.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/MaskedEdit.h"
#include "widgets/NavigationPaused.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Columns 0 to 12 are shown. Columns 13 to 17 get zero width in refreshGrid and hold raw values
// that the sorting and the double-click read back.
constexpr int GridColumns = 18;
const QString GridHeaders = QStringLiteral(
    "<Atividade|^Data|^Início|^Fim|>Horas/Qtd Apontada|<|<|<Emp|<Recurso|<|<Descrição|<Ult. Atualização|^|<|<|<|<|<");
const QString GridCapacityMessage =
    QStringLiteral("Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação");

// Unlike the ShownTime of the checks, a blank time gives an empty cell, as for quantity entries
// that have no end.
QString ShownTime(QStringView hhmm)
{
    if (hhmm.trimmed().isEmpty())
        return {};
    return hhmm.left(2).toString() + QLatin1Char(':') + hhmm.mid(2, 2).toString();
}

}  // namespace

// Lists the entries of the application and occurrence on the screen and rebuilds the totals. A row
// with a non-blank end adds its time range to the hour total; any other row adds its quantity to
// the quantity total.
void frmMovXaApo::refreshGrid()
{
    FlexGrid& g = *grdconsulta;
    ResetGridToHeader(g, GridColumns, GridHeaders);
    for (int col = 13; col < GridColumns; ++col)
        g.setColWidth(col, 0);
    TimeEntryRules::Totals totals;
    const QString sql = TimeEntrySql::Listing(txtAplicacao->text(), txtOcorrencia->text());
    const GridFillResult filled = FillGridRows(g, database(), sql, cellCapacity_, [&](const RowView& row) {
        const auto view = [&](int col) { return row.view(col); };
        const QString start = view(1).toString();
        const QString end = view(2).toString();
        const bool range = !end.trimmed().isEmpty();
        const Currency quantity = ParseAmount(view(3).toString(), QStringLiteral("."));
        if (range)
            totals.addRange(start, end);
        else
            totals.addQuantity(quantity);
        const QString date = DateDigits(view(0));
        const QString lastWrite = DateDigits(view(11));
        const auto shownDate = [](const QString& ddmmyyyy) {
            return ddmmyyyy.isEmpty() ? QString() : ddmmyyyy.left(2) + QLatin1Char('/') + ddmmyyyy.mid(2, 2) +
                                                        QLatin1Char('/') + ddmmyyyy.mid(4);
        };
        // Reorders day-month-year digits as characters 5–8, 3–4 and 1–2, so that the hidden date
        // columns sort in date order as text or as numbers.
        const auto ymd = [](const QString& ddmmyyyy) { return ddmmyyyy.mid(4) + ddmmyyyy.mid(2, 2) + ddmmyyyy.left(2); };
        // The hidden cells 13 to 17 hold the date key, the raw start, the raw end, the quantity in
        // a dot-decimal ungrouped pattern and the last-write key, so the visible cells can be
        // shown formatted.
        const QString cells[GridColumns] = {
            view(5).toString(),
            shownDate(date),
            ShownTime(view(1)),
            ShownTime(view(2)),
            range ? TimeEntryRules::DurationText(start, end)
                  : FormatPattern(quantity, QStringLiteral("###,##0.00")).trimmed(),
            view(4).toString(),
            TrimmedRight(view(6)).toString(),
            view(7).toString(),
            view(8).toString(),
            TrimmedRight(view(9)).toString(),
            TrimmedRight(view(10)).toString(),
            TrimmedRight(view(12)).toString(),
            shownDate(lastWrite),
            ymd(date),
            start,
            end,
            FormatPattern(quantity, QStringLiteral("#####0.00")).trimmed(),
            ymd(lastWrite)};
        const int r = g.addRow();
        for (int col = 0; col <= 12; ++col) {
            // Hours/quantity is right-aligned, the date, the times and column 12 are centred, and
            // the rest are left-aligned.
            const FlexGrid::Align align = col == 4 ? FlexGrid::Align::Right
                                          : (col >= 1 && col <= 3) || col == 12 ? FlexGrid::Align::Center
                                                                                : FlexGrid::Align::Left;
            FitGridCell(g, r, col, align, cells[col]);
        }
        // Only the visible cells are fitted, but every one of the 18 texts is stored in the row.
        QStringView texts[GridColumns];
        for (int col = 0; col < GridColumns; ++col)
            texts[col] = cells[col];
        g.setRowTexts(r, texts);
    });
    if (filled.full)
        message(GridCapacityMessage);
    // The description takes what the other columns leave of the grid's width.
    int others = 0;
    for (int col = 0; col <= 12; ++col)
        if (col != 10)
            others += g.colWidth(col);
    if (others + g.colWidth(10) < g.widthTwips() - 400)
        g.setColWidth(10, g.widthTwips() - 400 - others);
    // Fixed rows and columns are set only when there is at least one data row beside the header.
    if (g.rows() > 1) {
        g.setFixedRows(1);
        g.setFixedCols(2);
        g.setRow(1);
        g.setCol(2);
    }
    g.show();
    lblTotalHoras->setText(totals.hoursText());
    lblTotalQtd->setText(totals.quantityText());
}

// Column 0 and columns 5 to 11 sort by their own text. Date, times and quantity (columns 1 to 4)
// sort numerically by their hidden twins 13 to 16, and column 12 by the last-write key in 17. The
// one sortToggle_ is passed for every column.
void frmMovXaApo::grdconsulta_HeaderClick(int col)
{
    if (col < 0 || col > 12)
        return;
    if (col >= 1 && col <= 4)
        SortGridByToggle(*grdconsulta, col + 12, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else if (col == 12)
        SortGridByToggle(*grdconsulta, 17, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, false, sortToggle_);
}

void frmMovXaApo::grdconsulta_DblClick(int row)
{
    FlexGrid& g = *grdconsulta;
    // Row 0 is the header; clicks on it or beyond the last row do nothing.
    if (row < 1 || row >= g.rows())
        return;
    const auto cell = [&](int col) { return g.textMatrix(row, col); };
    // A row with a blank activity resets the confirmed captions and offers a new entry instead of
    // loading one.
    if (cell(0).trimmed().isEmpty()) {
        for (QLabel* caption : {lblAplicacaoCaption, lblOcorrenciaCaption, lblRecursoCaption, lblDataCaption,
                                lblInicioCaption})
            setConfirmed(caption, false);
        txtInicio->setFocus();
        setButtons(Buttons::NewEntry);
        return;
    }
    const QString ymd = cell(13);
    txtAtividade->setText(cell(0));
    // The hidden date key is turned back into the day-month-year digits of the date field.
    txtDataIni->setDigits(ymd.mid(6, 2) + ymd.mid(4, 2) + ymd.left(4));
    txtInicio->setDigits(cell(14));
    if (cell(15).trimmed().isEmpty())
        txtFim->clear();
    else
        txtFim->setDigits(cell(15));
    txtQuantidade->setText(
        FormatPattern(ParseAmount(cell(16), QStringLiteral(".")), QStringLiteral("#,##0.00")).trimmed());
    // The application and occurrence are not taken from the row, because the grid lists only those
    // already on the screen. checkOccurrence, run from fillLabelsOfLoadedEntry, sets
    // servingCompany_ again from the occurrence.
    servingCompany_ = cell(7);
    txtRecurso->setText(cell(8));
    txtDescricao->setText(cell(10));
    RunDbStep([this] {
        // This also takes the snapshot in loaded_, so a later delete removes the entry that was
        // clicked.
        fillLabelsOfLoadedEntry();
        lblUnidMedida->setText(txtFim->isBlank() ? grdconsulta->textMatrix(grdconsulta->row(), 5)
                                                 : TimeEntrySql::HourUnit);
        origin_ = TimeEntrySql::OwnOrigin;
        setConfirmed(lblDataCaption, true);
        setConfirmed(lblInicioCaption, true);
        txtInicio->setFocus();
        setButtons(Buttons::LoadedEntry);
    });
}

// Finds the neighbouring entry in the given direction for the application and resource on the
// screen, and loads it with its own application when one exists. When none is found the fields
// stay as they are, but the buttons are still turned off and the grid is rebuilt.
void frmMovXaApo::navigate(TimeEntrySql::Direction direction)
{
    RunDbStep([&] {
        BusyCursor busy;
        const ResultSet found = TimeEntryRules::NeighbourEntry(database(), direction, Session().DbKind,
                                                               txtAplicacao->text(), txtRecurso->text());
        if (!found.isEmpty())
            loadEntry(found, true);
        setButtons(Buttons::AllOff);
        refreshGrid();
        txtAplicacao->setFocus();
    });
}

// Validation runs inside the database step. If it fails, the edit buttons are never disabled and
// focus stays on the failing field. The write date comes from the server clock.
void frmMovXaApo::save(bool inserting)
{
    NavigationPaused paused(*this);
    RunDbStep([this, inserting] {
        if (!validateAll(inserting))
            return;
        DisableEditButtons();
        BusyCursor busy;
        const QString dbKind = Session().DbKind;
        TimeEntrySql::Entry e = entry();
        e.today = serverNow().toString(DateFormat::FieldDate);
        using TimeEntryRules::Written;
        const Written outcome = inserting ? TimeEntryRules::Insert(database(), e, dbKind)
                                          : TimeEntryRules::Update(database(), e, dbKind);
        switch (outcome) {
        case Written::Saved:
            // The snapshot becomes what was just written, so a delete after a change removes the
            // changed key.
            loaded_ = e;
            refreshGrid();
            txtAplicacao->setFocus();
            return;
        case Written::Locked:
            // Nothing was stored: what is on the screen can be saved again.
            message(LockWarningText, MessageIcon::Warning);
            setButtons(inserting ? Buttons::NewEntry : Buttons::LoadedEntry);
            return;
        case Written::Overlap:
            // Another workstation took this start meanwhile: what was typed stays for a new start.
            message(QStringLiteral("Já existe apontamento em Ocorrências para as %1. Corrija e tente novamente.")
                        .arg(ShownTime(e.start)),
                    MessageIcon::Warning);
            setConfirmed(lblInicioCaption, false);
            refreshGrid();
            txtInicio->setFocus();
            return;
        // With the snapshot gone, cmdExcluir does nothing until another entry is loaded.
        case Written::Gone:
            message(QStringLiteral("Apontamento não encontrado: foi excluído por outro usuário. Os dados informados "
                                   "podem ser incluídos como novo apontamento."),
                    MessageIcon::Warning);
            loaded_.reset();
            refreshGrid();
            txtInicio->setFocus();
            return;
        }
    });
}

void frmMovXaApo::cmdIncluir_Click()
{
    save(true);
}

void frmMovXaApo::cmdAlterar_Click()
{
    save(false);
}

// Deletes the snapshot taken at load or save, not the typed values; without one the button does
// nothing.
void frmMovXaApo::cmdExcluir_Click()
{
    if (!loaded_)
        return;
    NavigationPaused paused(*this);
    RunDbStep([this] {
        DisableEditButtons();
        BusyCursor busy;
        switch (TimeEntryRules::Delete(database(), *loaded_, Session().DbKind)) {
        case TimeEntryRules::Deletion::Deleted:
            loaded_.reset();
            break;
        // A locked entry keeps the snapshot and returns before the grid refresh, so the delete can
        // be tried again.
        case TimeEntryRules::Deletion::Locked:
            message(LockWarningText + QLatin1Char('.'), MessageIcon::Warning);
            setButtons(Buttons::LoadedEntry);
            return;
        // A refusal keeps the snapshot, and the grid is still refreshed.
        case TimeEntryRules::Deletion::Refused:
            message(QStringLiteral("Apontamento não pode ser excluído, há registros associados a ele."),
                    MessageIcon::Warning);
            break;
        }
        refreshGrid();
        txtAplicacao->setFocus();
    });
}

// Resets the remembered fields and the quantity to their starting values, including groupUnit_,
// which goes back to BlankEnd as it was at construction. The grid is then rebuilt for a blank
// application and occurrence.
void frmMovXaApo::cmdLimpar_Click()
{
    setButtons(Buttons::AllOff);
    for (QLabel* caption : {lblAplicacaoCaption, lblOcorrenciaCaption, lblRecursoCaption, lblDataCaption,
                            lblInicioCaption})
        setConfirmed(caption, false);
    for (QLineEdit* field : {txtAplicacao, txtOcorrencia, txtRecurso, static_cast<QLineEdit*>(txtDataIni),
                             static_cast<QLineEdit*>(txtInicio), static_cast<QLineEdit*>(txtFim), txtAtividade,
                             txtDescricao})
        field->clear();
    for (QLabel* label : {lblDescricaoAplicacao, lblDescOcorrencia, lblDescEmpresa, lblDescCodigoEmp,
                          lblDescricaoRecurso, lblUnidMedida, lblDescricaoAtiv})
        label->clear();
    txtQuantidade->setText(QStringLiteral("0"));
    clearOccurrenceState();
    appStartYmd_.clear();
    appCloseYmd_.clear();
    groupUnit_ = TimeEntrySql::BlankEnd;
    origin_.clear();
    loaded_.reset();
    RunDbStep([this] { refreshGrid(); });
    txtAplicacao->setFocus();
}

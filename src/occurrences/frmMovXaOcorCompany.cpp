// The client company of the register: its check, its header, the counters, the list of its
// occurrences, and the walk from one company to the next.
#include "frmMovXaOcor.h"

#include "core/Dates.h"
#include "core/Characters.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/CompanyDetailsSql.h"
#include "widgets/BusyCursor.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/MaskedEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Handles the client company of the register. checkCompany confirms the typed company through
// companyHeader_ and then fills the header labels, the grid of its occurrences and four counters.
// A failed check, or an edit of the company key, clears everything shown for the previous company.
// The grid holds 21 visible columns and four zero-width columns of date sort keys that header
// clicks sort on, and a double click copies a row back into the fields and runs checkNumber.
// navigate steps to a neighbouring company's occurrence, and cmdLimpar_Click resets the screen.
constexpr int GridColumns = 25;
// There are 21 headings, one for each visible column; the hidden key columns 21 to 24 get none.
const QString GridHeaders = QStringLiteral(
    "<Ocorrência|<Descrição|<Resp. pela Ocor.|<Emp|<|<Unidade|<|<Aplicação|<|<Tipo|<|<Status|<|^Cadastro|<|^Retorno "
    "Prev.|^Conclusão|<Responsável|<Matr. Concl.|^Ult. Atualização|<");
const QString GridCapacityMessage =
    QStringLiteral("Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação");

// The hidden sort key behind each date column of the grid.
int DateKeyColumn(int col)
{
    // Maps visible columns 13, 15, 16 and 19 to key columns 21 to 24, in the order refreshGrid
    // writes the keys. Any other column gives -1, which both the centring and the header sort test
    // for.
    switch (col) {
    case 13: return 21;
    case 15: return 22;
    case 16: return 23;
    case 19: return 24;
    default: return -1;
    }
}

void SetCounter(QLabel* label, qint64 count, bool alarm)
{
    label->setText(QString::number(count));
    QPalette palette = label->palette();
    // The background turns red only when alarm is set and the count is positive; otherwise it
    // takes the style's standard button colour. resetCounters passes false, so zeroed counters
    // never show red.
    palette.setColor(QPalette::Window, alarm && count > 0 ? QColor(Qt::red) : label->style()->standardPalette().color(QPalette::Button));
    label->setPalette(palette);
}

}  // namespace

void frmMovXaOcor::normaliseCompanyKey()
{
    companyHeader_->normalise();
}

bool frmMovXaOcor::checkCompany()
{
    const CompanyHeader::Checked checked = companyHeader_->check(database());
    // Any outcome other than Found clears the header and the occurrence and turns the buttons off
    // before showing the header's own message.
    if (checked.outcome != CompanyHeader::Check::Found) {
        clearHeader();
        clearOccurrence();
        setButtons(Buttons::AllOff);
        return warn(txtCodigoEmpresaInicial, checked.message);
    }
    fillHeader(checked.company);
    refreshGrid();
    refreshCounters();
    setCompanyLabelsConfirmed(true);
    // During validateAll or navigate, which set validating_, the focus is left where it is.
    if (!validating_)
        txtOcorrencia->setFocus(Qt::TabFocusReason);
    return true;
}

void frmMovXaOcor::fillHeader(const ResultSet& c)
{
    lblEmpresa->setText(c.value(0, u"AEMPR_RAZAO_SOCIAL"));
    lblEndereco->setText(CompanyDetailsSql::AddressLine(c));
    lblCNPJ->setText(CompanyDetailsSql::TaxNumber(c));
    const QString representative = c.value(0, u"AEMPR_REPR");
    const QString status = c.value(0, u"AEMPR_STATUS");
    // The representative and status codes from the company row feed FactsOfCompany, together with
    // the server's current day key.
    const OccurrenceRules::CompanyFacts facts =
        OccurrenceRules::FactsOfCompany(database(), txtTipoEmpresaInicial->text(), txtCodigoEmpresaInicial->text(),
                                        representative, status, serverNow().toString(DateFormat::DayKey));
    lblCodRepresentante->setText(representative);
    lblDescRepresentante->setText(facts.representativeName);
    lblDataAtu->setText(CompanyDetailsSql::StoredDate(c.value(0, u"AEMPR_DT_ULT_ATUAL")));
    lblDataCadastro->setText(CompanyDetailsSql::StoredDate(c.value(0, u"AEMPR_DT_CADASTRO")));

    const auto latest = [](const std::optional<OccurrenceRules::LatestDocument>& document, QLabel* company,
                           QLabel* date) {
        // A missing last order or invoice clears both of its labels.
        company->setText(document ? document->company : QString());
        date->setText(document ? CompanyDetailsSql::StoredDate(document->storedDate) : QString());
    };
    latest(facts.lastOrder, lblEmpPedido, lblUltPedido);
    latest(facts.lastInvoice, lblEmpNF, lblUltNotaF);

    // The status label shows the description followed by the code, or only the code when no
    // description exists.
    lblStatus->setText(facts.statusDescription ? *facts.statusDescription + QStringLiteral(" - ") + status : status);
    lblAcaoComercial->setText(facts.activeCommercialAction
                                  ? QStringLiteral("Cliente possui Ação Comercial Ativa no momento")
                                  : QStringLiteral("Cliente não possui Ação Comercial Ativa no momento"));
}

void frmMovXaOcor::clearHeader()
{
    for (QLabel* label : {lblEmpresa, lblAcaoComercial, lblEndereco, lblCNPJ, lblCodRepresentante, lblDescRepresentante,
                          lblEmpPedido, lblUltPedido, lblEmpNF, lblUltNotaF, lblDataCadastro, lblDataAtu, lblStatus})
        label->clear();
}

// The occurrence fields and labels emptied, with the defaults of a new occurrence.
void frmMovXaOcor::clearOccurrence()
{
    for (QLineEdit* field : {txtOcorrencia, txtDescricao, txtEmpresa, txtUnidade, txtAplicacao, txtTipo, txtStatus,
                             txtRespOcor})
        field->clear();
    for (QLabel* label : {lblNomeEmpresa, lblTxtUnidade, lblTxtAplicacao, lblTxtTipo, lblTxtStatus})
        label->clear();
    txtConclusao->clear();
    txtObservacoes->clear();
    // Both time fields take the server's current time, so a fresh form has equal registration and
    // forecast times, two days apart.
    const QDateTime now = serverNow();
    txtCadastro->setDigits(now.toString(DateFormat::FieldDate));
    txtInicio->setDigits(now.toString(DateFormat::FieldTime));
    txtPrevista->setDigits(now.date().addDays(2).toString(DateFormat::FieldDate));
    txtFim->setDigits(now.toString(DateFormat::FieldTime));
    txtResponsavel->setText(Session().UserId);
    setButtons(Buttons::NewOccurrence);
}

// A change of the client company's type or code: what the screen showed belongs to another company.
void frmMovXaOcor::companyKeyEdited()
{
    clearHeader();
    clearOccurrence();
    setCompanyLabelsConfirmed(false);
    // The grid stays hidden until refreshGrid finds at least one data row.
    grdconsulta->setEnabled(false);
    grdconsulta->hide();
}

void frmMovXaOcor::setCompanyLabelsConfirmed(bool confirmed)
{
    companyHeader_->setConfirmed(confirmed);
}

void frmMovXaOcor::refreshCounters()
{
    const OccurrenceRules::Counters counters = OccurrenceRules::CountOccurrences(
        database(), Characters::Left(txtTipoEmpresaInicial->text(), 1),
        Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), 5), serverNow(), Session().DbKind);
    // Only the pending and late counters can turn red; total and concluded never do.
    SetCounter(lblTotalOcorrencias, counters.total, false);
    SetCounter(lblTotalPendentes, counters.pending, true);
    SetCounter(lblTotalEmAtraso, counters.late, true);
    SetCounter(lblTotalConcluidas, counters.concluded, false);
}

void frmMovXaOcor::resetCounters()
{
    for (QLabel* counter : {lblTotalOcorrencias, lblTotalPendentes, lblTotalEmAtraso, lblTotalConcluidas})
        SetCounter(counter, 0, false);
}

void frmMovXaOcor::refreshGrid()
{
    FlexGrid& g = *grdconsulta;
    // The grid stays disabled while it fills. It is enabled and shown again only when a data row
    // exists, so with no rows it keeps its earlier visibility.
    g.setEnabled(false);
    ResetGridToHeader(g, GridColumns, GridHeaders);
    // The key columns get zero width, so they stay invisible but can still be sorted on.
    for (int col = 21; col < GridColumns; ++col)
        g.setColWidth(col, 0);

    const QString type = Characters::Left(txtTipoEmpresaInicial->text(), 1);
    const QString code = Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), 5);
    // A blank type is passed to the listing as a single space.
    const QString sql = OccurrenceSql::Listing(type.isEmpty() ? QStringLiteral(" ") : type, code);

    // The descriptions of each code are asked once per fill, however many rows carry the code.
    CodeLookups::MemoScope memo(lookups_);
    lookups_.PreloadListNames(Session().DbKind);
    // FillGridRows stops at cellCapacity_, and filled.full then triggers the capacity notice.
    const GridFillResult filled = FillGridRows(g, database(), sql, cellCapacity_, [&](const RowView& row) {
        const auto view = [&](int col) { return row.view(col); };
        const auto moment = [&](int col, bool withTime) {
            return GridMoment(row.view(col), row.isNull(col), withTime);
        };
        const QString servingCompany = view(5).toString();
        const QString unit = view(6).toString();
        const QString application = view(7).toString();
        const QString occurrenceType = view(8).toString();
        const QString status = view(9).toString();
        const QString companyName = lookups_.SuiteCompanyName(servingCompany, QStringLiteral("A"));
        const QString unitName = lookups_.UnitName(servingCompany, unit, QStringLiteral("A"));
        const QString applicationName = lookups_.ApplicationName(application, QStringLiteral("N"));
        const QString typeName = lookups_.OccurrenceTypeName(occurrenceType);
        const QString statusName = lookups_.OccurrenceStatusName(status);
        const QString registration = moment(10, true);
        const QString forecast = moment(11, true);
        const QString conclusion = moment(12, false);
        const QString lastWrite = moment(16, false);
        // The cells reorder the query columns. Visible column 13 is query column 10 formatted with
        // its time, while visible 17 is query column 13.
        const QStringView cells[21] = {view(2),      TrimmedRight(view(3)), view(4),       view(5),  companyName,
                                       view(6),      unitName,              view(7),       applicationName,
                                       view(8),      typeName,              view(9),       statusName,
                                       registration, view(14),              forecast,      conclusion,
                                       view(13),     view(15),              lastWrite,     view(17)};
        // The hidden sort keys of the four dates.
        const QString keys[4] = {GridMomentKey(row.view(10), row.isNull(10), true),
                                 GridMomentKey(row.view(11), row.isNull(11), true),
                                 GridMomentKey(row.view(12), row.isNull(12), false),
                                 GridMomentKey(row.view(16), row.isNull(16), false)};
        // The 21 visible texts and the four keys together fill all 25 columns of the row.
        QStringView texts[GridColumns];
        std::copy(std::begin(cells), std::end(cells), texts);
        std::copy(std::begin(keys), std::end(keys), texts + 21);

        const int r = g.addRow();
        for (int col = 0; col < 21; ++col) {
            const bool centred = DateKeyColumn(col) >= 0;
            FitGridCell(g, r, col, centred ? FlexGrid::Align::Center : FlexGrid::Align::Left, cells[col]);
        }
        g.setRowTexts(r, texts);
    });
    if (filled.full)
        message(GridCapacityMessage);
    if (g.rows() > 1) {
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setRow(1);
        g.setCol(0);
        g.setEnabled(true);
        g.show();
    }
}

void frmMovXaOcor::grdconsulta_HeaderClick(int col)
{
    // Columns outside 0 to 20 are ignored, so the hidden keys are never sorted directly. Date
    // headers sort numerically on their key column, and sortToggle_ is shared by all columns.
    if (col < 0 || col > 20)
        return;
    const int keyCol = DateKeyColumn(col);
    if (keyCol >= 0)
        SortGridByToggle(*grdconsulta, keyCol, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, false, sortToggle_);
}

void frmMovXaOcor::grdconsulta_DblClick(int row)
{
    FlexGrid& g = *grdconsulta;
    // Row 0 is the header. A row whose number is empty starts a new occurrence with a number of
    // ten blanks.
    if (row < 1 || row >= g.rows())
        return;
    const auto cell = [&](int col) { return g.textMatrix(row, col); };
    if (cell(0).isEmpty()) {
        txtOcorrencia->setText(QString(10, QLatin1Char(' ')));
        setButtons(Buttons::NewOccurrence);
        txtDescricao->setFocus();
        return;
    }
    txtOcorrencia->setText(cell(0));
    txtDescricao->setText(cell(1));
    txtRespOcor->setText(cell(2));
    txtEmpresa->setText(cell(3));
    lblNomeEmpresa->setText(cell(4));
    txtUnidade->setText(cell(5));
    lblTxtUnidade->setText(cell(6));
    txtAplicacao->setText(cell(7));
    lblTxtAplicacao->setText(cell(8));
    txtTipo->setText(cell(9));
    lblTxtTipo->setText(cell(10));
    txtStatus->setText(cell(11));
    lblTxtStatus->setText(cell(12));
    // The date is the first ten characters of the cell, and the time is the five characters from
    // position 11.
    txtCadastro->setText(cell(13).left(10));
    txtInicio->setText(cell(13).mid(11, 5));
    txtPrevista->setText(cell(15).left(10));
    txtFim->setText(cell(15).mid(11, 5));
    txtConclusao->setText(cell(16).trimmed());
    txtResponsavel->setText(cell(17));
    setCompanyLabelsConfirmed(true);
    // When the number is found, checkNumber reloads the occurrence from the database, overwriting
    // the copied cells.
    RunDbStep([this] { checkNumber(); });
}

void frmMovXaOcor::navigate(OccurrenceSql::Direction direction)
{
    RunDbStep([&] {
        BusyCursor busy;
        normaliseCompanyKey();
        const OccurrenceRules::Step step = OccurrenceRules::NeighbourCompany(
            database(), direction, Session().DbKind, txtTipoEmpresaInicial->text(), txtCodigoEmpresaInicial->text());
        // When the step carries cameRoundFrom, the key fields take that company before anything is
        // loaded or refreshed.
        if (step.cameRoundFrom) {
            txtTipoEmpresaInicial->setText(step.cameRoundFrom->type);
            txtCodigoEmpresaInicial->setText(step.cameRoundFrom->code);
        }
        // With no occurrence, the screen is cleared and the grid and counters are refreshed for
        // the current key.
        if (step.occurrence.isEmpty()) {
            clearOccurrence();
            refreshGrid();
            refreshCounters();
            txtCodigoEmpresaInicial->setFocus();
            return;
        }
        loadOccurrence(step.occurrence);
        // validating_ is set for checkCompany so that it keeps the focus in place. The buttons
        // then follow whether the loaded occurrence has a conclusion.
        validating_ = true;
        const bool companyFound = checkCompany();
        validating_ = false;
        if (!companyFound)
            return;
        txtCodigoEmpresaInicial->setFocus();
        setButtons(txtConclusao->isBlank() ? Buttons::OpenLoaded : Buttons::ConcludedLoaded);
    });
}

void frmMovXaOcor::cmdLimpar_Click()
{
    setButtons(Buttons::AllOff);
    // The type is reset to "C" and the code is emptied before companyKeyEdited clears the rest, so
    // the grid and counters are refreshed for an empty code.
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtCodigoEmpresaInicial->clear();
    companyKeyEdited();
    txtOcorrencia->clear();
    resetCounters();
    RunDbStep([this] {
        refreshGrid();
        refreshCounters();
    });
    txtCodigoEmpresaInicial->setFocus();
}

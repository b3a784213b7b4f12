// The checks of the fields, the list of the client's actions, one action shown, and the walk from one
// client to the next.
#include "frmMovXaAcc.h"

#include "core/Characters.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "widgets/BusyCursor.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/MaskedEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using namespace CommercialActionSql;

// Ten visible columns plus three hidden ones: the client code and the start and end dates as
// stored YYYYMMDD, kept for loading a row and for sorting by date.
constexpr int GridColumns = 13;
// Headers for the ten visible columns. The code columns beside the action, promoter and family
// descriptions carry no caption.
const QString GridHeaders =
    QStringLiteral("<|<Ação Comercial|<|<Promotor|^Início|^Final|<|<Família de Vendas|<Emp|<Unidade");
const QString GridCapacityMessage =
    QStringLiteral("Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação");
const QString PeriodTakenMessage = QStringLiteral("Já existe registro cadastrado no período. Corrija e tente novamente.");

// The date digits of a field, short years expanded; empty when they are no calendar date.
QString ValidDigits(MaskedEdit* field)
{
    // A date the calendar rejects, such as the digits of a 31 February, gives an empty string,
    // which callers treat as invalid.
    const QString digits = ExpandShortDate(field->digits());
    return DateFromDigits(digits) ? digits : QString();
}

}  // namespace

// Always returns false, so a check can fail with a single return. The screen is raised and the
// focus goes back to the field.
bool frmMovXaAcc::warn(QWidget* field, const QString& text)
{
    message(text, MessageIcon::Warning);
    raise();
    field->setFocus();
    return false;
}

// Runs a check without moving the focus or loading what it finds.
bool frmMovXaAcc::validating(const std::function<bool()>& check)
{
    const bool was = validating_;
    validating_ = true;
    const bool passed = check();
    validating_ = was;
    return passed;
}

bool frmMovXaAcc::checkParty(QLineEdit* type, QLineEdit* code, QLabel* name, bool client)
{
    // The expected type is "C" for the client and "R" for the promoter. The name label is cleared
    // first, so any failure leaves it blank.
    const QString expected = client ? QStringLiteral("C") : QStringLiteral("R");
    name->clear();
    const QString typed = StripQuotes(code->text()).trimmed();
    // An empty code, or a type field not starting with the expected letter, fails. The type is
    // reset, and for the client the grid is refreshed for the code as it stands.
    if (typed.isEmpty() || Characters::Left(type->text(), 1) != expected) {
        type->setText(expected);
        if (client)
            refreshGrid();
        return warn(code, client ? QStringLiteral("Cliente inválido ou tipo selecionado invalido.")
                                 : QStringLiteral("Promotor inválido ou tipo selecionado invalido."));
    }
    type->setText(expected);
    code->setText(Sql::PadLeftZeros(typed, PartyWidth));
    const std::optional<CommercialActionRules::Party> party =
        CommercialActionRules::FindParty(database(), expected, code->text());
    if (!party)
        return warn(code, client ? QStringLiteral("Cliente não cadastrado. Verifique e corrija")
                                 : QStringLiteral("Promotor não cadastrado. Verifique e corrija"));
    name->setText(party->name);
    // An inactive party only brings a warning; the check still passes.
    if (party->inactive)
        message(client ? QStringLiteral("Cliente inativo.") : QStringLiteral("Promotor inativo."), MessageIcon::Warning);
    setConfirmed(code, true);
    // Silent runs leave the grid alone, and their callers refresh it when they need to.
    if (client && !validating_)
        refreshGrid();
    return true;
}

bool frmMovXaAcc::checkClient()
{
    return checkParty(txtTipoEmpresaInicial, txtCodigoEmpresaInicial, lblEmpresa, true);
}

bool frmMovXaAcc::checkPromoter()
{
    return checkParty(txtTipoEmpresa, txtCodigoEmpresa, lblPromotor, false);
}

bool frmMovXaAcc::checkServingCompany()
{
    lblNomeCodigoEmp->clear();
    const QString typed = StripQuotes(txtCodigoEmp->text()).trimmed();
    if (typed.isEmpty())
        return warn(txtCodigoEmp, QStringLiteral("Código de Empresa inválido. Corrija e tente novamente."));
    // The code is blank-padded to the column width: "1" becomes "1 " before the lookup.
    txtCodigoEmp->setText(Sql::PadRight(typed, CompanyWidth));
    const std::optional<QString> company = CommercialActionRules::ServingCompanyName(database(), txtCodigoEmp->text());
    if (!company)
        return warn(txtCodigoEmp, QStringLiteral("Empresa não cadastrada, verifique e corrija"));
    lblNomeCodigoEmp->setText(*company);
    setConfirmed(txtCodigoEmp, true);
    return true;
}

bool frmMovXaAcc::checkUnit()
{
    lblDescUnidade->clear();
    const QString typed = StripQuotes(txtUnidade->text()).trimmed();
    if (typed.isEmpty())
        return warn(txtUnidade, QStringLiteral("Unidade inválida. Unidade não pode ser brancos"));
    txtUnidade->setText(Sql::PadRight(typed, UnitWidth));
    // The company is padded again here because this check can run before the company's own check
    // has padded its field.
    const QString company = Sql::PadRight(txtCodigoEmp->text(), CompanyWidth);
    if (!lookups_.UnitExists(company, txtUnidade->text()))
        return warn(txtUnidade, QStringLiteral("Unidade não cadastrada. Verifique e corrija"));
    lblDescUnidade->setText(TrimmedRight(lookups_.UnitName(company, txtUnidade->text(), QStringLiteral("N"))).toString());
    setConfirmed(txtUnidade, true);
    return true;
}

bool frmMovXaAcc::checkActionType()
{
    lblDescricaoGrupo->clear();
    const QString typed = StripQuotes(txtTipoAcao->text()).trimmed();
    if (typed.isEmpty())
        return warn(txtTipoAcao, QStringLiteral("Ação Comercial inválida, não pode estar em branco."));
    txtTipoAcao->setText(Sql::PadRight(typed, ActionWidth));
    const std::optional<QString> action = CommercialActionRules::ActionTypeDescription(database(), txtTipoAcao->text());
    if (!action)
        return warn(txtTipoAcao, QStringLiteral("Ação Comercial não cadastrada. Verifique e corrija"));
    lblDescricaoGrupo->setText(*action);
    setConfirmed(txtTipoAcao, true);
    return true;
}

// Unlike the key fields, the family gets no red caption when it passes; it is not part of an
// action's Key.
bool frmMovXaAcc::checkFamily()
{
    lblFamiliaV->clear();
    const QString typed = StripQuotes(txtFamiliaV->text()).trimmed();
    if (typed.isEmpty())
        return warn(txtFamiliaV, QStringLiteral("Família de Vendas inválida, não pode estar em branco."));
    txtFamiliaV->setText(Sql::PadRight(typed, FamilyWidth));
    const std::optional<QString> family = CommercialActionRules::FamilyDescription(database(), txtFamiliaV->text());
    if (!family)
        return warn(txtFamiliaV, QStringLiteral("Família de Vendas não cadastrada. Verifique e corrija"));
    lblFamiliaV->setText(*family);
    return true;
}

// Decides from the start date which write is possible. An existing action with this start may be
// changed or deleted, a taken period blocks both writes, and a free start allows a new action.
bool frmMovXaAcc::checkStartDate()
{
    const QString digits = ValidDigits(txtDataIni);
    if (digits.isEmpty())
        return warn(txtDataIni, QStringLiteral("Data inválida. Corrija e tente novamente."));
    txtDataIni->setDigits(digits);
    const QString start = StoredDate(digits);
    switch (CommercialActionRules::CheckStart(database(), key(), start)) {
    case CommercialActionRules::Start::Existing:
        if (!validating_)
            showRow(CommercialActionRules::FindAction(database(), key(), start));
        setButtons(Buttons::Loaded);
        break;
    case CommercialActionRules::Start::Taken:
        setButtons(Buttons::AllOff);
        return warn(txtDataIni, PeriodTakenMessage);
    case CommercialActionRules::Start::Free:
        setButtons(Buttons::NewAction);
        break;
    }
    setConfirmed(txtDataIni, true);
    return true;
}

bool frmMovXaAcc::checkEndDate()
{
    if (txtDataFim->isBlank())
        return warn(txtDataFim, QStringLiteral("Data final inválida. Deverá ser informada."));
    const QString digits = ValidDigits(txtDataFim);
    if (digits.isEmpty())
        return warn(txtDataFim, QStringLiteral("Data final inválida. Corrija e tente novamente."));
    txtDataFim->setDigits(digits);
    // The start is checked again silently, which also sets the write buttons for the current
    // start. If it fails, warn has already put the focus on the start field.
    if (!validating([this] { return checkStartDate(); }))
        return false;
    const QString start = StoredDate(txtDataIni->digits());
    switch (CommercialActionRules::CheckPeriod(database(), key(), start, StoredDate(digits))) {
    case CommercialActionRules::Period::StartAfterEnd:
        return warn(txtDataFim,
                    QStringLiteral("Data inicial deverá ser maior ou igual a final. Corrija e tente novamente."));
    case CommercialActionRules::Period::Collides:
        return warn(txtDataFim, PeriodTakenMessage);
    case CommercialActionRules::Period::Accepted:
        break;
    }
    setConfirmed(txtDataFim, true);
    return true;
}

// The eight checks in the order of the fields, each only when the one before passed.
bool frmMovXaAcc::validateAll()
{
    // The chain stops at the first failing check, whose warn leaves the focus on that field. The
    // grid is refreshed only then, because silent checks that pass do not refresh it.
    const bool passed = validating([this] {
        return checkClient() && checkServingCompany() && checkUnit() && checkActionType() && checkPromoter() &&
               checkStartDate() && checkEndDate() && checkFamily();
    });
    if (!passed)
        refreshGrid();
    return passed;
}

void frmMovXaAcc::refreshGrid()
{
    FlexGrid& g = *grdconsulta;
    g.setEnabled(false);
    ResetGridToHeader(g, GridColumns, GridHeaders);
    // Columns 10 to 12 get zero width: they hold the client code and the stored dates only for the
    // code to read.
    for (int col = 10; col < GridColumns; ++col)
        g.setColWidth(col, 0);

    const QString type = Characters::Left(txtTipoEmpresaInicial->text(), 1);
    // An empty type is sent as one blank, so the listing always gets a one-character type.
    const QString sql = Listing(type.isEmpty() ? QStringLiteral(" ") : type, txtCodigoEmpresaInicial->text());
    // The fill stops at the grid's cell capacity; when it is reached, the user is told that not
    // everything is shown.
    const GridFillResult filled = FillGridRows(g, database(), sql, cellCapacity_, [&](const RowView& row) {
        const QString start = row.view(4).toString();
        const QString end = row.view(5).toString();
        const QString shownStart = GridDate(start);
        const QString shownEnd = GridDate(end);
        // Query columns go to grid columns out of order: query 9 and 10 become columns 8 and 9
        // (company and unit), query 8 becomes hidden column 10 (client), and the raw dates go to
        // 11 and 12.
        const QStringView cells[GridColumns] = {row.view(0),  TrimmedRight(row.view(1)), row.view(2),
                                                TrimmedRight(row.view(3)), shownStart, shownEnd,
                                                row.view(6),  TrimmedRight(row.view(7)), row.view(9),
                                                row.view(10), row.view(8),  start,        end};
        const int r = g.addRow();
        for (int col = 0; col < 10; ++col) {
            const bool date = col == 4 || col == 5;
            // Widths are fitted per visible cell. The date columns are fitted to the mask
            // "99/99/9999" rather than to their text.
            FitGridCell(g, r, col, date ? FlexGrid::Align::Center : FlexGrid::Align::Left,
                        date ? QStringView(u"99/99/9999") : cells[col]);
        }
        g.setRowTexts(r, cells);
    });
    if (filled.full)
        message(GridCapacityMessage);
    // With only the header row, the grid gets one blank row; double-clicking it starts a new
    // action.
    if (g.rows() == 1)
        g.addRow();  // no action: one blank row
    g.setFixedRows(1);
    g.setRow(1);
    g.setCol(0);
    g.setEnabled(true);
    g.show();
}

void frmMovXaAcc::grdconsulta_HeaderClick(int col)
{
    if (col < 0 || col > 9)
        return;
    // Date columns sort by their hidden YYYYMMDD copies: as text, "05/01/2024" would come before
    // "20/12/2023", but "20240105" follows "20231220".
    const int keyCol = col == 4 ? 11 : col == 5 ? 12 : col;
    SortGridByToggle(*grdconsulta, keyCol, FlexGrid::SortKind::Text, false, sortToggle_);
}

void frmMovXaAcc::grdconsulta_DblClick(int row)
{
    FlexGrid& g = *grdconsulta;
    if (row < 1 || row >= g.rows())
        return;
    const auto cell = [&](int col) { return g.textMatrix(row, col); };
    RunDbStep([&] {
        // A blank row means there is no action: every key caption loses its red, Incluir is
        // offered, and the grid and observation are reloaded.
        if (cell(0).isEmpty()) {
            for (QWidget* field : keyFields_)
                setConfirmed(field, false);
            setButtons(Buttons::NewAction);
            refreshGrid();
            loadObservation();
            return;
        }
        txtTipoAcao->setText(cell(0));
        lblDescricaoGrupo->setText(cell(1));
        txtCodigoEmpresa->setText(cell(2));
        lblPromotor->setText(cell(3));
        // The dates come from the hidden YYYYMMDD columns 11 and 12 and are turned back into field
        // digits, not from the shown DD/MM/YYYY.
        txtDataIni->setDigits(FieldDigits(cell(11)));
        txtDataFim->setDigits(FieldDigits(cell(12)));
        txtFamiliaV->setText(cell(6));
        lblFamiliaV->setText(cell(7));
        txtCodigoEmpresaInicial->setText(cell(10));
        txtCodigoEmp->setText(cell(8));
        txtUnidade->setText(cell(9));
        // All key captions are marked as confirmed, and then only the five codes are re-checked
        // silently; the dates are not checked here.
        for (QWidget* field : keyFields_)
            setConfirmed(field, true);
        const bool passed = validating([this] {
            return checkClient() && checkServingCompany() && checkUnit() && checkActionType() && checkPromoter();
        });
        refreshGrid();
        loadObservation();
        // If a code no longer passes, the grid and observation are still refreshed, but the
        // buttons are left as they were.
        if (!passed)
            return;
        setButtons(Buttons::Loaded);
        txtDataIni->setFocus();
    });
}

// An action read from VNDAACOM shown in the fields, with its descriptions, the client's list and its
// observation.
void frmMovXaAcc::showRow(const ResultSet& rows)
{
    // Values come from the first row of the result, read by column name.
    const auto value = [&](const char16_t* column) { return rows.value(0, QStringView(column)); };
    txtTipoEmpresaInicial->setText(value(u"TIPO_EMPRESA"));
    txtCodigoEmpresaInicial->setText(value(u"COD_EMPRESA"));
    txtCodigoEmp->setText(value(u"EMPRESA"));
    txtUnidade->setText(value(u"UNIDADE"));
    txtTipoEmpresa->setText(value(u"TIPO_REP"));
    txtCodigoEmpresa->setText(value(u"REPRESENTANTE"));
    txtTipoAcao->setText(value(u"ACAO_COMERCIAL"));
    txtDataIni->setDigits(FieldDigits(value(u"DT_ACAO_COMER_INI")));
    txtDataFim->setDigits(FieldDigits(value(u"DT_ACAO_COMER_FIN")));
    txtFamiliaV->setText(value(u"FAMILIA_VENDA"));
    // The result of the silent checks is not used; they pad the codes and fill the description
    // labels. The start date is not checked, so the write buttons are left to the caller.
    validating([this] {
        return checkClient() && checkServingCompany() && checkUnit() && checkActionType() && checkPromoter() &&
               checkFamily();
    });
    refreshGrid();
    loadObservation();
}

void frmMovXaAcc::loadObservation()
{
    const QString digits = ValidDigits(txtDataIni);
    txtObservacoes->setPlainText(digits.isEmpty() ? QString()
                                                  : CommercialActionRules::Observation(database(), key(), StoredDate(digits)));
}

void frmMovXaAcc::navigate(Direction direction)
{
    RunDbStep([&] {
        BusyCursor busy;
        // The walk always goes over clients, so the type is forced to "C" and the code is padded,
        // "7" becoming "00007", before the neighbour is looked up.
        txtTipoEmpresaInicial->setText(QStringLiteral("C"));
        txtCodigoEmpresaInicial->setText(Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), PartyWidth));
        const ResultSet found = CommercialActionRules::NeighbourClient(database(), direction, Session().DbKind,
                                                                       txtCodigoEmpresaInicial->text());
        // With no neighbour the fields keep their contents. Either way, all write buttons go off
        // and the client field gets the focus.
        if (!found.isEmpty())
            showRow(found);
        setButtons(Buttons::AllOff);
        txtCodigoEmpresaInicial->setFocus();
    });
}

void frmMovXaAcc::cmdLimpar_Click()
{
    setButtons(Buttons::AllOff);
    for (QWidget* field : keyFields_)
        setConfirmed(field, false);
    // The hidden type fields get their fixed letters again, since the clearing below covers only
    // the visible fields.
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresa->setText(QStringLiteral("R"));
    for (QLineEdit* field : {txtCodigoEmpresaInicial, txtCodigoEmp, txtUnidade, txtTipoAcao, txtCodigoEmpresa,
                             static_cast<QLineEdit*>(txtDataIni), static_cast<QLineEdit*>(txtDataFim), txtFamiliaV})
        field->clear();
    for (QLabel* label : {lblEmpresa, lblNomeCodigoEmp, lblDescUnidade, lblDescricaoGrupo, lblPromotor, lblFamiliaV})
        label->clear();
    txtObservacoes->clear();
    // The grid is refreshed for the now empty client code before the focus returns to it.
    RunDbStep([this] { refreshGrid(); });
    txtCodigoEmpresaInicial->setFocus();
}

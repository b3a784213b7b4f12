// The checks of the key fields, the writes, the walk from company to company and the grid.
#include "frmTabXaEEm.h"

#include "CompanyEmailRules.h"
#include "core/Characters.h"
#include "core/Dates.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "widgets/BusyCursor.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "widgets/ScreenControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

using namespace CompanyEmailSql;

// The grid has seven columns: e-mail, name, Envio, Resposta, the shown date, the user, and a
// hidden sortable day key.
constexpr int GridColumns = 7;
constexpr int DateColumn = 4;
constexpr int UserColumn = 5;
// FillGrid sets this column's width to 0; grdconsulta_HeaderClick sorts on it when the date header
// is clicked.
constexpr int DateKeyColumn = 6;
const QString GridFormat = QStringLiteral("<Email|<Nome|^Envio|^Resposta|^Ult. Alteração|");
const QString GridCapacityMessage =
    QStringLiteral("Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação");

// True only for a non-empty run of ASCII 0–9. "00012" passes; "", "-5", "1.5" and "1 2" fail.
bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

// rights_ is reset first, so a database failure inside the step leaves it false.
bool frmTabXaEEm::ReadRights()
{
    rights_ = false;
    RunDbStep([&] { rights_ = CompanyEmailRules::CompanyKindAllowed(database(), Session().UserId, kind().trimmed()); },
              KeepGoing(CompanyEmailRules::RightsErrorContext));
    return rights_;
}

bool frmTabXaEEm::CheckKind()
{
    // The kind is trimmed before both tests, so " C " is accepted as "C".
    const QString typed = kind().trimmed();
    if (typed.isEmpty())
        return warn(txtTipoEmpresa, QStringLiteral("Tipo da Empresa inválido, não pode estar em branco"));
    if (!IsCompanyKind(typed))
        return warn(txtTipoEmpresa, QStringLiteral("Tipo da Empresa inválido, deve ser C-Cliente, F-Fornecedor, "
                                                   "T-Transportadora, R-Representante ou O-Outros "));
    // The trimmed kind is written back, so later reads of kind() see it without blanks.
    setKind(typed);
    // Missing rights only warn: the kind is still confirmed and companies can be viewed, but
    // SetActionButtons keeps the edit buttons off.
    if (!ReadRights())
        message(QStringLiteral("Não possui permissão para efetuar operações para este tipo de empresa"),
                MessageIcon::Warning);
    MarkCaption(lblTipoEmpresa, true);
    // During ValidateSave the focus stays put. Moving it would run KeyFieldEntered and unmark the
    // captions the checks just confirmed.
    if (validating_.isEmpty())
        txtCodigoEmpresa->setFocus();
    return true;
}

bool frmTabXaEEm::CheckCode()
{
    // Cleared first, so any failure below leaves no other company's name shown.
    lblNomeEmpresa->clear();
    // Numeric as typed; only a numeric code is normalised.
    const QString typed = txtCodigoEmpresa->text().trimmed();
    // Only the form of the code is checked here; whether the company exists is decided by
    // FindCompany.
    if (!isDigits(typed))
        return warn(txtCodigoEmpresa, QStringLiteral("Código inválido, deve ser numérico e entre 1 e 99999, inclusive."));
    setKind(Characters::Left(StripQuotes(kind()), KindWidth));
    // Left zero padding to the code width, so at a width of five, "12" becomes "00012" before the
    // lookup.
    txtCodigoEmpresa->setText(Sql::PadLeftZeros(typed, CodeWidth));
    std::optional<CompanyEmailRules::Company> company;
    bool inactive = false;
    // Any step result other than Done ends the check with false. The step has already dealt with
    // the error, so no warning follows.
    if (RunDbStep([&] {
            company = CompanyEmailRules::FindCompany(database(), kind(), txtCodigoEmpresa->text());
            if (company)
                inactive = CompanyEmailRules::IsInactiveStatus(database(), company->status);
        }) != DbStep::Done)
        return false;
    if (!company)
        return warn(txtCodigoEmpresa, QStringLiteral("Empresa não cadastrada. Verifique e corrija"));
    // An inactive company only warns; the check still passes.
    if (inactive)
        message(QStringLiteral("Atenção, Empresa Inativa."), MessageIcon::Warning);
    lblNomeEmpresa->setText(company->name);
    MarkCaption(lblCodigoEmpresa, true);
    // When called from ValidateSave, the first stored address is not loaded, so the user's typed
    // address and details are not replaced before the save.
    return LoadCompany(validating_.isEmpty());
}

// The company's first address shown (when `show`) and the buttons its addresses allow.
bool frmTabXaEEm::LoadCompany(bool show)
{
    // Read again here because Walk reaches this with a kind it has just changed.
    ReadRights();
    std::optional<AddressRow> first;
    std::optional<CompanyEmailRules::Company> company;
    if (RunDbStep([&] {
            first = CompanyEmailRules::FirstAddress(database(), kind(), txtCodigoEmpresa->text());
            // The company's name is needed only when the address is shown.
            if (show && first)
                company = CompanyEmailRules::FindCompany(database(), kind(), txtCodigoEmpresa->text());
        }) != DbStep::Done)
        return false;
    if (show) {
        if (first) {
            ShowAddress(*first);
            lblNomeEmpresa->setText(company ? company->name : QString());
        } else {
            // A company without addresses gets an empty form with both flags back at their
            // default.
            txtEmail->clear();
            txtNomeEmail->clear();
            chkEnvio->setChecked(true);
            chkResposta->setChecked(true);
        }
    }
    // With no stored address, Incluir is enabled; otherwise Alterar and Excluir.
    SetActionButtons(!first);
    if (show) {
        // The grid follows the company now in the fields.
        if (!FillGrid())
            return false;
        txtEmail->setFocus();
    }
    return true;
}

void frmTabXaEEm::ShowAddress(const AddressRow& row)
{
    setKind(row.kind);
    txtCodigoEmpresa->setText(row.code);
    txtEmail->setText(row.address);
    txtNomeEmail->setText(row.name);
    chkEnvio->setChecked(row.envio);
    chkResposta->setChecked(row.resposta);
}

bool frmTabXaEEm::CheckAddress()
{
    // A blank address ends the check with a plain message, without raising the window like warn
    // does.
    if (txtEmail->text().trimmed().isEmpty()) {
        message(QStringLiteral("Email deverá se informado"));
        txtEmail->setFocus();
        return false;
    }
    ReadRights();
    // Padded to the address width before the lookup; ValidateSave and cmdExcluir_Click pad the
    // same way.
    txtEmail->setText(Sql::PadRight(txtEmail->text(), AddressWidth));
    std::optional<AddressRow> row;
    if (RunDbStep([&] {
            row = CompanyEmailRules::StoredAddress(database(), kind(), txtCodigoEmpresa->text(), txtEmail->text());
        }) != DbStep::Done)
        return false;
    const bool validating = !validating_.isEmpty();
    // During validation a found row is not shown, so the typed name and flags stay as they are and
    // get saved.
    if (row && !validating)
        ShowAddress(*row);
    // The stored row's presence decides which buttons are enabled, just as in LoadCompany.
    SetActionButtons(!row);
    MarkCaption(lblEmail, true);
    if (!validating)
        txtNomeEmail->setFocus();
    return true;
}

bool frmTabXaEEm::ValidateSave()
{
    // Padding happens before the checks, so CheckAddress looks up the same padded text that Save
    // writes.
    txtEmail->setText(Sql::PadRight(txtEmail->text(), AddressWidth));
    txtNomeEmail->setText(Sql::PadRight(txtNomeEmail->text(), NameWidth));
    // "V" stays set until this method returns, even when a check fails early.
    const QScopedValueRollback validating(validating_, QStringLiteral("V"));
    // Evaluation stops at the first failed check, and that check has already focused its field.
    // The kind is checked before the code because CheckCode reads the kind, and the code before
    // the address because CheckAddress looks up the address under both.
    return CheckKind() && CheckCode() && CheckAddress();
}

CompanyEmailSql::AddressRow frmTabXaEEm::fieldsRow() const
{
    // The fields go into the row in the same order ShowAddress reads them back.
    return {kind(), txtCodigoEmpresa->text(), txtEmail->text(), txtNomeEmail->text(), chkEnvio->isChecked(),
            chkResposta->isChecked()};
}

void frmTabXaEEm::Save(bool inserting)
{
    // Navigation is switched off while saving; every return below restores it, except the one
    // after the work has ended.
    SetNavigationButtons(false, true);
    // Without rights on the kind the checks have said so, and nothing is written.
    if (!ValidateSave() || !rights_) {
        SetNavigationButtons(true, true);
        return;
    }
    DisableEditButtons();
    CompanyEmailRules::Saving outcome = CompanyEmailRules::Saving::Saved;
    const DbStep step = RunDbStep([&] {
        BusyCursor busy;
        // The date of the change comes from the server clock, not from the workstation's clock.
        const QDate today = serverNow().date();
        outcome = CompanyEmailRules::Save(database(), fieldsRow(), inserting, today, Session().UserId, Session().DbKind);
    });
    // DbStep::Ended means the work is over, so nothing is restored.
    if (step == DbStep::Ended)
        return;
    // Another workstation stored or deleted the address after the check: nothing was written.
    if (step == DbStep::Done && outcome == CompanyEmailRules::Saving::AlreadyStored)
        message(QStringLiteral("Email já cadastrado para esta Empresa."), MessageIcon::Warning);
    else if (step == DbStep::Done && outcome == CompanyEmailRules::Saving::Missing)
        message(QStringLiteral("Email não cadastrado para esta Empresa."), MessageIcon::Warning);
    else if (step == DbStep::Done && !FillGrid())
        return;
    txtEmail->setFocus();
    SetNavigationButtons(true, true);
}

// No question is asked.
void frmTabXaEEm::cmdExcluir_Click()
{
    SetNavigationButtons(false, true);
    DisableEditButtons();
    // The address is padded the same way the checks pad it, so the delete matches the stored row.
    const QString sql = Delete(kind(), txtCodigoEmpresa->text(), Sql::PadRight(txtEmail->text(), AddressWidth));
    const DbStep step = RunDbStep(
        [&] {
            BusyCursor busy;
            database().write(sql);
        },
        {.refusalIsExpected = true});
    if (step == DbStep::Ended)
        return;
    if (step == DbStep::Refused)
        message(QStringLiteral("Registro não pode ser excluído, há registros associados a ele"), MessageIcon::Warning);
    else if (step == DbStep::Done && !FillGrid())
        return;
    SetNavigationButtons(true, true);
    txtEmail->setFocus();
}

// The company before or after the one in the fields; past either end the walk starts again.
void frmTabXaEEm::Walk(bool backwards)
{
    // The kind and code are padded to their stored widths before they are passed as the starting
    // key.
    setKind(Sql::PadRight(kind(), KindWidth));
    txtCodigoEmpresa->setText(Sql::PadLeftZeros(txtCodigoEmpresa->text().trimmed(), CodeWidth));
    CompanyEmailRules::CompanyKey next;
    if (RunDbStep([&] {
            next = CompanyEmailRules::Walk(database(), Session().DbKind, {kind(), txtCodigoEmpresa->text()}, backwards);
        }) != DbStep::Done)
        return;
    setKind(next.kind);
    txtCodigoEmpresa->setText(next.code);
    // Shows the reached company's first address, enables its buttons and refills its grid.
    LoadCompany(true);
}

bool frmTabXaEEm::FillGrid()
{
    FlexGrid& grid = *grdconsulta;
    GridFillResult result;
    const DbStep outcome = RunDbStep([&] {
        BusyCursor busy;
        // The grid stays hidden and disabled while rows are added; both are undone after the step.
        grid.setEnabled(false);
        grid.hide();
        ResetGridToHeader(grid, GridColumns, GridFormat);
        // Filling stops at the grid's cell capacity; result.full reports that it stopped there,
        // and result.any that at least one row came in.
        result = FillGridRows(grid, database(), Grid(kind(), txtCodigoEmpresa->text()), cellCapacity_,
                              [&](const RowView& row) {
                                  const int r = grid.addRow();
                                  // The stored day fills two cells: a shown date in column 4 and a
                                  // sortable key in the hidden column 6.
                                  const QDate updated = StoredDay(row.view(4));
                                  PutGridCell(grid, r, 0, FlexGrid::Align::Left, TrimmedRight(row.view(0)));
                                  PutGridCell(grid, r, 1, FlexGrid::Align::Left, TrimmedRight(row.view(1)));
                                  // FitGridCell with a sample text such as "99/99/9999" sizes the
                                  // column to fit it; the real value is set on the next line.
                                  FitGridCell(grid, r, 2, FlexGrid::Align::Center, u"Envio");
                                  grid.setTextMatrix(r, 2, row.view(2).toString());
                                  FitGridCell(grid, r, 3, FlexGrid::Align::Center, u"Resposta");
                                  grid.setTextMatrix(r, 3, row.view(3).toString());
                                  FitGridCell(grid, r, DateColumn, FlexGrid::Align::Center, u"99/99/9999");
                                  grid.setTextMatrix(r, DateColumn, updated.toString(DateFormat::Shown));
                                  PutGridCell(grid, r, UserColumn, FlexGrid::Align::Left, TrimmedRight(row.view(5)));
                                  grid.setTextMatrix(r, DateKeyColumn, updated.toString(DateFormat::DayKey));
                              });
    });
    if (outcome == DbStep::Ended)
        return false;
    // When the capacity is hit, the rows read so far stay in the grid.
    if (result.full)
        message(GridCapacityMessage);
    // The placeholder row lets setRow(1) work; grdconsulta_DblClick skips it because its first
    // cell is empty.
    if (grid.rows() == 1)
        grid.addRow();  // no address: one row of empty cells
    grid.setColWidth(DateKeyColumn, 0);
    grid.setFixedRows(1);
    grid.setRow(1);
    grid.setCol(0);
    if (result.any) {
        int used = 0;
        for (int c = 0; c <= UserColumn; ++c)
            used += grid.colWidth(c);
        // The user column takes up the free width. For example, column widths summing to 8000
        // twips in a 10000-twip grid give room = 9600, so the user column grows by 1600.
        const int room = grid.widthTwips() - 400;
        if (used < room)
            grid.setColWidth(UserColumn, grid.colWidth(UserColumn) + room - used);
    }
    grid.setEnabled(true);
    grid.show();
    // Any failure that did not end the work still leaves the grid shown and enabled, but returns
    // false.
    return outcome == DbStep::Done;
}

void frmTabXaEEm::grdconsulta_HeaderClick(int col)
{
    // The date header sorts numerically on the hidden day key; other headers up to the user column
    // sort as text. Clicks on any other column index are ignored.
    if (col == DateColumn)
        SortGridByToggle(*grdconsulta, DateKeyColumn, FlexGrid::SortKind::Numeric, true, sortToggle_);
    else if (col >= 0 && col <= UserColumn)
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, false, sortToggle_);
}

void frmTabXaEEm::grdconsulta_DblClick(int row, int)
{
    FlexGrid& grid = *grdconsulta;
    // Header rows and the empty placeholder row are ignored.
    if (row < grid.fixedRows() || grid.textMatrix(row, 0).isEmpty())
        return;
    txtEmail->setText(TrimmedRight(grid.textMatrix(row, 0)).toString());
    txtNomeEmail->setText(TrimmedRight(grid.textMatrix(row, 1)).toString());
    // Only "S" checks a flag; any other text leaves it unchecked.
    chkEnvio->setChecked(grid.textMatrix(row, 2) == QLatin1String("S"));
    chkResposta->setChecked(grid.textMatrix(row, 3) == QLatin1String("S"));
    // Checks the copied address like an Enter would: the stored row is shown and the buttons
    // follow it.
    CheckAddress();
}

/*
 * A modal dialog for picking a company of type F, C, T, R or O by code, short name, legal name,
 * CNPJ, CPF and status. Processar turns the check boxes and fields into a
 * CompanySearchSql::Filter, and fillGrid runs the statement, filling 11 visible columns and two
 * hidden numeric sort keys for the tax numbers. A double-click writes the row's type and code into
 * fields of the calling screen, posts Enter to callerField_ and closes. Enter steps through the
 * filter fields to Processar, F2 copies the grid selection, and "Dados Cadastrais" opens
 * frmConsEmpDetalhe through companyDetailsRequested.
 */
#include "frmBuscaCFT.h"

#include "CompanySearchSql.h"
#include "frmConsEmpDetalhe.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "platform/KeyInjection.h"
#include "parts/QueryScreen.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"
#include "widgets/GridHelpers.h"
#include "widgets/GridRows.h"
#include "widgets/RescaleScreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Eleven headers for columns 0 to 10; the mark before each caption gives the column's alignment.
const QString Headers = QStringLiteral(
    "<Tipo|<Código|<Nome Abreviado|<Razão Social|^Status|<Contato|<Telefone|<Celular|<FAX|<CNPJ|<CPF");
// Eleven headed columns plus the two hidden sort-key columns at CnpjKeyCol and CpfKeyCol.
constexpr int Columns = 13;
constexpr int CnpjKeyCol = 11;
constexpr int CpfKeyCol = 12;
// Indexed like CheckTipo: box 0 (Fornecedores) is F, box 1 (Clientes) is C, and so on to O for
// Outros.
const char TypeLetters[] = "FCTRO";

// The sort key of a tax number: its first digits as a number, written as an amount. Written into
// `key`, whose storage is kept from row to row.
void TaxNumberKeyInto(QString& key, QStringView stored, int digits)
{
    // For example, the stored text "00123456000190" with 10 digits has head "0012345600";
    // significant is 2, and the key becomes "12345600".
    const QStringView head = stored.left(digits);
    // length never exceeds head.size() because spaces are skipped. The extra slot lets an empty
    // head still hold the "0".
    key.resize(std::max<qsizetype>(head.size(), 1));  // room for the number's characters, or for a "0"
    QChar* const out = key.data();
    qsizetype length = 0;
    qsizetype significant = -1;  // where the first digit other than a leading zero was written
    bool digitsOnly = true;
    for (const QChar c : head) {
        if (c == u' ')
            continue;
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
        if (significant < 0 && c != u'0')
            significant = length;
        out[length++] = c;
    }
    // Digits only, the stored form: the number is the text without its leading zeros.
    if (digitsOnly) {
        if (significant < 0) {
            out[0] = u'0';  // no digit but zeros, or none at all
            length = 1;
        } else if (significant > 0) {
            // std::copy may shift the digits left in place because the destination starts before
            // the source range.
            length = std::copy(out + significant, out + length, out) - out;
        }
        key.truncate(length);
        return;
    }
    key.truncate(length);
    // Text with other characters is padded on the left with zeros to the digit count and goes
    // through ParseAmount and AmountToPlainText. A head already that long is not cut.
    key = AmountToPlainText(ParseAmount(key.rightJustified(digits, QLatin1Char('0'))));
}

}  // namespace

// caller_ is kept so that ChooseRow can find the fields of the calling screen.
frmBuscaCFT::frmBuscaCFT(Services& services, QWidget* caller, QWidget* parent)
    : SearchDialog(services, caller, parent), caller_(caller)
{
    NameControl(this, QStringLiteral("frmBuscaCFT"));
    setWindowTitle(QStringLiteral("Consulta para Selecionar Cliente, Fornecedor, Transportadora ou Representante"));
    setModal(true);
    buildControls();
    // The search starts in the code; "Dados Cadastrais" appears once the user goes to the type boxes.
    txtCodigo->setFocus();
}

void frmBuscaCFT::buildControls()
{
    const QString typeCaptions[5] = {QStringLiteral("Fornecedores"), QStringLiteral("Clientes"),
                                     QStringLiteral("Transportadoras"), QStringLiteral("Representantes"),
                                     QStringLiteral("Outros")};
    auto* types = new QGroupBox(QStringLiteral("Tipo de Empresa"), this);
    auto* typesLayout = new QVBoxLayout(types);
    for (int i = 0; i < 5; ++i) {
        CheckTipo[i] = new QCheckBox(typeCaptions[i], types);
        NameControl(CheckTipo[i], QStringLiteral("CheckTipo(%1)").arg(i + 1), typeCaptions[i]);
        typesLayout->addWidget(CheckTipo[i]);
    }

    auto* filters = new QGroupBox(QStringLiteral("Selecionar por"), this);
    auto* grid = new QGridLayout(filters);
    txtCodigo = NamedLineEdit(filters, QStringLiteral("txtCódigo"), QStringLiteral("Código"), 5);
    txtNome = NamedLineEdit(filters, QStringLiteral("txtNome"), QStringLiteral("Nome Abreviado"), 20);
    txtRazao = NamedLineEdit(filters, QStringLiteral("txtRazão"), QStringLiteral("Razão Social"), 55);
    txtCGC = NamedLineEdit(filters, QStringLiteral("txtCGC"), QStringLiteral("CNPJ"), 14);
    txtCPF = NamedLineEdit(filters, QStringLiteral("txtCPF"), QStringLiteral("CPF"), 11);
    // The two status boxes go on the layout row this returns, one per column.
    const int line = PlaceCaptionedFields(*grid, {txtCodigo, txtNome, txtRazao, txtCGC, txtCPF});
    chkStatus[0] = new QCheckBox(QStringLiteral("Ativas"), filters);
    chkStatus[1] = new QCheckBox(QStringLiteral("Inativas"), filters);
    for (int i = 0; i < 2; ++i) {
        NameControl(chkStatus[i], QStringLiteral("chkStatus(%1)").arg(i), chkStatus[i]->text());
        // Both statuses start checked, so active and inactive companies are both searched unless
        // the user unchecks one.
        chkStatus[i]->setChecked(true);
        grid->addWidget(chkStatus[i], line, i);
    }

    // The company handed to the company details window.
    txtTipoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtTipoEmpresaInicial"), {}, 1);
    // These hidden fields start as type "C" and code "00000" and are overwritten by showDetails
    // before each details request.
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresaInicial->hide();
    txtCodigoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtCódigoEmpresaInicial"), {}, 5);
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    txtCodigoEmpresaInicial->hide();

    grdconsulta = ScreenGrid(this);
    grdconsulta->hide();

    cmdDetEmpresa = NamedButton(this, QStringLiteral("cmdDetEmpresa"), QStringLiteral("&Dados Cadastrais"));
    // The details button stays hidden until a type box gets focus, and disabled until a search
    // fills the grid.
    cmdDetEmpresa->hide();
    cmdDetEmpresa->setEnabled(false);
    cmdConsultar = NamedButton(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Processar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Cancelar"));
    lblComentario = CreateStatusLabel(this);
    focusHints_->setStatusLabel(lblComentario);

    for (QCheckBox* box : CheckTipo)
        focusHints_->registerField(box, QStringLiteral("Escolha o tipo de Empresa que deseja consultar"));
    const QString wildcards = QStringLiteral(" que deseja consultar. Use % ou _ para definir filtros");
    focusHints_->registerField(txtCodigo, QStringLiteral("Escolha o código") + wildcards);
    focusHints_->registerField(txtNome, QStringLiteral("Escolha o Nome Abreviado") + wildcards);
    focusHints_->registerField(txtRazao, QStringLiteral("Escolha a Razão Social") + wildcards);
    focusHints_->registerField(txtCGC, QStringLiteral("Escolha o CNPJ") + wildcards);
    focusHints_->registerField(txtCPF, QStringLiteral("Escolha o CPF") + wildcards);
    for (QCheckBox* box : chkStatus)
        focusHints_->registerField(box, QStringLiteral("Escolha o status de Empresa que deseja consultar"));
    focusHints_->registerField(grdconsulta, QStringLiteral("Consultando Empresas. Para escolher clique duas vezes, "
                                                           "para ordenar selecione a coluna. F2-Copia seleção"));

    auto* top = new QHBoxLayout;
    top->addWidget(types);
    top->addWidget(filters, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDetEmpresa);
    buttons->addStretch();
    buttons->addWidget(cmdConsultar);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblComentario);
    setFixedSize(900, 560);

    connectControls();
}

void frmBuscaCFT::connectControls()
{
    // The status boxes get no filter, so Enter on them is not chained and F2 works only on the
    // grid.
    for (QWidget* w : {static_cast<QWidget*>(txtCodigo), static_cast<QWidget*>(txtNome),
                       static_cast<QWidget*>(txtRazao), static_cast<QWidget*>(txtCGC), static_cast<QWidget*>(txtCPF),
                       static_cast<QWidget*>(grdconsulta)})
        w->installEventFilter(this);
    for (QCheckBox* box : CheckTipo)
        box->installEventFilter(this);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmBuscaCFT::Processar);
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDetEmpresa, &QPushButton::clicked, this, &frmBuscaCFT::showDetails);
    // The signal's type and code are not used here; the details window is built with this dialog
    // and runs modally.
    connect(this, &frmBuscaCFT::companyDetailsRequested, this, [this] {
        frmConsEmpDetalhe details(services_, this, this);
        details.exec();
    });
    // Header clicks sort the grid; double-clicks choose a row.
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmBuscaCFT::SortByColumn);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row); });
}

void frmBuscaCFT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    MarkActive(QStringLiteral("frmBuscaCFT"));
    // Rescaling happens after the base showEvent, once the dialog has its shown geometry.
    RescaleOnce();
}

bool frmBuscaCFT::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the code field pads it. The event still goes to the base filter below and is not
    // consumed.
    if (watched == txtCodigo && event->type() == QEvent::FocusOut)
        padCode();
    if (event->type() == QEvent::FocusIn) {
        for (QCheckBox* box : CheckTipo)
            if (watched == box)
                cmdDetEmpresa->show();
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == grdconsulta && key == Qt::Key_F2) {
        CopyGridSelection(*grdconsulta);
        // Returning true keeps F2 from reaching the grid itself.
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    const std::pair<QWidget*, QWidget*> chain[] = {
        {txtCodigo, txtNome}, {txtNome, txtRazao}, {txtRazao, txtCGC}, {txtCGC, txtCPF}, {txtCPF, cmdConsultar}};
    for (const auto& [from, to] : chain) {
        if (watched == from) {
            to->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// An empty code becomes "00000", which searches every code.
void frmBuscaCFT::padCode()
{
    // For example, "12" becomes "00012"; a code already 5 characters or longer is left as it is.
    txtCodigo->setText(txtCodigo->text().rightJustified(5, QLatin1Char('0')));
}

void frmBuscaCFT::Processar()
{
    BusyCursor busy;
    // The button is disabled until fillGrid succeeds, so details cannot be asked for the rows of
    // an earlier search.
    cmdDetEmpresa->setEnabled(false);
    padCode();
    CompanySearchSql::Filter filter;
    // The first pass collects the checked types. When none is checked, the second pass checks
    // every enabled box and collects those, so an empty choice searches all enabled types. If
    // every box is disabled, types stays empty.
    for (int pass = 0; pass < 2 && filter.types.isEmpty(); ++pass) {
        for (int i = 0; i < 5; ++i) {
            if (pass == 1 && CheckTipo[i]->isEnabled())
                CheckTipo[i]->setChecked(true);
            if (CheckTipo[i]->isChecked())
                filter.types += QLatin1Char(TypeLetters[i]);
        }
    }
    // After padding, "00000" means no code was typed, so the field and the filter are emptied.
    if (txtCodigo->text() == QLatin1String("00000"))
        txtCodigo->clear();
    filter.code = txtCodigo->text();
    filter.shortName = txtNome->text();
    filter.legalName = txtRazao->text();
    filter.cnpj = txtCGC->text();
    filter.cpf = txtCPF->text();
    filter.active = chkStatus[0]->isChecked();
    filter.inactive = chkStatus[1]->isChecked();
    fillGrid(CompanySearchSql::Statement(filter, Session().DbKind));
}

void frmBuscaCFT::fillGrid(const QString& sql)
{
    FlexGrid& grid = *grdconsulta;
    // The columns keep the alignment of their headers; a row is written at once.
    QString cnpj, cpf, cnpjKey, cpfKey;  // kept from row to row with their storage
    // fillRows calls the lambda once per result row; no value back means no rows were shown, and
    // the details button then stays disabled.
    const std::optional<GridFillResult> filled = fillRows(grid, Columns, Headers, sql, [&](const RowView& row) {
        FormatCnpjInto(cnpj, row.view(9));
        FormatCpfInto(cpf, row.view(10));
        // Each key takes only the first 10 characters of the CNPJ or the first 9 of the CPF, as
        // TaxNumberKeyInto reads them.
        TaxNumberKeyInto(cnpjKey, row.view(9), 10);
        TaxNumberKeyInto(cpfKey, row.view(10), 9);
        std::array<QStringView, Columns> texts;
        // Columns 0 to 8 go in as read; columns 9 and 10 show the formatted tax numbers instead.
        for (int c = 0; c < 9; ++c)
            texts[size_t(c)] = row.view(c);
        texts[9] = cnpj;
        texts[10] = cpf;
        texts[CnpjKeyCol] = cnpjKey;
        texts[CpfKeyCol] = cpfKey;
        const int r = grid.addRow();
        // Only the 11 visible columns are widened to their texts; the key columns are hidden after
        // the fill.
        for (int c = 0; c < 11; ++c)
            WidenGridColumn(grid, c, texts[size_t(c)]);
        grid.setRowTexts(r, texts);
    });
    if (!filled)
        return;
    cmdDetEmpresa->setEnabled(true);
    // Width 0 hides the key columns, and WorkbookExport leaves width-0 columns out of an export.
    grid.setColWidth(CnpjKeyCol, 0);
    grid.setColWidth(CpfKeyCol, 0);
    showRows(grid, *filled, 3);
}

void frmBuscaCFT::SortByColumn(int col)
{
    // CNPJ and CPF headers sort numerically by their hidden key columns; columns 0 to 8 sort as
    // text. Clicks on any other column are ignored. One sortDescending_ is shared by all columns.
    if (col == 9 || col == 10)
        SortGridByToggle(*grdconsulta, col == 9 ? CnpjKeyCol : CpfKeyCol, FlexGrid::SortKind::Numeric, true,
                         sortDescending_);
    else if (col >= 0 && col <= 8)
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, true, sortDescending_);
}

void frmBuscaCFT::ChooseRow(int row)
{
    const FlexGrid& grid = *grdconsulta;
    // Fixed header rows and rows outside the grid are ignored, as are rows without a type or code.
    if (row < grid.fixedRows() || row >= grid.rows())
        return;
    const QString type = grid.textMatrix(row, 0);
    const QString code = grid.textMatrix(row, 1);
    if (type.trimmed().isEmpty() || code.trimmed().isEmpty())
        return;
    const QString fieldName = callerField_ ? callerField_->objectName() : QString();
    QString suffix;
    // The suffix follows the name of callerField_. For example, "txtCódigoEmpresaFinal" contains
    // "Fin", so txtCódigoEmpresaFinal and txtTipoEmpresaFinal are filled. "Ini" is tested first,
    // and a name with neither uses the bare names.
    if (fieldName.contains(QLatin1String("Ini")))
        suffix = QStringLiteral("Inicial");
    else if (fieldName.contains(QLatin1String("Fin")))
        suffix = QStringLiteral("Final");
    if (QLineEdit* codeField = callerEdit(QStringLiteral("txtCódigoEmpresa") + suffix))
        codeField->setText(code);
    if (QLineEdit* typeField = callerEdit(QStringLiteral("txtTipoEmpresa") + suffix))
        typeField->setText(type);
    // Enter is posted to the caller's field before the dialog closes.
    PostEnterKey(callerField_);
    accept();
}

// A field of the calling screen; the search's own hidden fields share two of the names.
QLineEdit* frmBuscaCFT::callerEdit(const QString& name) const
{
    // findChildren searches all descendants, and this dialog may be one of them. Fields whose
    // window is this dialog are passed over, so its hidden fields are never filled.
    if (!caller_)
        return nullptr;
    for (QLineEdit* field : caller_->findChildren<QLineEdit*>(name))
        if (field->window() != this)
            return field;
    return nullptr;
}

// "Dados Cadastrais": the hidden fields name the selected company and the details window opens for it.
void frmBuscaCFT::showDetails()
{
    const FlexGrid& grid = *grdconsulta;
    // Row 0 is the header; without a selected data row, nothing is requested.
    if (grid.row() < 1 || grid.row() >= grid.rows())
        return;
    txtTipoEmpresaInicial->setText(grid.textMatrix(grid.row(), 0));
    txtCodigoEmpresaInicial->setText(grid.textMatrix(grid.row(), 1));
    emit companyDetailsRequested(txtTipoEmpresaInicial->text(), txtCodigoEmpresaInicial->text());
}

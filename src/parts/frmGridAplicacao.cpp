/*
 * A search dialog for applications. The user sets text filters, situations and at least one
 * permitted area, and Processar turns them into a ContractSearchSql statement whose rows fill the
 * grid. The four date columns appear as DD/MM/YYYY and keep their stored values in hidden columns
 * 11 to 14, which header clicks on a date use for sorting. Double-clicking a row writes its code
 * into the caller's field, posts Enter to it and closes the dialog. Aplicação/Unidades opens the
 * units of the selected row in frmGridAplicacaoDet.
 */
#include "frmGridAplicacao.h"

#include "ContractSearchSql.h"
#include "frmGridAplicacaoDet.h"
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

namespace {

// These are eleven captions for visible columns 0 to 10; the four key columns after them have
// none.
const QString Headers = QStringLiteral("<Código|<Descrição|^Cadastro|^Início|^Ult.Atual.|^Encerramento|<Matr. "
                                       "Enc.|^Status|^Tipo|<Código|<Razão Social");
// The grid width is the visible columns 0 to 10 plus the four hidden date keys at 11 to 14.
constexpr int Columns = 15;
constexpr int FirstDateKeyCol = 11;

// A stored YYYYMMDD date as DD/MM/YYYY; ten blanks when nothing is stored.
QString ShownDate(QStringView stored)
{
    // Characters 6–7 give the day, 4–5 the month and 0–3 the year. The ten blanks match the length
    // of a shown date.
    if (stored.trimmed().isEmpty())
        return QString(10, QLatin1Char(' '));
    return stored.mid(6, 2).toString() + QLatin1Char('/') + stored.mid(4, 2).toString() + QLatin1Char('/') +
           stored.mid(0, 4).toString();
}

}  // namespace

frmGridAplicacao::frmGridAplicacao(Services& services, QWidget* caller, QWidget* parent)
    : SearchDialog(services, caller, parent)
{
    NameControl(this, QStringLiteral("frmGridAplicação"));
    setWindowTitle(QStringLiteral("Selecione uma Aplicação"));
    setModal(true);
    buildControls();
}

void frmGridAplicacao::buildControls()
{
    auto* filters = new QGroupBox(QStringLiteral("Selecionar por"), this);
    auto* grid = new QGridLayout(filters);
    txtCodigo = NamedLineEdit(filters, QStringLiteral("txtCódigo"), QStringLiteral("Código"), 15);
    txtNome = NamedLineEdit(filters, QStringLiteral("txtNome"), QStringLiteral("Descrição Abreviada"), 20);
    txtRazao = NamedLineEdit(filters, QStringLiteral("txtRazão"), QStringLiteral("Descrição"), 55);
    txtStatus = NamedLineEdit(filters, QStringLiteral("txtStatus"), QStringLiteral("Status"), 1);
    txtCentroCustos = NamedLineEdit(filters, QStringLiteral("txtCentroCustos"), QStringLiteral("Centro Contábil"), 15);
    // The layout row returned here receives the two situation boxes, in columns 0 and 1.
    const int line = PlaceCaptionedFields(*grid, {txtCodigo, txtNome, txtRazao, txtStatus, txtCentroCustos});
    const QString situations[2] = {QStringLiteral("Abertas"), QStringLiteral("Encerradas")};
    for (int i = 0; i < 2; ++i) {
        chkSituacao[i] = new QCheckBox(situations[i], filters);
        NameControl(chkSituacao[i], QStringLiteral("chkSituacao(%1)").arg(i), situations[i]);
        grid->addWidget(chkSituacao[i], line, i);
    }

    auto* areas = new QGroupBox(QStringLiteral("Permite"), this);
    auto* areasLayout = new QVBoxLayout(areas);
    const QString areaCaptions[6] = {QStringLiteral("Contas a Pagar"), QStringLiteral("Contas a Receber"),
                                     QStringLiteral("Contabilidade"),  QStringLiteral("Orçamento"),
                                     QStringLiteral("Ativo Fixo"),     QStringLiteral("Contratos/Projetos")};
    for (int i = 0; i < 6; ++i) {
        CheckTipo[i] = new QCheckBox(areaCaptions[i], areas);
        // The area boxes are named from 1 while the situation boxes are named from 0, though both
        // arrays are indexed from 0.
        NameControl(CheckTipo[i], QStringLiteral("CheckTipo(%1)").arg(i + 1), areaCaptions[i]);
        areasLayout->addWidget(CheckTipo[i]);
    }

    grdconsulta = ScreenGrid(this);
    grdconsulta->hide();
    cmdConsultar = NamedButton(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Processar"));
    cmdDetUnidade = NamedButton(this, QStringLiteral("cmdDetUnidade"), QStringLiteral("&Aplicação/Unidades"));
    // The button stays off until a search fills the grid, so it cannot act on an empty grid.
    cmdDetUnidade->setEnabled(false);
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Cancelar"));
    lblComentario = CreateStatusLabel(this);
    focusHints_->setStatusLabel(lblComentario);
    lblComentario->setText(QStringLiteral("Para escolher clique duas vezes"));

    const QString wildcards = QStringLiteral(" que deseja consultar. Use % ou _ para definir filtros");
    focusHints_->registerField(txtCodigo, QStringLiteral("Escolha o código") + wildcards);
    focusHints_->registerField(txtNome, QStringLiteral("Escolha a descrição abreviada") + wildcards);
    focusHints_->registerField(txtRazao, QStringLiteral("Escolha a descrição") + wildcards);
    focusHints_->registerField(txtStatus, QStringLiteral("Escolha o status que deseja consultar."));
    focusHints_->registerField(txtCentroCustos, QStringLiteral("Escolha o Centro Contábil") + wildcards);
    for (QCheckBox* box : chkSituacao)
        focusHints_->registerField(box, QStringLiteral("Escolha a situação da Aplicação que deseja consultar"));
    for (QCheckBox* box : CheckTipo)
        focusHints_->registerField(box, QStringLiteral("Escolha o tipo de Aplicação que deseja consultar"));
    focusHints_->registerField(grdconsulta, QStringLiteral("Para escolher clique duas vezes, para ordenar selecione a "
                                                           "coluna. F2-Copia seleção "));

    auto* top = new QHBoxLayout;
    top->addWidget(filters, 1);
    top->addWidget(areas);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConsultar);
    buttons->addWidget(cmdDetUnidade);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblComentario);
    setFixedSize(900, 560);

    CopySelectionOnF2(*grdconsulta);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmGridAplicacao::Processar);
    connect(cmdDetUnidade, &QPushButton::clicked, this, &frmGridAplicacao::ShowUnits);
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmGridAplicacao::SortByColumn);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row); });
}

void frmGridAplicacao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    MarkActive(QStringLiteral("frmGridAplicação"));
    // Rescaling and centring happen on the first show that has a desktop; MarkActive runs on every
    // show.
    if (services_.desktop && !placed_) {
        placed_ = true;
        RescaleOnce();
        const int top = (services_.desktop->screenSize().height() - height()) / 2;
        move(top, top);
    }
}

void frmGridAplicacao::Processar()
{
    // The button is turned off first, so a rejected or failed search leaves it off.
    cmdDetUnidade->setEnabled(false);
    bool anyType = false;
    for (QCheckBox* box : CheckTipo)
        anyType = anyType || box->isChecked();
    // At least one area must be ticked. Otherwise nothing is read and the grid keeps its last
    // contents.
    if (!anyType) {
        message(QStringLiteral("Pelo menos uma opção deverá ser selecionada."), MessageIcon::Warning);
        return;
    }
    BusyCursor busy;
    ContractSearchSql::Filter filter;
    filter.code = txtCodigo->text();
    filter.shortDescription = txtNome->text();
    filter.description = txtRazao->text();
    filter.centre = txtCentroCustos->text();
    filter.open = chkSituacao[0]->isChecked();
    filter.closed = chkSituacao[1]->isChecked();
    // CheckTipo indices follow the box order: 0 payables, 1 receivables, 2 accounting, 3 budget, 4
    // fixed assets, 5 contracts.
    filter.payables = CheckTipo[0]->isChecked();
    filter.receivables = CheckTipo[1]->isChecked();
    filter.accounting = CheckTipo[2]->isChecked();
    filter.budget = CheckTipo[3]->isChecked();
    filter.fixedAssets = CheckTipo[4]->isChecked();
    filter.contracts = CheckTipo[5]->isChecked();
    fillGrid(ContractSearchSql::Statement(filter, Session().DbKind));
}

void frmGridAplicacao::fillGrid(const QString& sql)
{
    FlexGrid& grid = *grdconsulta;
    // Each result row fills one grid row. Result columns 3 to 6 are the four dates, shown at grid
    // columns 2 to 5 and stored as read at columns 11 to 14.
    const std::optional<GridFillResult> filled = fillRows(grid, Columns, Headers, sql, [&](const RowView& row) {
        const int r = grid.addRow();
        auto put = [&](int col, QStringView text, FlexGrid::Align align) { PutGridCell(grid, r, col, align, text); };
        put(0, row.view(0), FlexGrid::Align::Left);
        put(1, TrimmedRight(row.view(1)), FlexGrid::Align::Left);
        for (int d = 0; d < 4; ++d) {
            put(2 + d, ShownDate(row.view(3 + d)), FlexGrid::Align::Center);
            grid.setTextMatrix(r, FirstDateKeyCol + d, row.view(3 + d));
        }
        put(6, TrimmedRight(row.view(7)), FlexGrid::Align::Left);
        put(7, row.view(8), FlexGrid::Align::Center);
        put(8, row.view(10), FlexGrid::Align::Center);
        put(9, row.view(11), FlexGrid::Align::Left);
        put(10, TrimmedRight(row.view(12)), FlexGrid::Align::Left);
    });
    // With no fill result, the units button stays disabled and the grid is left as fillRows left
    // it.
    if (!filled)
        return;
    cmdDetUnidade->setEnabled(true);
    // Zero width hides the date keys while they stay in the grid for sorting.
    for (int c = FirstDateKeyCol; c < Columns; ++c)
        grid.setColWidth(c, 0);
    showRows(grid, *filled, 1);
}

void frmGridAplicacao::SortByColumn(int col)
{
    // Date headers sort numerically on their hidden key. For example, a click on column 3 (Início)
    // sorts column 12, so dates order by year first, not by the shown day.
    if (col >= 2 && col <= 5)
        SortGridByToggle(*grdconsulta, FirstDateKeyCol + col - 2, FlexGrid::SortKind::Numeric, true,
                         sortDescending_);
    else if (col >= 0 && col <= 10)
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, true, sortDescending_);
}

void frmGridAplicacao::ChooseRow(int row)
{
    const FlexGrid& grid = *grdconsulta;
    // Header rows, rows past the end and rows with no code are ignored.
    if (row < grid.fixedRows() || row >= grid.rows() || grid.textMatrix(row, 0).isEmpty())
        return;
    // The code is written only when the caller's field is a line edit. Enter is posted to the
    // field in any case, and accept follows.
    if (auto* field = qobject_cast<QLineEdit*>(callerField_.data()))
        field->setText(grid.textMatrix(row, 0));
    PostEnterKey(callerField_);
    accept();
}

void frmGridAplicacao::ShowUnits()
{
    const FlexGrid& grid = *grdconsulta;
    // This acts on the current row, which must be a data row below the header and must hold a
    // code.
    if (grid.row() < 1 || grid.row() >= grid.rows() || grid.textMatrix(grid.row(), 0).isEmpty())
        return;
    // The search window is disabled while the units dialog runs modally, and enabled again when it
    // closes.
    setEnabled(false);
    frmGridAplicacaoDet units(services_, grid.textMatrix(grid.row(), 0), this);
    units.exec();
    setEnabled(true);
}

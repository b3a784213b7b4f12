/*
 * Searches the menu-function register by description and lists the matching rows in a four-column
 * grid. Only description and module are sized; the hidden code and name columns feed the red
 * marking and the double-click. Consultar checks first that any description matches, then fills
 * the grid through AddRows, marks in red the rows that belong to the running module, and
 * optionally keeps only those rows. The running module's menu controls come from the enclosing
 * main window. A double-click on an underlined (submenu) row pops up that window's own menu.
 * Printing reads the grid as it stands.
 */
#include "frmGridConFun.h"

#include "FunctionsSql.h"
#include "mdiMain.h"
#include "core/Characters.h"
#include "core/ReportDevice.h"
#include "core/ReportJob.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/ResultSet.h"
#include "parts/Lookup.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/GridHelpers.h"
#include "widgets/ScreenControls.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <optional>

namespace {

// Columns 2 and 3 get no width and are never shown; they only carry each row's code and menu name.
constexpr int DescriptionCol = 0;
constexpr int ModuleCol = 1;
constexpr int CodeCol = 2;
constexpr int NameCol = 3;
// Widths are in twips, so the minimum grid width is 5750 + 2750 + 600 = 9100 twips, converted to
// pixels.
constexpr int DescriptionWidth = 5750;
constexpr int ModuleWidth = 2750;

const QString NoInformation = QStringLiteral("Não existe informação para os parâmetros informados.");

void setGridWidths(FlexGrid& grid)
{
    grid.setColWidth(DescriptionCol, DescriptionWidth);
    grid.setColWidth(ModuleCol, ModuleWidth);
}

}  // namespace

frmGridConFun::frmGridConFun(Services& services, QWidget* parent)
    : QueryScreen(QStringLiteral("frmGridConFun"), QStringLiteral("Consulta Funções"), QStringLiteral("Consulta Funções"), 0,
                  services, parent)
{
    cmdGeraArq->hide();  // the register is printed, not exported
    // Consultar runs this screen's own cycle (existence test, marks, module filter).
    disconnect(cmdConsultar, &QPushButton::clicked, this, nullptr);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmGridConFun::Consultar);

    txtFuncaoInicial = NamedLineEdit(this, QStringLiteral("txtFuncaoInicial"), QStringLiteral("Descrição da Função"),
                                     FunctionsSql::TextWidth);
    chkTodos = new QCheckBox(QStringLiteral("Mostar os menus independente da pesquisa"), this);
    NameControl(chkTodos, QStringLiteral("chkTodos"), chkTodos->text());
    // Checked is the default, and ResetParameters restores it.
    chkTodos->setChecked(true);
    chkModuloAtual = new QCheckBox(QStringLiteral("Mostar só as opções do módulo atual"), this);
    NameControl(chkModuloAtual, QStringLiteral("chkModuloAtual"), chkModuloAtual->text());
    auto* lblCorAtual = new QLabel(this);
    NameControl(lblCorAtual, QStringLiteral("lblCorAtual"));
    // A red swatch that serves as the legend for the marked rows.
    lblCorAtual->setFixedSize(14, 14);
    lblCorAtual->setFrameShape(QFrame::Box);
    lblCorAtual->setAutoFillBackground(true);
    QPalette red = lblCorAtual->palette();
    red.setColor(QPalette::Window, ModuleColor);
    lblCorAtual->setPalette(red);
    auto* lblAtual = new QLabel(QStringLiteral("Opções do Módulo Atual"), this);
    NameControl(lblAtual, QStringLiteral("lblAtual"));
    txtArqMenu = new QLineEdit(this);
    NameControl(txtArqMenu, QStringLiteral("txtArqMenu"));
    txtArqMenu->hide();

    auto* search = new QHBoxLayout;
    search->addWidget(CaptionLabel(this, QStringLiteral("Descrição da Função")));
    search->addWidget(txtFuncaoInicial, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(chkTodos);
    options->addSpacing(12);
    options->addWidget(chkModuloAtual);
    options->addStretch();
    options->addWidget(lblCorAtual);
    options->addWidget(lblAtual);
    parameters()->addLayout(search);
    parameters()->addLayout(options);
    grdconsulta->setMinimumSize(grdconsulta->twipsToPixels(DescriptionWidth + ModuleWidth + 600), 320);

    RegisterField(txtFuncaoInicial, QStringLiteral("Informe a descrição da função que deseja consultar. Use % ou _ "
                                                   "para definir filtros. F2 - Consulta Funções"));
    RegisterField(chkTodos, QStringLiteral("Selecione caso deseje consultar os menus independente da pesquisa."));
    RegisterField(grdconsulta, QStringLiteral("Consultando conforme parâmetros solicitados. Selecione a opção de "
                                              "menu para abrir um programa."));
    RegisterField(cmdConsultar, QStringLiteral("Iniciar a consulta conforme os parâmetros informados"));
    RegisterField(cmdImprimir, QString());

    setTabOrder(txtFuncaoInicial, chkTodos);
    setTabOrder(chkTodos, chkModuloAtual);
    setTabOrder(chkModuloAtual, grdconsulta);
    connect(chkTodos, &QCheckBox::clicked, this, &frmGridConFun::chkTodos_Click);
    // Apostrophes typed in the filter are removed when editing ends. Consultar removes them again
    // before querying.
    connect(txtFuncaoInicial, &QLineEdit::editingFinished, this, [this] {
        if (txtFuncaoInicial->text().contains(QLatin1Char('\'')))
            txtFuncaoInicial->setText(StripQuotes(txtFuncaoInicial->text()));
    });
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { grdconsulta_DblClick(row); });
    txtArqMenu->setText(QStringLiteral("MIRTMENUSEL"));
}

QList<FunctionsRules::MenuControl> frmGridConFun::menuControls() const
{
    // Walks up the parent chain to the first main window. Outside one, the list is empty and no
    // row is marked red.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* main = qobject_cast<mdiMain*>(w))
            return main->MenuControls();
    return {};
}

QWidget* frmGridConFun::FirstParameter()
{
    return txtFuncaoInicial;
}

void frmGridConFun::ResetParameters()
{
    chkTodos->setChecked(true);
    txtFuncaoInicial->clear();
}

void frmGridConFun::Consultar()
{
    // The busy cursor is optional so that it can be dropped before a message box. The cursor is
    // then normal while the box is shown.
    std::optional<BusyCursor> busy;
    SetNavigationButtons(false, false);
    txtFuncaoInicial->setText(StripQuotes(txtFuncaoInicial->text()));
    SetQueryButtons(false);
    busy.emplace();
    FlexGrid& grid = *grdconsulta;
    hideGrid();

    const QString filter = txtFuncaoInicial->text();
    bool any = false;
    // When a database step ends the screen, the method returns at once and leaves the controls as
    // they are.
    if (RunDbStep([&] {
            const ResultSet codes = database().readFirst(FunctionsSql::Existence(filter, Session().DbKind));
            // A match needs a first row whose first value is not NULL.
            any = !codes.isEmpty() && !codes.isNull(0, 0);
        }) == DbStep::Ended)
        return;
    // A filter with no match never fills the grid; the grid stays hidden and the warning is shown.
    if (!any) {
        cmdConsultar->setEnabled(true);
        SetNavigationButtons(true, false);
        busy.reset();
        message(NoInformation, MessageIcon::Warning);
        txtFuncaoInicial->setFocus();
        return;
    }

    PrepareGrid(grid);
    GridFillResult result;
    if (RunDbStep([&] {
            result = FillGridRows(grid, database(), Statement(), gridCellCapacity(),
                                  [&](const RowView& row) { AddRows(grid, row); });
        }) == DbStep::Ended)
        return;
    // A full grid keeps the rows that fit and only adds the message.
    if (result.full)
        message(CapacityMessage);
    // Marking has to come first, because the module filter picks its rows by their red colour.
    markModuleRows();
    if (chkModuloAtual->isChecked())
        keepModuleRowsOnly();
    showFilledGrid(1);
    cmdConsultar->setEnabled(true);
    cmdImprimir->setEnabled(true);
    busy.reset();
    SetNavigationButtons(true, false);
}

void frmGridConFun::PrepareGrid(FlexGrid& grid)
{
    // Row 0 is an ordinary row used as the header, so every loop over data starts at row 1.
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setCols(4);
    grid.clear();
    ClearGridWidths(grid, 4);
    PutGridCell(grid, 0, DescriptionCol, FlexGrid::Align::Left, u"Descrição");
    PutGridCell(grid, 0, ModuleCol, FlexGrid::Align::Left, u"Módulo");
    setGridWidths(grid);
    // The grid's own text colour (an invalid colour stands for it): read from a cell of the disabled
    // grid it would be the greyed one.
    defaultColor_ = QColor();
}

QString frmGridConFun::Statement()
{
    return FunctionsSql::List(txtFuncaoInicial->text(), chkTodos->isChecked(), Session().DbKind);
}

void frmGridConFun::AddRows(FlexGrid& grid, const RowView& row)
{
    // The result columns are 0 code, 1 description, 2 module and 3 name, as produced by
    // FunctionsSql::List.
    const QStringView code = TrimmedRight(row.view(0));
    const QStringView description = row.view(1);
    const QString shown = FunctionsRules::ShownDescription(code, description);
    const int r = grid.addRow();
    PutGridCell(grid, r, DescriptionCol, FlexGrid::Align::Left, shown);
    setGridWidths(grid);
    grid.setTextMatrix(r, ModuleCol, TrimmedRight(row.view(2)));
    // The default colour is written into every row so that, later, only red rows compare equal to
    // ModuleColor.
    grid.setCellForeColor(r, DescriptionCol, defaultColor_);
    grid.setCellForeColor(r, ModuleCol, defaultColor_);
    // The underline marks a submenu. The double-click and the printed "* " both depend on it.
    if (FunctionsRules::IsSubmenu(description))
        grid.setCellFontUnderline(r, DescriptionCol, true);
    grid.setTextMatrix(r, CodeCol, code);
    grid.setTextMatrix(r, NameCol, TrimmedRight(row.view(3)));
}

void frmGridConFun::markModuleRows()
{
    FlexGrid& grid = *grdconsulta;
    const QList<FunctionsRules::MenuControl> controls = menuControls();
    // For example, with three data rows where only row 2 belongs to the running module, only row 2
    // turns red.
    for (int r = 1; r < grid.rows(); ++r)
        if (FunctionsRules::IsRunningModuleEntry(grid.textMatrix(r, CodeCol), grid.textMatrix(r, DescriptionCol),
                                                 controls)) {
            grid.setCellForeColor(r, DescriptionCol, ModuleColor);
            grid.setCellForeColor(r, ModuleCol, ModuleColor);
        }
}

// Only the red rows stay, in the default colour; when none is red the grid keeps one empty row and an
// empty header.
void frmGridConFun::keepModuleRowsOnly()
{
    FlexGrid& grid = *grdconsulta;
    // The scan runs from the bottom up, so removing a row never shifts rows not yet visited. For
    // example, a header with a red A, then B and C: C is removed, then B, and A stays. A header
    // with non-red B and C: C is removed, and B, now the only data row, clears the grid.
    for (int r = grid.rows() - 1; r >= 1; --r) {
        if (grid.cellForeColor(r, DescriptionCol) == ModuleColor)
            continue;
        if (grid.rows() == 2) {
            grid.clear();
            break;
        }
        grid.removeRow(r);
    }
    // The kept rows lose their red, because all of them belong to the module.
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setCellForeColor(r, DescriptionCol, defaultColor_);
        grid.setCellForeColor(r, ModuleCol, defaultColor_);
    }
}

void frmGridConFun::chkTodos_Click()
{
    // Clicks caused while the screen is being cleared are ignored.
    if (clearing())
        return;
    // When results are shown (printing is enabled), the query runs again so the new setting takes
    // effect.
    if (cmdImprimir->isEnabled())
        Consultar();
    else if (cmdConsultar->isEnabled())
        cmdConsultar->setFocus();
}

void frmGridConFun::grdconsulta_DblClick(int row)
{
    FlexGrid& grid = *grdconsulta;
    // Clicks on the header row or outside the grid are ignored.
    if (row < 1 || row >= grid.rows())
        return;
    const QString name = TrimmedRight(grid.textMatrix(row, NameCol)).toString();
    if (name.isEmpty())
        return;
    if (!grid.cellFontUnderline(row, DescriptionCol)) {
        message(QStringLiteral("Selecione uma opção de menu (opção sublinhada)"));
        return;
    }
    QAction* control = nullptr;
    // The search stops at the first main window that has a control of that name.
    for (QWidget* w = parentWidget(); w && !control; w = w->parentWidget())
        if (auto* main = qobject_cast<mdiMain*>(w))
            control = main->FindMenuControl(name);
    // Only a menu that opens a submenu can pop up; another control of that name is not this row's menu.
    if (!control || !control->menu()) {
        message(QStringLiteral("Opção selecionada pertence ao módulo: ") +
                TrimmedRight(grid.textMatrix(row, ModuleCol)).toString());
        return;
    }
    // A hidden or disabled menu means the user lacks permission for it.
    if (!control->isVisible() || !control->isEnabled()) {
        message(QStringLiteral("Não tem permissão para a opção selecionada"));
        return;
    }
    // The menu pops up at the mouse position.
    control->menu()->popup(QCursor::pos());
}

QString frmGridConFun::ReportTitle() const
{
    return QStringLiteral("RELAÇÃO DE FUNÇÕES") +
           (chkTodos->isChecked() ? QStringLiteral(" MOSTRANDO MENUS INDEPENDENTE DA PESQUISA") : QString());
}

void frmGridConFun::PrintHeaderLines(ReportJob& job)
{
    job.PrintLine(1, QStringLiteral("DESCRIÇÃO DA FUNÇÃO: ") + txtFuncaoInicial->text());
    job.EndLine();
    job.Place(1, QStringLiteral("DESCRIÇÃO"));
    // The description is padded to 100 characters from column 1, so the module column starts at
    // 102.
    job.Place(102, QStringLiteral("MÓDULO"));
    job.EndLine();
}

void frmGridConFun::PrintRows(ReportJob& job)
{
    const FlexGrid& grid = *grdconsulta;
    // Printing stops early once the report device is no longer ok.
    for (int r = 1; r < grid.rows() && job.device().ok(); ++r) {
        job.CheckPage(1);
        const QString mark = grid.cellFontUnderline(r, DescriptionCol) ? QStringLiteral("* ") : QStringLiteral("  ");
        job.Place(1, Characters::PadRight(mark + grid.textMatrix(r, DescriptionCol).trimmed(), 100));
        job.Place(102, Characters::PadRight(grid.textMatrix(r, ModuleCol).trimmed(), 54));
        job.EndLine();
    }
}

bool frmGridConFun::enterPressed(QWidget* field)
{
    if (field == txtFuncaoInicial) {
        (cmdConsultar->isEnabled() ? static_cast<QWidget*>(cmdConsultar) : cmdFim)->setFocus();
        return true;
    }
    if (field == chkTodos) {
        chkTodos_Click();
        return true;
    }
    if (field == chkModuloAtual) {
        // Enter on this checkbox does not run the query; it only moves focus to Consultar.
        if (cmdConsultar->isEnabled())
            cmdConsultar->setFocus();
        return true;
    }
    return QueryScreen::enterPressed(field);
}

bool frmGridConFun::f2Pressed(QWidget* field)
{
    // F2 offers the register's list and writes the chosen value into the description field.
    if (field == txtFuncaoInicial)
        Lookup::Show(services(), txtFuncaoInicial, QStringLiteral("Selecione uma Função"), FunctionsSql::LookupList());
    return true;  // nothing else of the screen answers F2
}

/*
 * Runs the query cycle shared by the query screens: the constructor lays out the parameter band,
 * the grid and the five buttons, and each button leads to Consultar, Imprimir, GeraArq, Limpar or
 * close. Consultar validates, then runQuery empties the grid, lets the screen build its headers
 * and fill its rows from Statement, and shows the grid only once it holds a row below the headers.
 * Imprimir can re-run the same query with printingRefresh_ set, which keeps runQuery and Consultar
 * from touching the buttons and option boxes, before the screen prints its rows. clearing_ is set
 * while Limpar resets the parameters, so option-box toggles do not start a query.
 */
#include "QueryScreen.h"

#include "PrintFrame.h"
#include "core/ReportDevice.h"
#include "core/ReportJob.h"
#include "ReportPrinterService.h"
#include "QueryParameters.h"
#include "frmTabExpGrid.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/GridHelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return NamedButton(parent, QString::fromUtf8(name), QString::fromUtf8(caption));
}

}  // namespace

QueryScreen::QueryScreen(const QString& formName, const QString& designCaption, const QString& menuCaption,
                         int helpContext, Services& services, QWidget* parent)
    : ChildScreen(formName, designCaption, helpContext, services, parent), menuCaption_(menuCaption)
{
    setClearHintOnFocusOut(true);
    // Created without a parent; the main layout takes it over below, and each screen adds its
    // parameter widgets to it through parameters().
    parameters_ = new QVBoxLayout;
    grdconsulta = ScreenGrid(this);
    cmdConsultar = button(this, "cmdConsultar", "&Consultar");
    cmdImprimir = button(this, "cmdImprimir", "&Imprimir");
    cmdGeraArq = button(this, "cmdGeraArq", "&Gera Arq.");
    cmdLimpar = button(this, "cmdLimpar", "&Limpar");
    cmdFim = button(this, "cmdFim", "&Fim");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdConsultar, cmdImprimir, cmdGeraArq, cmdLimpar, cmdFim})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(parameters_);
    // Stretch factor 1 gives the grid all the height that the parameter band, the buttons and the
    // status line leave.
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());

    // Only these three buttons get a hint; Imprimir and Gera Arq. are registered with none.
    RegisterField(cmdConsultar, QStringLiteral("Iniciar a consulta conforme parâmetros informados"));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Termina o programa"));

    connect(cmdConsultar, &QPushButton::clicked, this, &QueryScreen::Consultar);
    connect(cmdImprimir, &QPushButton::clicked, this, &QueryScreen::Imprimir);
    connect(cmdGeraArq, &QPushButton::clicked, this, &QueryScreen::GeraArq);
    connect(cmdLimpar, &QPushButton::clicked, this, &QueryScreen::Limpar);
    // Fim closes the screen directly, with no handler of its own.
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool QueryScreen::load()
{
    BusyCursor busy;
    ApplyStandardCaption();
    // Printing and export stay off until a run puts at least one data row on the grid.
    printingRefresh_ = false;
    cmdImprimir->setEnabled(false);
    cmdGeraArq->setEnabled(false);
    hideGrid();
    return true;
}

void QueryScreen::hideGrid()
{
    grdconsulta->setEnabled(false);
    grdconsulta->hide();
}

void QueryScreen::showFilledGrid(int headerRows)
{
    FlexGrid& grid = *grdconsulta;
    // With no row below the headers the grid stays hidden, as hideGrid left it; two header rows
    // and rows() == 2 return here.
    if (grid.rows() <= headerRows)
        return;
    grid.setFixedRows(headerRows);
    grid.setFixedCols(FixedColumns());
    // The cursor starts on the first data row, column 0.
    grid.setRow(headerRows);
    grid.setCol(0);
    grid.setEnabled(true);
    grid.show();
    if (FocusGridWithRows())
        grid.setFocus();
}

void QueryScreen::setPrintOptionBoxes(QList<QAbstractButton*> boxes)
{
    optionBoxes_ = std::move(boxes);
    for (QAbstractButton* box : optionBoxes_)
        connect(box, &QAbstractButton::toggled, this, &QueryScreen::printOptionChanged);
}

void QueryScreen::setOptionBoxesEnabled(bool enabled)
{
    for (QAbstractButton* box : optionBoxes_)
        box->setEnabled(enabled);
}

void QueryScreen::printOptionChanged()
{
    // Limpar resetting the boxes must not start a query.
    if (clearing_)
        return;
    // Imprimir is enabled only after a run with rows, so a toggle re-runs a result that is on the
    // grid; with none, the focus goes back to the parameters.
    if (cmdImprimir->isEnabled())
        Consultar();
    else if (FirstParameter())
        FirstParameter()->setFocus();
}

void QueryScreen::AddEmptyResultRow(FlexGrid& grid)
{
    // One empty row makes rows() exceed the header count, so showFilledGrid still shows the grid.
    grid.addRow();
}

void QueryScreen::Consultar()
{
    // Only a normal run creates the busy cursor; it lives until Consultar returns.
    std::optional<BusyCursor> busy;
    if (!printingRefresh_)
        SetNavigationButtons(false, false);
    // A failed validation gives the navigation buttons back and leaves the grid and the query
    // buttons as they were.
    if (!ValidateParameters()) {
        if (!printingRefresh_)
            SetNavigationButtons(true, false);
        return;
    }
    // Taken after validation; GeraArq reports this moment as the time of the query.
    queryNow_ = serverNow();
    if (!printingRefresh_) {
        SetQueryButtons(false);
        setOptionBoxesEnabled(false);
        busy.emplace();
        // Repaints the disabled buttons and the cursor before the query blocks the event loop,
        // without taking clicks or keys meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Returns without re-enabling anything.
    if (!runQuery())
        return;  // the main window is closing
    if (!printingRefresh_) {
        // Consultar itself comes back; Imprimir and Gera Arq. were enabled by runQuery only if
        // rows came.
        cmdConsultar->setEnabled(true);
        SetNavigationButtons(true, false);
    }
}

// Fills the grid from the statement. False after an error that closes the main window.
bool QueryScreen::runQuery()
{
    FlexGrid& grid = *grdconsulta;
    hideGrid();
    // Rows and frozen rows and columns go to zero, so PrepareGrid starts on an empty grid.
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    PrepareGrid(grid);
    // Whatever rows PrepareGrid added are the headers, e.g. 2 when it writes two heading rows;
    // data rows come after them.
    const int headerRows = grid.rows();
    // The parameters are copied at run time, so GeraArq describes the query on the grid even if
    // the fields are edited later.
    runParameters_ = QueryParameters(*parameters_);

    GridFillResult result;
    // Each fetched row goes to AddRows; DbStep::Ended stops the run here with the grid hidden.
    if (RunDbStep([&] {
            result = FillGridRows(grid, database(), Statement(), gridCellCapacity(),
                                  [&](const RowView& row) { AddRows(grid, row); });
        }) == DbStep::Ended)
        return false;
    if (!result.any)
        AddEmptyResultRow(grid);
    QueryFilled(result.any);
    if (result.any && !printingRefresh_) {
        cmdImprimir->setEnabled(true);
        cmdGeraArq->setEnabled(true);
        setOptionBoxesEnabled(true);
    }
    // result.full: the filling reached gridCellCapacity(); the rows read so far stay shown.
    if (result.full)
        message(CapacityMessage);
    showFilledGrid(headerRows);
    return true;
}

void QueryScreen::Limpar()
{
    {
        BusyCursor busy;
        SetQueryButtons(false);
        setOptionBoxesEnabled(false);
        hideGrid();
        // Set only after the grid is hidden and the buttons are off, and kept set through
        // ResetParameters so toggled option boxes skip printOptionChanged.
        clearing_ = true;
        ResetParameters();
    }
    cmdConsultar->setEnabled(true);
    // The focus moves with the clearing marker still set: the field it leaves takes nothing of the
    // defaults just written for something typed.
    if (QWidget* first = FirstParameter())
        first->setFocus();
    else
        cmdConsultar->setFocus();
    clearing_ = false;
}

int QueryScreen::PrintPageHeader(ReportJob& job, int page)
{
    // The frame's header carries the menu caption, the screen's title and the workstation's clock;
    // the screen's own lines come through PrintHeaderLines, and the frame's count goes back to the
    // page check.
    return PrintFrame::PrintPageHeader(job, page, menuCaption_, ReportTitle(), workstationNow(),
                                       [this](ReportJob& j) { PrintHeaderLines(j); });
}

void QueryScreen::PrintRows(ReportJob&) {}

void QueryScreen::Imprimir()
{
    SetNavigationButtons(false, false);
    // Validation is skipped when the screen prints without refreshing.
    if (RefreshBeforePrinting() && !ValidateParameters()) {
        SetNavigationButtons(true, false);
        return;
    }
    std::unique_ptr<ReportDevice> device =
        services().reportPrinter ? services().reportPrinter->Begin(this, PrintFrame::Landscape) : nullptr;
    if (!device) {
        SetNavigationButtons(true, false);
        return;
    }
    {
        BusyCursor busy;
        SetQueryButtons(false);
        setOptionBoxesEnabled(false);
        // Each new page of the job prints its header through PrintPageHeader.
        ReportJob job(*device, [this](ReportJob& j, int page) { return PrintPageHeader(j, page); });
        bool closing = false;
        if (RefreshBeforePrinting()) {
            // Makes runQuery leave the buttons and option boxes disabled; they come back only
            // after printing.
            printingRefresh_ = true;
            closing = !runQuery();
            printingRefresh_ = false;
        }
        // If the window is closing, nothing is printed and the buttons stay off.
        if (closing)
            return;
        PrintRows(job);
        device->end();  // the end of the print job
        // ok() is read after end(), so a failure while finishing the job is reported too.
        if (!device->ok())
            reportError(ErrorInfo{482, QStringLiteral("Erro de impressora"), QStringLiteral("Impressora")});
    }
    // The busy cursor and the job are gone before the buttons return.
    SetQueryButtons(true);
    setOptionBoxesEnabled(true);
    SetNavigationButtons(true, false);
    cmdFim->setFocus();
}

void QueryScreen::GeraArq()
{
    // The whole screen takes no input while the export window is opened.
    setEnabled(false);
    WorkbookDetails details;
    details.screenCaption = designCaption();
    details.queried = queryNow_;
    details.parameters = runParameters_;
    frmTabExpGrid* window = frmTabExpGrid::OpenFor(services(), *grdconsulta, std::move(details));
    setEnabled(true);
    // A null window opens nothing; the screen is already enabled again.
    if (!window)
        return;
    ShowSibling(window);
}

bool QueryScreen::f2Pressed(QWidget* field)
{
    // F2 on the grid copies its selection; on any other field, false leaves the key to the caller.
    if (field == grdconsulta) {
        CopyGridSelection(*grdconsulta);
        return true;
    }
    return false;
}

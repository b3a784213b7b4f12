/*
 * Fills a one-column, read-only grid with the caller's statement, one row per value of its
 * OBSERVACAO column, in a fixed-size modal window closed by Voltar. The constructor only builds
 * the controls. load must be called to run the statement, and it can be called again because it
 * empties the grid first.
 */
#include "frmConsHist.h"

#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/QueryScreen.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"
#include "widgets/GridHelpers.h"
#include "widgets/ScreenControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmConsHist::frmConsHist(Services& services, const QString& title, const QString& sql, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services),
      sql_(sql),
      focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("frmConsHist"));
    setWindowTitle(title);
    setModal(true);
    grdconsulta = new FlexGrid(this);
    NameControl(grdconsulta, QStringLiteral("grdconsulta"));
    CopySelectionOnF2(*grdconsulta);
    cmdFim = new QPushButton(QStringLiteral("&Voltar"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    cmdFim->setDefault(true);
    QLabel* status = CreateStatusLabel(this);
    focusHints_->setStatusLabel(status);

    LayOutGridWindow(this, grdconsulta, cmdFim, status);
    setFixedSize(600, 380);
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::accept);
}

void frmConsHist::load()
{
    BusyCursor busy;
    if (services_.desktop) {
        const int screenHeight = services_.desktop->screenSize().height();
        move((screenHeight - height()) / 8, (screenHeight - height()) / 2);
    }
    FlexGrid& grid = *grdconsulta;
    grid.hide();
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(0);
    grid.setCols(1);
    ClearGridWidths(grid, 1);
    bool full = false;
    try {
        // The whole statement is read before any row is copied. A missing OBSERVACAO column is not
        // an error; it simply gives empty lines.
        const ResultSet probe = DatabaseOf(services_).read(sql_);
        const int column = probe.columnIndex(u"OBSERVACAO");
        for (qsizetype r = 0; r < probe.rowCount(); ++r) {
            // With a single column, rows count cells, so the grid stops at GridCellCapacity rows
            // and the rest of the result is dropped with the warning below.
            if (grid.rows() >= QueryScreen::GridCellCapacity) {
                full = true;
                break;
            }
            const QStringView line = column >= 0 ? probe.view(r, column) : QStringView();
            const int row = grid.addRow();
            PutGridCell(grid, row, 0, FlexGrid::Align::Left, line);
        }
    } catch (const DbError& e) {
        ReportError(services_, e);
    }
    if (full)
        ShowMessage(services_, QStringLiteral(
            "Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação"));
    // An empty result still gets one blank row, so that the current row and column set below
    // exist.
    if (grid.rows() == 0)
        grid.addRow();
    // The line column fills the grid when its lines are short.
    const int wide = grid.widthTwips() - 400;
    // This only widens: a column already wider than the grid less 400 twips keeps its width, and
    // the grid scrolls.
    if (grid.colWidth(0) < wide)
        grid.setColWidth(0, wide);
    grid.setRow(0);
    grid.setCol(0);
    grid.setEnabled(true);
    grid.show();
    grid.setFocus();
}

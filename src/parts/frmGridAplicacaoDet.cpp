/*
 * Shows, in a modal fixed-size window, the unit rows of one application: unit, accounting centre
 * and one column per area. The constructor builds the grid, the close button and the status hint.
 * The first showEvent places the window and calls fill, which runs the units statement for the
 * application and writes each row into the grid. A header click sorts by that column, using
 * sortDescending_ for the direction. The button and a double-click on a cell both close the dialog
 * with accept.
 */
#include "frmGridAplicacaoDet.h"

#include "ContractSearchSql.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"
#include "widgets/GridHelpers.h"
#include "widgets/RescaleScreen.h"
#include "widgets/ScreenControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The seven column titles in the grid's header notation; Columns must equal their count.
const QString Headers = QStringLiteral(
    "<Unidade|<Centro Contábil|^Contas a Pagar|^Contas a Receber|^Contabilidade|^Orçamento|^Ativo Fixo");
constexpr int Columns = 7;

}  // namespace

frmGridAplicacaoDet::frmGridAplicacaoDet(Services& services, const QString& application, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      application_(application),
      focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("frmGridAplicaçãoDet"));
    setWindowTitle(QStringLiteral("Aplicação %1 nas Unidades").arg(application));
    setModal(true);
    grdconsulta = new FlexGrid(this);
    NameControl(grdconsulta, QStringLiteral("grdconsulta"));
    cmdFim = new QPushButton(QStringLiteral("&Fim"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    lblComentario = CreateStatusLabel(this);
    focusHints_->setStatusLabel(lblComentario);
    focusHints_->registerField(grdconsulta, QStringLiteral("Consultando informações da Aplicação por Unidade. Para "
                                                           "ordenar selecione a coluna. F2-Copia seleção "));
    LayOutGridWindow(this, grdconsulta, cmdFim, lblComentario);
    setFixedSize(640, 360);
    CopySelectionOnF2(*grdconsulta);
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::accept);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmGridAplicacaoDet::SortByColumn);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &QDialog::accept);
}

void frmGridAplicacaoDet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    MarkActive(QStringLiteral("frmGridAplicaçãoDet"));
    if (services_.desktop) {
        RescaleOnce();
        // The vertical centring offset is also used as the left edge, e.g. a screen 768 high and a
        // dialog 360 high give top 204 and a window at (204, 204).
        const int top = (services_.desktop->screenSize().height() - height()) / 2;
        move(top, top);
    }
    cmdFim->setFocus();
    // Only the first show queries; later shows keep the rows and whatever sort the user applied.
    if (!filled_)
        fill();
}


void frmGridAplicacaoDet::fill()
{
    BusyCursor busy;
    // Set before the query, so a failed query is not run again on the next show.
    filled_ = true;
    FlexGrid& grid = *grdconsulta;
    ResetGridToHeader(grid, Columns, Headers);
    GridFillResult result;
    // An error is told and the dialog stays open with what it holds.
    const DbStep step = RunDbStep(
        [&] {
            const QString sql = ContractSearchSql::UnitsStatement(application_);
            // The result reports whether any row came back and whether cellCapacity_ cut the rows
            // short.
            result = FillGridRows(grid, database(), sql, cellCapacity_, [&](const RowView& row) {
                const int r = grid.addRow();
                for (int c = 0; c < Columns; ++c) {
                    // Only the accounting centre (column 1) is trimmed on the right; unit and
                    // centre are left-aligned, and the five area columns 2 to 6 are centred.
                    const QStringView text = c == 1 ? TrimmedRight(row.view(c)) : row.view(c);
                    PutGridCell(grid, r, c, c < 2 ? FlexGrid::Align::Left : FlexGrid::Align::Center, text);
                }
            });
        },
        KeepGoing());
    // After an error the grid keeps only its header, and the fixed-row and cursor setup below is
    // skipped.
    if (step != DbStep::Done)
        return;
    // An empty result still gets one blank data row, so row 1 exists for the cursor set below.
    if (!result.any)
        grid.addRow();
    if (result.full)
        message(QStringLiteral(
            "Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação"));
    // Row 0, the header, stays fixed; the cursor starts on the first data row, column 0.
    grid.setFixedRows(1);
    grid.setRow(1);
    grid.setCol(0);
    grid.setEnabled(true);
    grid.show();
}

void frmGridAplicacaoDet::SortByColumn(int col)
{
    // A column outside 0 to 6, such as -1, is ignored.
    if (col >= 0 && col < Columns)
        SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, true, sortDescending_);
}

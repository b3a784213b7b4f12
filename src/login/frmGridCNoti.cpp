/*
 * Fills QueryScreen's hooks for the current user's notifications. PrepareGrid leaves a single
 * header column, Statement selects the rows for the session's user id, and each row's first
 * column, trimmed on the right, becomes one grid line. An empty result gets a placeholder line
 * instead. Printing reads the grid back rather than the database, so the report shows what the
 * grid shows.
 */
#include "frmGridCNoti.h"

#include "LoginSql.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/ResultSet.h"
#include "core/ReportDevice.h"
#include "core/ReportJob.h"
#include "widgets/ControlNames.h"
#include "widgets/GridHelpers.h"

#include <QLineEdit>
#include <QPushButton>

frmGridCNoti::frmGridCNoti(Services& services, QWidget* parent)
    : QueryScreen(QStringLiteral("frmGridCNoti"), QStringLiteral("Consulta Notificações"),
                  QStringLiteral("Notificações"), 0, services, parent)
{
    cmdGeraArq->hide();  // notifications are printed, not exported
    txtArqMatr = new QLineEdit(QStringLiteral("ARQMATR"), this);
    NameControl(txtArqMatr, QStringLiteral("txtArqMatr"));
    txtArqMatr->hide();
    txtArqMenu = new QLineEdit(QStringLiteral("ARQMENU"), this);
    NameControl(txtArqMenu, QStringLiteral("txtArqMenu"));
    txtArqMenu->hide();
    RegisterField(grdconsulta, QStringLiteral("Consultando conforme parâmetros solicitados. F2-Copia seleção"));
    RegisterField(cmdConsultar, QStringLiteral("Iniciar a consulta conforme os parâmetros informados"));
    RegisterField(cmdImprimir, QString());
    setFixedSize(640, 420);
}

void frmGridCNoti::PrepareGrid(FlexGrid& grid)
{
    // Only the header row remains. Each result row is appended after it with addRow.
    grid.setCols(1);
    grid.setRows(1);
    ClearGridWidths(grid, 1);
    PutGridCell(grid, 0, 0, FlexGrid::Align::Left, QStringLiteral("Descrição"));
}

QString frmGridCNoti::Statement()
{
    return LoginSql::NotificationsAsHeld(Session().UserId);
}

void frmGridCNoti::AddRows(FlexGrid& grid, const RowView& row)
{
    // Only column 0 of the row is used, with its trailing blanks removed.
    const QStringView text = TrimmedRight(row.view(0));
    const int r = grid.addRow();
    PutGridCell(grid, r, 0, FlexGrid::Align::Left, text);
}

void frmGridCNoti::AddEmptyResultRow(FlexGrid& grid)
{
    // The placeholder is an ordinary grid row, so PrintRows prints it like a notification.
    const int r = grid.addRow();
    FitGridCell(grid, r, 0, FlexGrid::Align::Left, u"Sem Notificações");
    grid.setTextMatrix(r, 0, QStringLiteral("Sem Notificações"));
}

QString frmGridCNoti::ReportTitle() const
{
    // The title ends with the session's user id, for example "NOTIFICAÇÕES PARA " followed by that
    // id.
    return QStringLiteral("NOTIFICAÇÕES PARA ") + Session().UserId;
}

void frmGridCNoti::PrintHeaderLines(ReportJob& job)
{
    // The header is padded to ReportDevice::Columns characters.
    job.PrintLine(1, QStringLiteral("NOTIFICAÇÃO").leftJustified(ReportDevice::Columns));
}

void frmGridCNoti::PrintRows(ReportJob& job)
{
    const FlexGrid& grid = *grdconsulta;
    // The loop starts at row 1 to skip the header row, and it stops early once the device stops
    // reporting ok.
    for (int r = 1; r < grid.rows() && job.device().ok(); ++r) {
        job.CheckPage(1);
        job.PrintLine(1, grid.textMatrix(r, 0));
    }
}

bool frmGridCNoti::f2Pressed(QWidget* field)
{
    // The base F2 handling runs first. The grid hint names it as copying the selection.
    QueryScreen::f2Pressed(field);
    return true;  // consumed everywhere on this screen
}

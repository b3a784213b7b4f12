/*
 * Presents the rows of Lookup::Sql() as a code/name list and returns the code the user
 * double-clicks. Reading is never started directly: showEvent and each deliberate return of focus
 * to Cancelar go through QueueFill, which merges requests into one queued Fill. Fill rebuilds the
 * grid under its header row, keeps it hidden while it works and shows it once rows are in place.
 * An event filter on the children handles F2, Esc and the focus-driven refill.
 */
#include "frmGridAll.h"

#include "Lookup.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/Values.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"
#include "widgets/GridHelpers.h"
#include "widgets/RescaleScreen.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Matches names case-insensitively and returns the first matching index, or -1. Later reads treat
// -1 as an empty or null cell.
int columnOf(const QStringList& names, QStringView name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

frmGridAll::frmGridAll(Services& services, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    BusyCursor busy;
    NameControl(this, QStringLiteral("frmGridAll"));
    setWindowTitle(Lookup::Title());
    setModal(true);

    grdconsulta = ScreenGrid(this);
    grdconsulta->setFixedCols(0);
    grdconsulta->setMinimumSize(520, 300);
    grdconsulta->setEnabled(false);
    grdconsulta->hide();  // until the list is read
    lblMensagem = new QLabel(
        QStringLiteral("Para escolher clique duas vezes, para ordenar selecione a coluna desejada."), this);
    NameControl(lblMensagem, QStringLiteral("lblMensagem"));
    cmdFim = new QPushButton(QStringLiteral("&Cancelar"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    cmdFim->setDefault(true);
    lblComentario = CreateStatusLabel(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblMensagem, 1);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdconsulta, 1);
    layout->addLayout(buttons);
    layout->addWidget(lblComentario);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdFim, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdconsulta, &FlexGrid::headerClicked, this, &frmGridAll::grdconsulta_HeaderClick);
    connect(grdconsulta, &FlexGrid::cellDoubleClicked, this, &frmGridAll::grdconsulta_DblClick);
    // Only children that exist at this point get the filter, so a widget created later would not
    // see F2, Esc or the refill.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmGridAll::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RescaleOnce();
    if (services_.desktop) {
        const int offset = (services_.desktop->screenSize().height() - height()) / 2;
        move(offset, offset);
    }
    // The placement above runs on every show. Focusing Cancelar also raises a FocusIn that queues
    // a fill, and that request and this one merge into a single Fill.
    if (!shown_) {
        shown_ = true;
        // The list fills as Cancelar takes the focus when the dialog opens (and fills all the same
        // when the window system does not activate the dialog).
        cmdFim->setFocus();
        QueueFill();
    }
}

bool frmGridAll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2) {
            if (watched == grdconsulta)
                CopyGridSelection(*grdconsulta);
            // F2 is swallowed on every filtered child, not only the grid, so it never reaches
            // another handler.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == cmdFim) {
        // Moving back to Cancelar reads the list again. Focus that returns with the window (after a
        // message box, say) does not, or an error would repeat for ever.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QueueFill();
    }
    return QDialog::eventFilter(watched, event);
}

void frmGridAll::QueueFill()
{
    // A request made while one is pending adds nothing. The flag is cleared before Fill runs, so a
    // request made during Fill queues a fresh one.
    if (fillQueued_)
        return;
    fillQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fillQueued_ = false;
            Fill();
        },
        Qt::QueuedConnection);
}

void frmGridAll::Fill()
{
    std::optional<BusyCursor> busy(std::in_place);
    FlexGrid& grid = *grdconsulta;
    grid.hide();
    // Keeping one row drops the data rows but keeps the header. The header caption is written only
    // while it is still empty, that is, on the first fill.
    grid.setRows(1);
    grid.setCols(2);
    if (grid.textMatrix(0, 0).isEmpty())
        grid.setFormatString(QStringLiteral("<Código|<Descricão"));

    bool any = false;
    bool full = false;
    // An error is told and the dialog stays open with what it holds.
    const DbStep step = RunDbStep(
        [&] {
            int codeCol = -1;
            int nameCol = -1;
            database().readEach(Lookup::Sql(), [&](const RowView& row) {
                // The check counts the row about to be added. With two columns, a grid of
                // 2,000,000 rows including the header gives 2,000,001 × 2 > 4,000,000, so the read
                // stops there.
                if (qint64(grid.rows() + 1) * grid.cols() > CellCapacity) {
                    full = true;
                    return false;
                }
                if (!any) {
                    codeCol = columnOf(row.columnNames(), u"Codigo");
                    nameCol = columnOf(row.columnNames(), u"Nome");
                    any = true;
                }
                const int r = grid.addRow();
                const QStringView code = codeCol >= 0 ? row.view(codeCol) : QStringView();
                FitGridCell(grid, r, 0, FlexGrid::Align::Left, code);
                const bool nameNull = nameCol < 0 || row.isNull(nameCol);
                // Names come blank-padded to their column's width (80 for some): shown without the padding,
                // so that the list is only as wide as its longest name.
                const QStringView name = nameNull ? QStringView(u" ") : TrimmedRight(row.view(nameCol));
                if (!nameNull)
                    FitGridCell(grid, r, 1, FlexGrid::Align::Left, name);
                // The cells are written again after fitting, and a null or missing name is stored
                // as one blank.
                grid.setTextMatrix(r, 0, code);
                grid.setTextMatrix(r, 1, name);
                return true;
            });
        },
        KeepGoing());
    // On a failed read the grid stays hidden and nothing else changes; the error has already been
    // told inside RunDbStep.
    if (step != DbStep::Done)
        return;
    if (!any)
        grid.addRow();
    if (full) {
        // The busy cursor is dropped while the message waits for Ok, and restored for the layout
        // work that follows.
        busy.reset();
        message(CapacityMessage, MessageIcon::None, MessageButtons::Ok);
        busy.emplace();
    }
    if (grid.rows() > 1) {
        grid.setFixedRows(1);
        grid.setRow(1);
        grid.setCol(0);
        // A short list still fills the grid's width with its second column.
        const int room = grid.widthTwips() - 400;
        // Example: with 7,400 twips of room and columns of 1,200 and 3,000, the name column widens
        // to 6,200.
        if (grid.colWidth(0) + grid.colWidth(1) < room)
            grid.setColWidth(1, room - grid.colWidth(0));
        grid.setEnabled(true);
        grid.show();
        grid.setFocus();
    }
}

void frmGridAll::grdconsulta_HeaderClick(int col)
{
    if (col != 0 && col != 1)
        return;
    SortGridByToggle(*grdconsulta, col, FlexGrid::SortKind::Text, true, sortDescending_);
}

void frmGridAll::grdconsulta_DblClick(int row, int)
{
    // Clicks on the header row are ignored, as is a row with no code, such as the blank row of an
    // empty list.
    if (row < grdconsulta->fixedRows())
        return;
    const QString code = grdconsulta->textMatrix(row, 0);
    if (code.isEmpty())
        return;
    chosen_ = code;
    accept();
}

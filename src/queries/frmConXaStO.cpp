/*
 * Counts every occurrence on Consultar and shows the counts three ways: a situation-by-period
 * table, per-client and per-contract lists, and six figure labels. The Statistics::Result is kept
 * in result_, and counted_ records that one exists. The chart then redraws from result_ whenever
 * the period combo changes, with no new query. The splitter holding the table and the chart is
 * re-laid by placeChart on every resize and after each fill, using tableWidth_ as measured from
 * the filled columns; afterwards, column 0 is widened into whatever the table is given. Limpar
 * hides the grids and empties the chart, and the chart can be written out as a PNG.
 */
#include "frmConXaStO.h"

#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "parts/CodeLookups.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridRows.h"
#include "widgets/GridHelpers.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QValueAxis>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Widths that show every column of the situation table (as filled, in the program's font) and a
// chart whose labels show whole beside it.
constexpr int TableWidthHint = 1040;
// Starting width of the chart pane, used until the first fill measures the table.
constexpr int ChartWidthHint = 400;

using Align = FlexGrid::Align;

// A sunken, right-aligned panel for one count; its 70-pixel minimum keeps the figures row from
// shrinking while the labels are empty before the first run.
QLabel* FigureLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    NameControl(label, QString::fromUtf8(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(70);
    return label;
}

// Retaining size when hidden means hideGrids leaves the grids' space in the layout, so the screen
// does not reflow at every run or Limpar.
FlexGrid* Grid(QWidget* parent, const char* name)
{
    auto* grid = new FlexGrid(parent);
    NameControl(grid, QString::fromUtf8(name));
    QSizePolicy policy = grid->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    grid->setSizePolicy(policy);
    return grid;
}

// The chart's labels, a point smaller than the axes' own.
QFont ChartLabelFont()
{
    // Starts from a default category axis's font with a 6-point floor: an 8.25-point font becomes
    // 7.25, while a 6.5-point one stops at 6.0.
    QFont small = QBarCategoryAxis().labelsFont();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 1));
    return small;
}

// A situation's name on the chart: "EM ATRASO" on a line of its own, so that the names need half the
// width they would on one line.
QString ChartLabel(const QString& situation)
{
    QString label = situation;
    // Only " EM ATRASO" with its leading space is split; a label without it comes back unchanged.
    return label.replace(QStringLiteral(" EM ATRASO"), QStringLiteral("<br>EM ATRASO"));
}

// The chart's width where the situations' names show whole: the chart keeps at most 40 % of its width
// for the names on its axis and shortens the longer ones.
int ChartWidthNeeded()
{
    // Each line of a two-line label is measured on its own, since the widest single line is what
    // has to fit.
    const QFontMetrics metrics(ChartLabelFont());
    int longest = 0;
    for (const QString& situation : Statistics::SituationLabels())
        for (const QString& line : ChartLabel(situation).split(QStringLiteral("<br>")))
            longest = qMax(longest, metrics.horizontalAdvance(line));
    // Multiplying by 5/2 makes the names' part, with 30 pixels of margin, exactly 40 % of the
    // result: a longest line of 130 pixels gives (130 + 30) * 5 / 2 = 400.
    return (longest + 30) * 5 / 2;
}

// The key of the hidden sort columns: "########0".
QString SortKey(qint64 value)
{
    // These keys go in columns 4 to 6, so that sorting reads plain digits rather than the text
    // FormatCount puts in the visible columns.
    return QString::number(value);
}

}  // namespace

// The reading starts at the session's default and can be changed through setReading before a
// Consultar, which is the only place it is used.
frmConXaStO::frmConXaStO(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmConXaStO"), QStringLiteral("Situação Geral de Ocorrências"), 1035, services, parent)
{
    setClearHintOnFocusOut(true);
    reading_ = Statistics::DefaultReading(Session().DbKind);
    grdconsulta = Grid(this, "grdconsulta");
    grdclientes = Grid(this, "grdclientes");
    grdaplicacao = Grid(this, "grdaplicação");
    lblMediaClientes = FigureLabel(this, "lblMediaClientes");
    lblMediaAplicacao = FigureLabel(this, "lblMediaAplicação");
    lblNroPClientes = FigureLabel(this, "lblNroPClientes");
    lblNroPAplicacao = FigureLabel(this, "lblNroPAplicação");
    lblNroPAClientes = FigureLabel(this, "lblNroPAClientes");
    lblNroPAAplicacao = FigureLabel(this, "lblNroPAAplicação");
    cmdConsultar = NamedButton(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    cmdLimpar = NamedButton(this, QStringLiteral("cmdLimpar"), QStringLiteral("&Limpar"));
    cmdFim = NamedButton(this, QStringLiteral("cmdFim"), QStringLiteral("&Fim"));

    // The chart of the situations for one period, beside the situation table.
    chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chartView = new QChartView(chart, this);
    NameControl(chartView, QStringLiteral("chtSituacao"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(200, 200);
    cmbPeriodo = new QComboBox(this);
    NameControl(cmbPeriodo, QStringLiteral("cmbPeriodo"), QStringLiteral("Período do gráfico"));
    cmdSalvarGrafico = NamedButton(this, QStringLiteral("cmdSalvarGrafico"), QStringLiteral("Salvar &Gráfico"));
    // The save button and the period choice stay disabled until a count exists; Consultar enables
    // them and Limpar disables them again.
    cmdSalvarGrafico->setEnabled(false);
    cmbPeriodo->setEnabled(false);

    auto* chartControls = new QHBoxLayout;
    chartControls->addWidget(new QLabel(QStringLiteral("Período:"), this));
    chartControls->addWidget(cmbPeriodo, 1);
    chartControls->addWidget(cmdSalvarGrafico);
    auto* chartPanel = new QWidget(this);
    auto* chartBox = new QVBoxLayout(chartPanel);
    chartBox->setContentsMargins(0, 0, 0, 0);
    chartBox->addWidget(chartView, 1);
    chartBox->addLayout(chartControls);

    // The table keeps its width and the chart takes what is left; a window too narrow for both
    // folds the chart away (placeChart), and the user can drag the divider to bring it out.
    grdconsulta->setMinimumWidth(600);
    splSituacao = new QSplitter(Qt::Horizontal, this);
    splSituacao->setObjectName(QStringLiteral("splSituacao"));
    splSituacao->addWidget(grdconsulta);
    splSituacao->addWidget(chartPanel);
    splSituacao->setStretchFactor(0, 0);
    splSituacao->setStretchFactor(1, 1);
    splSituacao->setCollapsible(0, false);
    splSituacao->setHandleWidth(8);  // a divider the user sees and can take to bring a folded chart out
    // tableWidth_ starts at the same hint; fillSituationTable replaces it with the table's
    // measured width.
    splSituacao->setSizes({TableWidthHint, ChartWidthHint});
    tableWidth_ = TableWidthHint;

    auto* figures = new QGridLayout;
    // In the second row, cells 4 and 9 are the skipped gaps, which get 16 pixels each below, and
    // the stretch on the empty column 14 keeps the figures packed to the left.
    PlaceRows(*figures, {
        {{u"Média de Ocorrências por:", 4}, GridCell::Skip(1), {u"Nº com ocorrências pendentes:", 4},
         GridCell::Skip(1), {u"Nº com ocorrências pendentes em atraso:", 4}},
        {u"Cliente", lblMediaClientes, u"Aplicação", lblMediaAplicacao, GridCell::Skip(1), u"Clientes",
         lblNroPClientes, u"Aplicações", lblNroPAplicacao, GridCell::Skip(1), u"Clientes", lblNroPAClientes,
         u"Aplicações", lblNroPAAplicacao},
    });
    figures->setColumnMinimumWidth(4, 16);
    figures->setColumnMinimumWidth(9, 16);
    figures->setColumnStretch(14, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(grdclientes, 1);
    lists->addWidget(grdaplicacao, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdConsultar, cmdLimpar, cmdFim})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    // The situation area and the two lists share the height in a 3:2 ratio.
    layout->addWidget(splSituacao, 3);
    layout->addLayout(figures);
    layout->addLayout(lists, 2);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());

    // Runs last because it connects and registers widgets created above.
    connectControls();
}

// The status line's hint of each control, and what each does.
void frmConXaStO::connectControls()
{
    RegisterField(grdconsulta, QStringLiteral("Consultando situação das ocorrências. F2-Copia seleção"));
    RegisterField(grdclientes, QStringLiteral("Consultando situação das ocorrências por clientes. Selecione a coluna "
                                              "para ordenação. F2-Copia seleção"));
    RegisterField(grdaplicacao, QStringLiteral("Consultando situação das ocorrências por aplicação. Selecione a "
                                               "coluna para ordenação. F2-Copia seleção"));
    RegisterField(cmdConsultar, QStringLiteral("Iniciar a consulta conforme parâmetros informados"));
    RegisterField(cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(cmdFim, QStringLiteral("Terminar a execução do programa"));

    connect(cmdConsultar, &QPushButton::clicked, this, &frmConXaStO::Consultar);
    connect(cmdLimpar, &QPushButton::clicked, this, &frmConXaStO::Limpar);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSalvarGrafico, &QPushButton::clicked, this, &frmConXaStO::SalvarGrafico);
    // Consultar blocks this signal while it refills the combo, so the chart is drawn once, after
    // the new result is in place.
    connect(cmbPeriodo, &QComboBox::currentIndexChanged, this, &frmConXaStO::drawChart);
    // Each lambda passes its own grid, so one handler serves both lists.
    connect(grdclientes, &FlexGrid::headerClicked, this, [this](int col) { listHeaderClicked(*grdclientes, col); });
    connect(grdaplicacao, &FlexGrid::headerClicked, this, [this](int col) { listHeaderClicked(*grdaplicacao, col); });
}

void frmConXaStO::setReading(Statistics::Reading reading)
{
    reading_ = reading;
}

// As wide as the main window's area: the table and its chart share what the desktop has (the main
// window shrinks a screen to its area).
QSize frmConXaStO::sizeHint() const
{
    const QSize laid = ChildScreen::sizeHint();
    // Whatever the layout asks for, the width returned is always QWIDGETSIZE_MAX; only the height
    // comes from the layout.
    return {qMax(laid.width(), QWIDGETSIZE_MAX), laid.height()};
}

void frmConXaStO::resizeEvent(QResizeEvent* event)
{
    ChildScreen::resizeEvent(event);
    // Each resize re-decides whether the chart fits beside the table.
    placeChart();
}

// The chart stands beside the table only where both show whole: a narrower window gives the table
// all of its width, since a table that scrolls sideways beside an elided chart shows neither.
void frmConXaStO::placeChart()
{
    const int table = tableWidth_;
    // Worked example: a splitter 1500 wide with an 8-pixel handle gives room = 1492. With table =
    // 1040 and 400 needed for the chart, 1440 fits, so the sizes are {1040, 452}. At 1400 wide,
    // room is 1392 and the sizes become {1392, 0}.
    const int room = splSituacao->width() - splSituacao->handleWidth();
    if (room >= table + ChartWidthNeeded())
        splSituacao->setSizes({table, room - table});
    else
        splSituacao->setSizes({room, 0});
    // The table's width may have just changed, so column 0 is recomputed afterwards.
    widenFirstColumn();
}

bool frmConXaStO::load()
{
    BusyCursor busy;
    ApplyStandardCaption();
    // The screen opens with the grids hidden and the figures empty, as after Limpar, until the
    // first Consultar.
    hideGrids();
    return true;
}

void frmConXaStO::hideGrids()
{
    for (FlexGrid* grid : {grdconsulta, grdclientes, grdaplicacao}) {
        grid->setEnabled(false);
        grid->hide();
    }
    for (QLabel* label : {lblMediaClientes, lblMediaAplicacao, lblNroPClientes, lblNroPAplicacao, lblNroPAClientes,
                          lblNroPAAplicacao})
        label->clear();
}

void frmConXaStO::Consultar()
{
    // Disabling the button before processing events keeps a second click from starting another
    // run. Processing events without user input lets the disabled button and busy cursor paint
    // before the blocking count.
    cmdConsultar->setEnabled(false);
    {
        BusyCursor busy;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // One server moment serves the whole count, so every period is measured against the same
        // now.
        const QDateTime now = serverNow();
        hideGrids();
        prepareSituationTable();
        prepareList(*grdclientes, QStringLiteral("CLIENTE"));
        prepareList(*grdaplicacao, QStringLiteral("APLICAÇÃO"));

        Statistics::Result result;
        CodeLookups lookups(services());
        // The memo scope lives through the count, so the contract-name callback can reuse names
        // while Count runs.
        CodeLookups::MemoScope memo(lookups);
        const auto contractName = [&](const QString& contract) { return lookups.ApplicationName(contract, QStringLiteral("N")); };
        // Counting into a local means result_ and counted_ keep their previous values when the
        // step ends without finishing.
        if (RunDbStep([&] { result = Statistics::Count(database(), now, contractName, reading_, Session().DbKind); }) == DbStep::Ended)
            return;  // the main window is closing
        result_ = std::move(result);
        counted_ = true;

        // The lists are filled before the table because fillSituationTable shows the table and
        // places the chart. finishList then sorts, shows and focuses each list, so grdaplicacao
        // ends with the focus.
        fillList(*grdclientes, result_.clients);
        fillList(*grdaplicacao, result_.contracts);
        fillSituationTable(result_);
        showFigures(result_);
        finishList(*grdclientes);
        finishList(*grdaplicacao);

        // The chosen period survives a new run; qMax turns the -1 of the empty combo on the first
        // run into 0.
        const int period = qMax(0, cmbPeriodo->currentIndex());
        {
            const QSignalBlocker block(cmbPeriodo);
            cmbPeriodo->clear();
            cmbPeriodo->addItems(result_.periodHeaders);
            cmbPeriodo->setCurrentIndex(period);
        }
        cmbPeriodo->setEnabled(true);
        cmdSalvarGrafico->setEnabled(true);
        drawChart();
    }
    cmdConsultar->setEnabled(true);
}

void frmConXaStO::prepareSituationTable()
{
    FlexGrid& grid = *grdconsulta;
    // Dropping every row first clears the previous run's cells before the grid is reshaped; fixed
    // rows are set only after filling.
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(7);
    grid.setRows(1);
    ClearGridWidths(grid, 7);
}

void frmConXaStO::prepareList(FlexGrid& list, const QString& firstHeader)
{
    list.setRows(0);
    list.setFixedRows(0);
    list.setFixedCols(0);
    // Columns 1 to 3 show the counts, and columns 4 to 6 hold fillList's sort keys for them.
    list.setCols(7);
    list.setRows(1);
    ClearGridWidths(list, 7);
    PutGridCell(list, 0, 0, Align::Left, firstHeader);
    PutGridCell(list, 0, 1, Align::Right, QStringLiteral("Total Geral"));
    PutGridCell(list, 0, 2, Align::Right, QStringLiteral("Pendentes"));
    PutGridCell(list, 0, 3, Align::Right, QStringLiteral("Pendentes em atraso"));
}

void frmConXaStO::fillList(FlexGrid& list, const std::vector<Statistics::ListRow>& rows)
{
    // An empty list still gets one blank row beneath its header.
    if (rows.empty()) {
        list.addRow();
        return;
    }
    for (const Statistics::ListRow& row : rows) {
        const int r = list.addRow();
        // The cell is fitted with the label trimmed on the right and then given the full label, so
        // trailing blanks do not count toward the fit.
        FitGridCell(list, r, 0, Align::Left, TrimmedRight(row.label));
        list.setTextMatrix(r, 0, row.label);
        const qint64 counts[] = {row.total, row.pending, row.late};
        for (int i = 0; i < 3; ++i) {
            PutGridCell(list, r, 1 + i, Align::Right, Statistics::FormatCount(counts[i]));
            // Each count i goes to column 1 + i as text and to column 4 + i as its key; the total,
            // for example, lands in column 1 with its key in column 4.
            list.setTextMatrix(r, 4 + i, SortKey(counts[i]));
        }
    }
}

void frmConXaStO::fillSituationTable(const Statistics::Result& result)
{
    FlexGrid& grid = *grdconsulta;
    PutGridCell(grid, 0, 0, Align::Left, QStringLiteral("SITUAÇÃO DAS OCORRÊNCIAS"));
    for (int c = 0; c < Statistics::PeriodCount; ++c)
        PutGridCell(grid, 0, 1 + c, Align::Right, result.periodHeaders[c]);
    const QStringList& labels = Statistics::SituationLabels();
    for (int s = 0; s < Statistics::SituationCount; ++s) {
        const int r = grid.addRow();
        // The ten trailing spaces only take part in the fit; the cell's text is then set back to
        // the plain label, which is shown bold.
        FitGridCell(grid, r, 0, Align::Left, labels[s] + QString(10, QLatin1Char(' ')));
        grid.setTextMatrix(r, 0, labels[s]);
        grid.setCellFontBold(r, 0, true);
        for (int c = 0; c < Statistics::PeriodCount; ++c)
            PutGridCell(grid, r, 1 + c, Align::Right, Statistics::FormatCount(result.situations[s][c]));
    }
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRow(1);
    grid.setCol(0);
    // The table's own width, its columns as measured, decides where the chart goes.
    int twips = 0;
    for (int c = 0; c < 7; ++c)
        twips += grid.colWidth(c);
    // Column widths are summed in twips, converted to pixels, and given room for both frame sides
    // plus 2 pixels.
    tableWidth_ = grid.twipsToPixels(twips) + 2 * grid.frameWidth() + 2;
    // Saved as the floor that widenFirstColumn never goes below.
    firstColumnTwips_ = grid.colWidth(0);
    grid.setEnabled(true);
    grid.show();
    // The table has just been measured and shown, so the chart's place is decided anew.
    placeChart();
    grid.setFocus();
}

// Column 0 takes what the other columns leave of the table's place.
void frmConXaStO::widenFirstColumn()
{
    FlexGrid& grid = *grdconsulta;
    // Before the first fill, or while the grids are hidden, resizes leave the column alone.
    if (grid.cols() < 7 || grid.isHidden())
        return;
    int others = 0;
    for (int c = 1; c < 7; ++c)
        others += grid.colWidth(c);
    // Example: a grid 15000 twips wide whose other columns take 7200 gives column 0 7400 twips,
    // unless the measured width is larger.
    grid.setColWidth(0, qMax(firstColumnTwips_, grid.widthTwips() - 400 - others));
}

void frmConXaStO::showFigures(const Statistics::Result& result)
{
    using Statistics::FormatCount;
    lblMediaClientes->setText(FormatCount(result.AveragePerClient()));
    lblMediaAplicacao->setText(FormatCount(result.AveragePerContract()));
    lblNroPClientes->setText(FormatCount(result.clientsWithPending));
    lblNroPAplicacao->setText(FormatCount(result.contractsWithPending));
    lblNroPAClientes->setText(FormatCount(result.clientsLate));
    lblNroPAAplicacao->setText(FormatCount(result.contractsLate));
}

void frmConXaStO::finishList(FlexGrid& list)
{
    if (list.rows() >= 2) {
        list.setFixedRows(1);
        list.setFixedCols(0);
        // Sorting on column 4, the total's key, descending puts the largest total first.
        list.sortRows(4, FlexGrid::SortKind::Numeric, Qt::DescendingOrder);
        list.setCol(0);
        const int others = list.colWidth(1) + list.colWidth(2) + list.colWidth(3);
        // Column 0 takes what columns 1 to 3 leave, never less than zero.
        list.setColWidth(0, qMax(0, list.widthTwips() - 400 - others));
    }
    list.setEnabled(true);
    list.show();
    list.setFocus();
}

void frmConXaStO::listHeaderClicked(FlexGrid& list, int col)
{
    // Only the name and the three visible count columns sort; clicks on columns 4 to 6 or outside
    // the grid are ignored.
    if (list.rows() < 2 || col < 0 || col > 3)
        return;
    // Names sort as text on column 0, while counts sort numerically on their key column col + 3,
    // so a click on column 2 sorts by column 5. The single sortToggle_ is shared by both lists
    // across runs.
    if (col == 0)
        SortGridByToggle(list, 0, FlexGrid::SortKind::Text, false, sortToggle_);
    else
        SortGridByToggle(list, col + 3, FlexGrid::SortKind::Numeric, true, sortToggle_);
}

void frmConXaStO::Limpar()
{
    cmdConsultar->setEnabled(false);
    hideGrids();
    // The chart goes with the table it draws.
    counted_ = false;
    drawChart();
    cmbPeriodo->setEnabled(false);
    cmdSalvarGrafico->setEnabled(false);
    cmdConsultar->setEnabled(true);
    cmdConsultar->setFocus();
}

bool frmConXaStO::f2Pressed(QWidget* field)
{
    // F2 copies the selection only when the key comes from one of the three grids.
    for (FlexGrid* grid : {grdconsulta, grdclientes, grdaplicacao})
        if (field == grid)
            CopyGridSelection(*grid);
    return true;
}

QList<qreal> frmConXaStO::chartValues() const
{
    QList<qreal> values;
    // Before any count, or after Limpar, drawChart has left no series, so the list comes back
    // empty.
    const auto series = chart->series();
    if (series.isEmpty())
        return values;
    // The cast holds because drawChart adds only one QHorizontalBarSeries.
    const auto* bars = static_cast<QHorizontalBarSeries*>(series.first());
    if (bars->barSets().isEmpty())
        return values;
    const QBarSet* set = bars->barSets().first();
    for (int i = 0; i < set->count(); ++i)
        values << set->at(i);
    // The chart lists the situations from the bottom up; the table's order is top down.
    std::reverse(values.begin(), values.end());
    return values;
}

QString frmConXaStO::chartTitle() const
{
    return chart->title();
}

void frmConXaStO::drawChart()
{
    // Series and axes are removed before each draw so that old bars never stay next to new ones;
    // removeAllSeries also deletes the series.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    if (!counted_) {
        chart->setTitle(QString());
        return;
    }
    // Clamps the combo's index into the periods' range, so an empty combo's -1 reads as period 0.
    const int period = qBound(0, cmbPeriodo->currentIndex(), Statistics::PeriodCount - 1);
    // Horizontal bars: the long situation labels read along the axis; the first situation on top.
    auto* set = new QBarSet(result_.periodHeaders.value(period));
    QStringList categories;
    qint64 highest = 0;
    const QStringList& labels = Statistics::SituationLabels();
    // A horizontal bar series draws its first category at the bottom, so the situations are
    // appended last-first. With situations A, B and C, the categories become C, B, A, and A shows
    // on top.
    for (int s = Statistics::SituationCount - 1; s >= 0; --s) {
        const qint64 value = result_.situations[s][period];
        *set << qreal(value);
        categories << ChartLabel(labels[s]);
        highest = qMax(highest, value);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    chart->addSeries(series);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    const QFont small = ChartLabelFont();
    categoryAxis->setLabelsFont(small);
    categoryAxis->setTruncateLabels(false);  // it would cut a name of two lines to its first words
    chart->addAxis(categoryAxis, Qt::AlignLeft);
    series->attachAxis(categoryAxis);
    auto* valueAxis = new QValueAxis;
    // A range 15 % above the highest bar leaves room for the value labels drawn outside the bars'
    // ends, so a highest of 200 gives 0 to 230. When every count is zero, 0 to 1 keeps the axis
    // valid.
    valueAxis->setRange(0, highest > 0 ? double(highest) * 1.15 : 1.0);
    valueAxis->setLabelFormat(QStringLiteral("%.0f"));
    valueAxis->setLabelsFont(small);
    valueAxis->setTickCount(3);
    chart->addAxis(valueAxis, Qt::AlignBottom);
    series->attachAxis(valueAxis);
    // The title is what chartTitle reports, and it is cleared when no count exists.
    chart->setTitle(result_.periodHeaders.value(period));
}

bool frmConXaStO::SaveChart(const QString& path) const
{
    // Grabs the view as currently shown, at its current size, and reports whether the PNG was
    // written.
    return chartView->grab().save(path, "PNG");
}

void frmConXaStO::SalvarGrafico()
{
    // Without a file-dialog service, the button does nothing.
    if (!services().fileDialogs)
        return;
    QString path = services().fileDialogs->saveFileName(QStringLiteral("Salvar Gráfico"), QString(),
                                                        QStringLiteral("Imagem PNG (*.png)"));
    if (path.isEmpty())
        return;
    // The extension check ignores case: "mapa" becomes "mapa.png", while "MAPA.PNG" is kept as it
    // is.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!SaveChart(path))
        message(QStringLiteral("Não foi possível gravar o arquivo ") + path, MessageIcon::Warning);
}

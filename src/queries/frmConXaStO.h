#pragma once

#include "StatisticsRules.h"
#include "widgets/ChildScreen.h"

#include <QList>

class QChart;
class QChartView;
class QSplitter;
class QHorizontalBarSeries;

// The module's dashboard: every occurrence counted by situation and period, per client and per
// contract, with a few figures and a bar chart of the situations for the period chosen beside the
// table where the window is wide enough for both (folded away, to be dragged out, where it is not).
class frmConXaStO : public ChildScreen {
    Q_OBJECT
public:
    explicit frmConXaStO(Services& services, QWidget* parent = nullptr);

    bool load() override;
    QSize sizeHint() const override;

    void Consultar();
    void Limpar();

    FlexGrid& situations() const { return *grdconsulta; }
    FlexGrid& clients() const { return *grdclientes; }
    FlexGrid& contracts() const { return *grdaplicacao; }
    // The bars the chart shows, in the order of the situation table, and their period's header.
    QList<qreal> chartValues() const;
    QString chartTitle() const;
    // How the occurrences are read (per day where the product allows, by default).
    void setReading(Statistics::Reading reading);
    // Writes the chart as a picture (PNG); false when the file could not be written.
    bool SaveChart(const QString& path) const;

protected:
    bool f2Pressed(QWidget* field) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectControls();
    void prepareSituationTable();
    void prepareList(FlexGrid& list, const QString& firstHeader);
    void fillSituationTable(const Statistics::Result& result);
    void fillList(FlexGrid& list, const std::vector<Statistics::ListRow>& rows);
    void finishList(FlexGrid& list);
    void listHeaderClicked(FlexGrid& list, int col);
    void showFigures(const Statistics::Result& result);
    void hideGrids();
    void drawChart();
    void placeChart();
    void widenFirstColumn();
    void SalvarGrafico();

    FlexGrid* grdconsulta;
    FlexGrid* grdclientes;
    FlexGrid* grdaplicacao;
    QLabel* lblMediaClientes;
    QLabel* lblMediaAplicacao;
    QLabel* lblNroPClientes;
    QLabel* lblNroPAplicacao;
    QLabel* lblNroPAClientes;
    QLabel* lblNroPAAplicacao;
    QPushButton* cmdConsultar;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;
    QComboBox* cmbPeriodo;
    QPushButton* cmdSalvarGrafico;
    QChartView* chartView;
    QChart* chart;
    QSplitter* splSituacao;
    int tableWidth_;             // what the situation table needs, in pixels, as last filled
    int firstColumnTwips_ = 0;  // column 0 as measured, before it is widened into the table's place

    bool sortToggle_ = false;  // shared by both lists, kept across runs
    bool counted_ = false;
    Statistics::Reading reading_ = Statistics::Reading::PerMoment;
    Statistics::Result result_;
};

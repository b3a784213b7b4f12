#pragma once

#include "widgets/ChildScreen.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridOwner.h"

#include <QDateTime>

class QAbstractButton;
class QVBoxLayout;
class ReportJob;
class RowView;

// The base of the query screens: a band of parameters, the result grid and the buttons Consultar,
// Imprimir, Gera Arq., Limpar and Fim. A screen adds its parameters, its statement, its rows and its
// report lines; the run cycle, the button states, the printing frame and the errors live here.
class QueryScreen : public ChildScreen {
    Q_OBJECT
public:
    // The most cells the grid takes (about 160,000 rows of 25 columns); past it the query stops and
    // says so.
    static constexpr qint64 GridCellCapacity = DefaultGridCellCapacity;
    inline static const QString CapacityMessage = QStringLiteral(
        "Informação selecionada excede a capacidade da consulta, delimite a seleção através dos parâmetros");

    // `menuCaption`: the menu item the screen stands for, behind the report's title prefix.
    QueryScreen(const QString& formName, const QString& designCaption, const QString& menuCaption, int helpContext,
                Services& services, QWidget* parent = nullptr);

    bool load() override;
    FlexGrid& grid() const { return *grdconsulta; }

    void Consultar();
    void Imprimir();
    void Limpar();
    void GeraArq();

protected:
    // The screen's parts.
    virtual bool ValidateParameters() { return true; }
    virtual void PrepareGrid(FlexGrid& grid) = 0;  // columns and header rows (through FitGridCell)
    virtual QString Statement() = 0;
    virtual void AddRows(FlexGrid& grid, const RowView& row) = 0;
    virtual void AddEmptyResultRow(FlexGrid& grid);  // one row of empty cells
    // After the rows of a run are on the grid (`any`: the result had rows).
    virtual void QueryFilled(bool /*any*/) {}
    virtual int FixedColumns() const { return 0; }
    virtual bool FocusGridWithRows() const { return false; }  // the grid takes the focus once filled
    virtual qint64 gridCellCapacity() const { return GridCellCapacity; }
    virtual void ResetParameters() {}
    virtual QWidget* FirstParameter() { return nullptr; }
    // The report title and the screen's lines of the page header (parameters, headings).
    virtual QString ReportTitle() const = 0;
    virtual void PrintHeaderLines(ReportJob&) {}
    // Prints the result; the default prints nothing. Each block goes through job.CheckPage first.
    virtual void PrintRows(ReportJob& job);
    // Whether Imprimir validates and runs the query again first (the standard frame does).
    virtual bool RefreshBeforePrinting() const { return true; }
    // The page check's count for the standard header, or the screen's own.
    virtual int PrintPageHeader(ReportJob& job, int page);

    // While the printing refresh runs, the query leaves the buttons and the pointer alone.
    bool printingRefresh() const { return printingRefresh_; }
    // Set while Limpar resets check boxes and options, so their handlers do not run the query.
    bool clearing() const { return clearing_; }
    const QDateTime& queryNow() const { return queryNow_; }
    // Check boxes that re-run the query when changed with a result on the grid.
    void setPrintOptionBoxes(QList<QAbstractButton*> boxes);
    void printOptionChanged();

    // The grid out of sight and out of reach while a query fills it.
    void hideGrid();
    // The grid shown below its `headerRows` once it holds a data row, at the first cell.
    void showFilledGrid(int headerRows);

    QVBoxLayout* parameters() const { return parameters_; }
    QPushButton* cmdConsultar;
    QPushButton* cmdImprimir;
    QPushButton* cmdGeraArq;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;
    FlexGrid* grdconsulta;

    bool f2Pressed(QWidget* field) override;

private:
    bool runQuery();
    void setOptionBoxesEnabled(bool enabled);
    void queryFailed(const QString& message);

    const QString menuCaption_;
    QVBoxLayout* parameters_;
    QList<std::pair<QString, QString>> runParameters_;  // the parameters of the query on the grid
    QList<QAbstractButton*> optionBoxes_;
    QDateTime queryNow_;
    bool printingRefresh_ = false;
    bool clearing_ = false;
};

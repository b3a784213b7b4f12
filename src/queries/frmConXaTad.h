#pragma once

#include "OccurrenceFilterScreen.h"

// The occurrence situation: occurrences within the ranges of the occurrence query and a period of one
// of their dates, each classified as concluded on time or late, in follow-up or pending on time or late
// by so many business days; sorted by any column with a click on its heading, the observation on a
// double-click, the numbers of pending, late and concluded occurrences beside the legend, and the
// report grouped by date and client.
class frmConXaTad : public OccurrenceFilterScreen {
    Q_OBJECT
public:
    explicit frmConXaTad(Services& services, QWidget* parent = nullptr);

    bool load() override;

    void optData_Click(int index);
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row);

    const OccurrenceQuerySql::SituationFilter& filter() const { return filter_; }

protected:
    bool ValidateParameters() override;
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid& grid, const RowView& row) override;
    void QueryFilled(bool any) override;
    int FixedColumns() const override { return 4; }
    void ResetParameters() override;
    QWidget* FirstParameter() override;
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    void PrintRows(ReportJob& job) override;
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;

private:
    void buildControls();
    void registerHints();
    OccurrenceQuerySql::DateChoice chosenDate() const;
    // The check of a date field as on Enter; false after its message.
    bool checkInitialDate();
    bool checkFinalDate();
    void showCounts();
    void clearCounts();

    QRadioButton* optData[3];
    QLabel* lblDataInicial;
    MaskedEdit* txtInicial;
    MaskedEdit* txtFinal;
    QLabel* lblQtdPendente;
    QLabel* lblQtdAtraso;
    QLabel* lblQtdConc;
    QCheckBox* chkImpObservacao;

    OccurrenceQuerySql::SituationFilter filter_;
    QString ordering_;
    bool initialDateFailed_ = false;
    bool finalDateFailed_ = false;
    bool sortToggle_ = false;
    OccurrenceQueryRules::Counts counts_;
};

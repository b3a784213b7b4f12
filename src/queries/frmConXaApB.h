#pragma once

#include "parts/QueryScreen.h"

// The fixed assets allocated to each contract of a range that has occurrences, grouped by contract
// with a count per contract; printed from the rows as the grid shows them.
class frmConXaApB : public QueryScreen {
    Q_OBJECT
public:
    explicit frmConXaApB(Services& services, QWidget* parent = nullptr);

    void Pesquisar();  // Consultar, then the last contract's total and the grid's widths

protected:
    bool ValidateParameters() override;
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid& grid, const RowView& row) override;
    void AddEmptyResultRow(FlexGrid& grid) override;
    void ResetParameters() override;
    QWidget* FirstParameter() override;
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    void PrintRows(ReportJob& job) override;
    bool RefreshBeforePrinting() const override { return false; }

    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;

private:
    bool checkBoxes();
    void boxClicked();
    void closeGroup(FlexGrid& grid);
    void groupRow(FlexGrid& grid, const QString& contract);

    QLabel* lblAplicacao;
    QLineEdit* txtAplicacaoInicial;
    QLineEdit* txtAplicacaoFinal;
    QCheckBox* chkTipoRec[2];
    QComboBox* CmbOrdenacao;

    bool typeCheckFailed_ = false;
    bool clearingBoxes_ = false;
    // The contract group being filled.
    bool groupOpen_ = false;
    QString groupContract_;
    qint64 groupCount_ = 0;
};

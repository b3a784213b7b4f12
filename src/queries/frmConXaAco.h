#pragma once

#include "FollowUpQueryRules.h"
#include "FollowUpQuerySql.h"
#include "parts/QueryScreen.h"

#include <optional>

// One client company's history: its occurrences, newest first, each followed by its follow-up entries
// and responses in date order and by their attachments; analytic (every text in full) or synthetic
// (one line per entry). Printed from the rows as the grid shows them.
class frmConXaAco : public QueryScreen {
    Q_OBJECT
public:
    explicit frmConXaAco(Services& services, QWidget* parent = nullptr);

    // Room for the history's eleven columns and a screenful of rows where the desktop allows.
    QSize sizeHint() const override;

    bool analytic() const;
    // The filters of the last run, as its statements take them.
    const FollowUpQuerySql::Filters& runFilters() const { return filters_; }
    // Opens the attachment of a grid row when the click is on its path.
    void grdconsulta_Click(int row, int col);

protected:
    bool ValidateParameters() override;
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid& grid, const RowView& row) override;
    void AddEmptyResultRow(FlexGrid& grid) override;
    int FixedColumns() const override { return 3; }
    bool FocusGridWithRows() const override { return true; }
    void ResetParameters() override;
    QWidget* FirstParameter() override;
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    void PrintRows(ReportJob& job) override;
    bool RefreshBeforePrinting() const override { return false; }

    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool f3Pressed(QWidget* field) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void layoutParameters();
    void registerHints();
    void connectControls();
    bool checkCompany();
    bool checkDatePair(MaskedEdit* from, MaskedEdit* to);
    bool checkDate(MaskedEdit* field, bool isFinal);
    void normaliseCompany();
    void optionClicked();
    int headerRows() const { return analytic() ? 4 : 2; }
    void addChildren(FlexGrid& grid, const QString& occurrence);
    void putCell(FlexGrid& grid, int row, int col, const QString& text, QStringView sample);

    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblEmpresa;
    MaskedEdit* txtInicialOcor;
    MaskedEdit* txtFinalOcor;
    QLineEdit* txtStatusOcorInicial;
    QLineEdit* txtStatusOcorFinal;
    QCheckBox* chkAtivoOcor;
    QCheckBox* chkInativoOcor;
    MaskedEdit* txtInicialHist;
    MaskedEdit* txtFinalHist;
    QLineEdit* txtStatusHistInicial;
    QLineEdit* txtStatusHistFinal;
    QCheckBox* chkAtivoHist;
    QCheckBox* chkInativoHist;
    MaskedEdit* txtInicialResp;
    MaskedEdit* txtFinalResp;
    QLineEdit* txtContato;
    QLineEdit* txtAssunto;
    QLineEdit* txtHistorico;
    QCheckBox* chkAbertoOcor;
    QCheckBox* chkConcluidoOcor;
    QCheckBox* chkAbertoHist;
    QCheckBox* chkConcluidoHist;
    QCheckBox* chkAbertoResp;
    QCheckBox* chkConcluidoResp;
    QRadioButton* OptTipo[2];

    FollowUpQuerySql::Filters filters_;
    std::optional<FollowUpQueryRules::Entries> entries_;  // of the current run
    bool companyCheckFailed_ = false;
    bool validating_ = false;
    bool printing_ = false;
    bool interrupted_ = false;
    ReportJob* job_ = nullptr;
};

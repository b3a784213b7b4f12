#pragma once

#include "OccurrenceQuerySql.h"
#include "OccurrenceFilterScreen.h"

#include <QColor>

// The occurrence query: occurrences within ranges of client, number, description, type, responsible
// user, status and contract, restricted by situation, progress and active statuses, each followed by
// its responses and follow-up entries, newest first; the elapsed business days of every line, late
// forecasts in red, the texts and attachments on a double-click, and the report by client.
class frmConXaTap : public OccurrenceFilterScreen {
    Q_OBJECT
public:
    inline static const QColor ChildColor = QColor(224, 224, 224);

    explicit frmConXaTap(Services& services, QWidget* parent = nullptr);

    // A double-click on a grid cell: the attachment, or the observation, response or follow-up text.
    void grdconsulta_DblClick(int row, int col);

    // The parameters as the last validation left them.
    const OccurrenceQuerySql::QueryFilter& filter() const { return filter_; }

protected:
    bool ValidateParameters() override;
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid& grid, const RowView& row) override;
    int FixedColumns() const override { return 4; }
    void ResetParameters() override;
    QWidget* FirstParameter() override;
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    void PrintRows(ReportJob& job) override;
    bool enterPressed(QWidget* field) override;

private:
    void buildControls();
    void registerHints();
    void option_Click();

    QLineEdit* txtHistoricoInicial;
    QLineEdit* txtHistoricoFinal;
    QRadioButton* OptEntre[2];
    QCheckBox* chkImpObservacao;
    QCheckBox* chkImpResposta;
    QCheckBox* chkImpHistorico;

    OccurrenceQuerySql::QueryFilter filter_;
};

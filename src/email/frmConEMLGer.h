#pragma once

#include "EmailQueryRules.h"
#include "parts/QueryScreen.h"

// The user's mailbox over the e-mail queue: the mails the user sent and the mails addressed to the
// user, delivered or still waiting, filtered by period and texts, sorted by a click on a heading; a
// double-click shows a mail's body or opens one of its attachments; the report prints the grid as it
// is sorted.
class frmConEMLGer : public QueryScreen {
    Q_OBJECT
public:
    explicit frmConEMLGer(Services& services, QWidget* parent = nullptr);

    bool load() override;

    // This screen's own cycles: the user's address is read at every run, and the report prints the
    // grid without reading the database again.
    void Consultar();
    void Imprimir();

    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row, int col);

    bool printing() const { return printing_; }

protected:
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid&, const RowView&) override {}
    void ResetParameters() override;
    QWidget* FirstParameter() override;
    bool FocusGridWithRows() const override { return true; }
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The checks of the parameters up to `last`, with the message and the focus of a failure; the
    // normalised dates and hours are written back.
    bool validate(EmailQueryRules::Field last);
    EmailQuerySql::Filter filter() const;
    void chkConcluido_Click();
    void printRow(ReportJob& job, int row);
    void openAttachment(const QString& cell);
    void showBody(int row);

    MaskedEdit* txtInicial;
    MaskedEdit* txtFinal;
    MaskedEdit* txtHoraInicio;
    MaskedEdit* txtHoraFinal;
    QCheckBox* chkEnviadas;   // chkConcluido(0)
    QCheckBox* chkRecebidas;  // chkConcluido(1)
    QLineEdit* txtAssunto;
    QLineEdit* txtMensagem;
    QLineEdit* txtDe;
    QLineEdit* txtPara;

    QString address_;
    bool sortToggle_ = false;
    bool printing_ = false;
    bool* printInterrupted_ = nullptr;  // the running report's flag, set when the screen closes
};

#pragma once

#include "parts/CodeLookups.h"
#include "widgets/ChildScreen.h"
#include "widgets/RecordButtons.h"

#include <optional>

class DbError;
class ResultSet;

// Response hours per contract and occurrence type (APLTIPOOCOR): how many hours an occurrence of each
// type may wait for its answer under each contract, with an observation and who changed it last.
class frmTabXaApT : public ChildScreen, private RecordButtons {
    Q_OBJECT
public:
    explicit frmTabXaApT(Services& services, QWidget* parent = nullptr);

    bool load() override;
    FlexGrid& grid() const { return *grdconsulta; }

    void SortByColumn(int col);
    void ChooseRow(int row);

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool f3Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row of APLTIPOOCOR as the fields show it.
    struct StoredRow {
        QString contract;
        QString type;
        qint64 hours = 0;
        QString observation;
    };

    void buildControls();
    void layOutControls();
    void connectControls();

    bool CheckContract();
    bool CheckType();
    bool CheckHours();
    bool ValidateForSave();
    bool validating() const { return !validatingMarker_.isEmpty(); }
    void refuse(QLineEdit* field, bool& failedFlag, const QString& text);

    void ShowRow(const StoredRow& row);
    void FillGrid();
    void contractFieldEntered();
    void ReturnToContract();

    void cmdIncluir_Click();
    void cmdAlterar_Click();
    void cmdExcluir_Click();
    void cmdLimpar_Click();
    void cmdCopia_Click();
    void Walk(bool previous);
    void Save(bool inserting);

    QString contract() const;
    QString type() const;
    // A read that ends the program on a database error other than "no current record".
    std::optional<ResultSet> readOrEnd(const QString& sql);
    std::optional<StoredRow> firstRowOfFirstContract(const QString& sql, bool& failed);

    CodeLookups lookups_;
    bool contractFailed_ = false;
    bool typeFailed_ = false;
    bool hoursFailed_ = false;
    QString validatingMarker_;  // "V" while the save validation re-runs the checks
    bool sortToggle_ = false;
    qint64 hours_ = 0;          // as the last hours check read it
    int gridFills_ = 0;

    QLineEdit* txtAplicacao;
    QLabel* lblAplicacaoDesc;
    QLineEdit* txtTipoOcor;
    QLabel* lblDescTipoOcor;
    QLineEdit* txtHorasResp;
    QLineEdit* txtObservacao;
    FlexGrid* grdconsulta;
    QPushButton* cmdCopia;
};

#pragma once

#include "CompanyEmailSql.h"
#include "widgets/ChildScreen.h"
#include "widgets/GridOwner.h"
#include "widgets/RecordButtons.h"

#include <QString>

class QLayout;

// The e-mail addresses of the suite's outside companies: the company kind, code and address are
// confirmed with Enter, which enables Incluir, or Alterar and Excluir, when the user has rights on the
// kind's companies; Anterior and Próximo walk the companies that have addresses and wrap round.
class frmTabXaEEm : public ChildScreen, private RecordButtons, public GridOwner {
    Q_OBJECT
public:
    explicit frmTabXaEEm(Services& services, QWidget* parent = nullptr);

    bool load() override;

    // The most cells the grid takes before it stops and says so.

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    void f1Pressed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QLayout* buildButtons();
    void connectControls();
    bool isKindField(QObject* object) const;
    void KeyFieldEntered(int position);  // 0 kind, 1 code, 2 address

    // The checks; false when the check failed (or the database error ended the work).
    bool CheckKind();
    bool CheckCode();
    bool CheckAddress();
    bool LoadCompany(bool show);  // mode "I" shows, mode "C" only checks
    bool ValidateSave();
    bool ReadRights();

    void Save(bool inserting);
    void cmdExcluir_Click();
    void Walk(bool backwards);
    void cmdLimpar_Click();
    bool FillGrid();
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row, int col);

    QString kind() const;
    void setKind(const QString& kind);
    CompanyEmailSql::AddressRow fieldsRow() const;
    void ShowAddress(const CompanyEmailSql::AddressRow& row);
    void SetActionButtons(bool absent);
    void FocusNextButton();
    bool warn(QWidget* field, const QString& text);

    QLabel* lblTipoEmpresa;
    QComboBox* txtTipoEmpresa;
    QLabel* lblCodigoEmpresa;
    QLineEdit* txtCodigoEmpresa;
    QLabel* lblNomeEmpresa;
    QLabel* lblEmail;
    QLineEdit* txtEmail;
    QLineEdit* txtNomeEmail;
    QCheckBox* chkEnvio;
    QCheckBox* chkResposta;

    QString validating_;  // "V" while the save validation runs the checks
    bool rights_ = false;
    bool sortToggle_ = false;
};

#pragma once

#include "widgets/ChildScreen.h"

// The two default folders of the e-mail attachments, kept in one row: each folder must be one that
// exists on this workstation; Incluir while there is no row, Alterar and Excluir while there is one.
class frmTabImpEmail : public ChildScreen {
    Q_OBJECT
public:
    explicit frmTabImpEmail(Services& services, QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    void f1Pressed() override;

private:
    void buildControls();
    bool LoadStored();
    bool CheckFolder(QLineEdit* field);
    bool ValidateSave();
    void Save(bool inserting);
    void cmdExcluir_Click();
    void cmdLimpar_Click();
    void FocusNextButton();

    QLineEdit* txtLocalEmails;
    QLineEdit* txtLocalAnexos;
    QPushButton* cmdIncluir;
    QPushButton* cmdExcluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;

    QString validating_;  // "V" while the save validation runs the checks
};

#pragma once

#include "widgets/ChildScreen.h"

// The free e-mail composer: a mail from the logged-in user to any addresses, queued for the suite's
// delivery component with up to two attachments.
class frmMovEMLEn : public ChildScreen {
    Q_OBJECT
public:
    explicit frmMovEMLEn(Services& services, QWidget* parent = nullptr);

    bool load() override;

    // The sender's address found by the sender lookup (the address book lists users only with it).
    QString senderAddress() const;

protected:
    bool enterPressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void lookUpSender();
    void setSendButtons(bool enabled);
    void chooseAttachment(QLineEdit* field, const QString& kind);
    void openAddressBook();
    void cmdAlterar_Click();
    void cmdLimpar_Click();
    bool refuse(const QString& text, std::initializer_list<QWidget*> emptied);

    QLineEdit* txtPara;
    QLineEdit* txtCC;
    QLineEdit* txtCCo;
    QLineEdit* txtAssunto;
    QTextEdit* txtMensagem;
    QCheckBox* chkComCopia;
    QLineEdit* txtAnexo;
    QLineEdit* txtAnexo1;
    QLineEdit* xUsuario;
    QPushButton* cmdPara;
    QPushButton* cmdCC;
    QPushButton* cmdCCo;
    QPushButton* cmdAlterar;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;

    QString senderName_;
    bool choosing_ = false;
};

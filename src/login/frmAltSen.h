#pragma once

#include <QDialog>

class FocusHints;
class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// Password change of the user named in the login window.
class frmAltSen : public QDialog {
    Q_OBJECT
public:
    // `name` is the login window's name field; `currentPassword` what was typed there, prepared.
    frmAltSen(Services& services, const QString& name, const QString& currentPassword, QWidget* parent = nullptr);

    // The new password field's text, handed back to the login window when this window closes.
    QString newPasswordText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checkCurrentPassword();
    bool checkNewPassword();
    void refuseNewPassword();
    void cmdVerSN_Click();
    void cmdConfirma_Click();

    Services& services_;
    QString name_;
    bool checkingAll_ = false;
    QLineEdit* txtSenhaAnterior;
    QLineEdit* txtSenhaAtual;
    QPushButton* cmdVerSN;
    QPushButton* cmdConfirma;
    QPushButton* cmdFim;
    QLabel* lblComentario;
    FocusHints* focusHints_;
};

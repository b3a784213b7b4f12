#pragma once

#include "widgets/ChildScreen.h"

// Reopening: a concluded occurrence of a client company becomes pending again, editable in the
// register; its follow-ups, responses, observations and time entries stay as they are.
class frmMovXaAbr : public ChildScreen {
    Q_OBJECT
public:
    explicit frmMovXaAbr(Services& services, QWidget* parent = nullptr);

    bool load() override;

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    bool checkCompany();
    bool checkOccurrence();
    bool warn(QWidget* field, const QString& text);
    void cmdCalcular_Click();
    void cmdLimpar_Click();

    bool validating_ = false;

    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblEmpresa;
    QLineEdit* txtOcorrencia;
    QLabel* lblDescOcorrencia;
    QPushButton* cmdCalcular;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;
};

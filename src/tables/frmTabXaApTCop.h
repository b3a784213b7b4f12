#pragma once

#include "widgets/ChildScreen.h"

// Copies the response hours of one contract to the contracts with contract information in a range,
// adding the types a target lacks or, with "Substitui", replacing all of its rows.
class frmTabXaApTCop : public ChildScreen {
    Q_OBJECT
public:
    // `source` is the checked contract of frmTabXaApT, `sourceName` its description.
    frmTabXaApTCop(Services& services, const QString& source, const QString& sourceName, QWidget* parent = nullptr);

protected:
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void cmdIncluir_Click();
    void cmdLimpar_Click();
    enum class CopyEnd { Done, Locked, ProgramEnded };
    // Copies to each target in its own transaction, in order; a lock stops the copy there.
    CopyEnd CopyToTargets(const QStringList& targets);

    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* txtAplicacaoInicial;
    QLineEdit* txtAplicacaoFinal;
    QCheckBox* chkSubstituir;
    QPushButton* cmdIncluir;
    QPushButton* cmdLimpar;
    QPushButton* cmdFim;
};

#pragma once

#include "FunctionsRules.h"
#include "widgets/SuiteDialog.h"

// The about box: product, version, module, the screen that was active last and the load of the
// module's menu entries into the suite's function register.
class frmSobre : public SuiteDialog {
    Q_OBJECT
public:
    // The first part of the caption, before the user, company and server time.
    inline static const QString CaptionPrefix = QStringLiteral("Sobre o MirtXat");

    // `menuControls`: the main window's menu controls, in control order.
    frmSobre(Services& services, QList<FunctionsRules::MenuControl> menuControls, QWidget* parent = nullptr);

    // Incluir/Atualizar Funções.
    void cmdCarga_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<FunctionsRules::MenuControl> menuControls_;
    QLabel* lblProduto;
    QLabel* lblVersao;
    QLabel* lblModulo;
    QLabel* Picture2;
    QLineEdit* txtDescricao;
    QLineEdit* txtPrograma;
    QPushButton* cmdCarga;
    QPushButton* cmdok;
};

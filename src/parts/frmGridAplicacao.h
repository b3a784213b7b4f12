#pragma once

#include "SearchDialog.h"

// The contract search: filters the applications (contracts and projects of the client companies) by
// code, descriptions, accounting centre, open or closed state and the areas their units allow, and
// writes the chosen code into the calling screen's focused field, pressing Enter there.
class frmGridAplicacao : public SearchDialog {
    Q_OBJECT
public:
    frmGridAplicacao(Services& services, QWidget* caller, QWidget* parent = nullptr);

    // "Permite" box 1 to 6 (payables ... contracts/projects): a caller may check some before opening.
    QCheckBox* checkTipo(int index) const { return CheckTipo[index - 1]; }

    void Processar();
    void SortByColumn(int col);
    void ChooseRow(int row);
    // "Aplicação/Unidades": the unit rows of the selected application, in a modal window.
    void ShowUnits();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillGrid(const QString& sql);

    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* txtRazao;
    QLineEdit* txtStatus;
    QLineEdit* txtCentroCustos;
    QCheckBox* chkSituacao[2];
    QCheckBox* CheckTipo[6];
    QPushButton* cmdConsultar;
    QPushButton* cmdDetUnidade;
    QPushButton* cmdFim;
    QLabel* lblComentario;
    bool placed_ = false;  // centred once, when first shown
};

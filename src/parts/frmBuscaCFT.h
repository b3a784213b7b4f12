#pragma once

#include "SearchDialog.h"

#include <QPointer>

// The company search: filters the company register by type, status, code, names and tax numbers and
// hands the chosen type and code to the screen that opened it. Which of that screen's fields receive
// them follows the name of its focused field ("Ini", "Fin" or neither); an Enter is then pressed there
// so that the field checks the company as if it had been typed.
class frmBuscaCFT : public SearchDialog {
    Q_OBJECT
public:
    frmBuscaCFT(Services& services, QWidget* caller, QWidget* parent = nullptr);

    void Processar();
    // A header click: sorts by the column, ascending and descending by turns.
    void SortByColumn(int col);
    // A double-click on a grid row: the choice, when the row has a type and a code.
    void ChooseRow(int row);

signals:
    // "Dados Cadastrais" for the selected company (type and code also in the hidden fields).
    void companyDetailsRequested(const QString& type, const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void padCode();
    void fillGrid(const QString& sql);
    void showDetails();
    QLineEdit* callerEdit(const QString& name) const;

    QPointer<QWidget> caller_;
    QCheckBox* CheckTipo[5];
    QCheckBox* chkStatus[2];
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* txtRazao;
    QLineEdit* txtCGC;
    QLineEdit* txtCPF;
    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QPushButton* cmdDetEmpresa;
    QPushButton* cmdConsultar;
    QPushButton* cmdFim;
    QLabel* lblComentario;
};

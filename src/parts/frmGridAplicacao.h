#pragma once

#include "widgets/SuiteDialog.h"

#include <QDialog>
#include <QPointer>

class FlexGrid;
class FocusHints;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// The contract search: filters the applications (contracts and projects of the client companies) by
// code, descriptions, accounting centre, open or closed state and the areas their units allow, and
// writes the chosen code into the calling screen's focused field, pressing Enter there.
class frmGridAplicacao : public SuiteDialog {
    Q_OBJECT
public:
    // `caller` is the screen whose focused field asked for the search.
    frmGridAplicacao(Services& services, QWidget* caller, QWidget* parent = nullptr);

    FlexGrid& grid() const { return *grdconsulta; }
    // "Permite" box 1 to 6 (payables ... contracts/projects): a caller may check some before opening.
    QCheckBox* checkTipo(int index) const { return CheckTipo[index - 1]; }

    void Processar();
    void SortByColumn(int col);
    void ChooseRow(int row);
    // "Aplicação/Unidades": the unit rows of the selected application, in a modal window.
    void ShowUnits();

    void setGridCellCapacity(qint64 cells) { cellCapacity_ = cells; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void fillGrid(const QString& sql);

    QPointer<QWidget> callerField_;
    bool sortDescending_ = false;
    qint64 cellCapacity_;
    FocusHints* focusHints_;
    QLineEdit* txtCodigo;
    QLineEdit* txtNome;
    QLineEdit* txtRazao;
    QLineEdit* txtStatus;
    QLineEdit* txtCentroCustos;
    QCheckBox* chkSituacao[2];
    QCheckBox* CheckTipo[6];
    FlexGrid* grdconsulta;
    QPushButton* cmdConsultar;
    QPushButton* cmdDetUnidade;
    QPushButton* cmdFim;
    QLabel* lblComentario;
    bool placed_ = false;  // centred once, when first shown
};

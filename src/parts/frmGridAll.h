#pragma once

#include "widgets/SuiteDialog.h"

#include <QDialog>

struct Services;

// The lookup list of the code fields: the rows of Lookup::Sql() (columns Codigo and Nome) in a
// two-column grid under the caption Lookup::Title(). A double-click on a row with a code chooses it;
// Esc or Cancelar close without a choice. Opened by Lookup::Show.
class frmGridAll : public SuiteDialog {
    Q_OBJECT
public:
    explicit frmGridAll(Services& services, QWidget* parent = nullptr);

    // The code of the row the user chose; empty when the dialog closed without a choice.
    const QString& chosenCode() const { return chosen_; }

    FlexGrid& grid() const { return *grdconsulta; }

    // Above this many grid cells the fill stops and says the list is incomplete.
    static constexpr qint64 CellCapacity = 4'000'000;
    inline static const QString CapacityMessage = QStringLiteral(
        "Informação selecionada excede a capacidade da consulta, não será mostrada toda a informação");

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QueueFill();  // one fill for any number of requests before it runs
    void Fill();
    void grdconsulta_HeaderClick(int col);
    void grdconsulta_DblClick(int row, int col);

    QString chosen_;
    bool sortDescending_ = false;  // the next header click sorts the other way
    bool shown_ = false;
    bool fillQueued_ = false;
    FlexGrid* grdconsulta;
    QLabel* lblMensagem;
    QPushButton* cmdFim;
    QLabel* lblComentario;
};

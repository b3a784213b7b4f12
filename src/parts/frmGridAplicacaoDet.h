#pragma once

#include "widgets/SuiteDialog.h"

#include <QDialog>

class FlexGrid;
class FocusHints;
class QLabel;
class QPushButton;
struct Services;

// The unit rows of one application: unit, accounting centre and the areas each unit allows.
class frmGridAplicacaoDet : public SuiteDialog {
    Q_OBJECT
public:
    frmGridAplicacaoDet(Services& services, const QString& application, QWidget* parent = nullptr);

    FlexGrid& grid() const { return *grdconsulta; }
    void SortByColumn(int col);

    void setGridCellCapacity(qint64 cells) { cellCapacity_ = cells; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    QString application_;
    bool filled_ = false;
    bool sortDescending_ = false;
    qint64 cellCapacity_;
    FocusHints* focusHints_;
    FlexGrid* grdconsulta;
    QPushButton* cmdFim;
    QLabel* lblComentario;
};

#pragma once

#include "widgets/GridOwner.h"
#include "widgets/SuiteDialog.h"

#include <QDialog>

class FocusHints;
struct Services;

// The unit rows of one application: unit, accounting centre and the areas each unit allows.
class frmGridAplicacaoDet : public SuiteDialog, public GridOwner {
    Q_OBJECT
public:
    frmGridAplicacaoDet(Services& services, const QString& application, QWidget* parent = nullptr);

    void SortByColumn(int col);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    QString application_;
    bool filled_ = false;
    bool sortDescending_ = false;
    FocusHints* focusHints_;
    QPushButton* cmdFim;
    QLabel* lblComentario;
};

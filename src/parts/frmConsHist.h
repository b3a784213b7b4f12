#pragma once

#include <QDialog>

class FlexGrid;
class FocusHints;
class QPushButton;
struct Services;

// A read-only window showing a text kept as rows, one line per row (column OBSERVACAO of the caller's
// statement), in a one-column grid.
class frmConsHist : public QDialog {
    Q_OBJECT
public:
    frmConsHist(Services& services, const QString& title, const QString& sql, QWidget* parent = nullptr);

    // Fills the grid; a database error is reported and the window keeps what it has.
    void load();
    FlexGrid& grid() const { return *grdconsulta; }

private:
    Services& services_;
    QString sql_;
    FlexGrid* grdconsulta;
    QPushButton* cmdFim;
    FocusHints* focusHints_;
};

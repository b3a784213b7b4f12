#pragma once

#include "FunctionsRules.h"
#include "parts/QueryScreen.h"

// The functions query: the suite's menu-function register searched by description, with the menu
// hierarchy, the running module's entries in red, and a double-click that pops up the main window's
// menu of a submenu row.
class frmGridConFun : public QueryScreen {
    Q_OBJECT
public:
    inline static const QColor ModuleColor = QColor(255, 0, 0);

    explicit frmGridConFun(Services& services, QWidget* parent = nullptr);

    // Consultar of this screen: the existence test first, then the list, the red marks and the
    // "only this module" filter.
    void Consultar();
    // Double-click on a grid row.
    void grdconsulta_DblClick(int row);

protected:
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid& grid, const RowView& row) override;
    void ResetParameters() override;
    QWidget* FirstParameter() override;
    bool FocusGridWithRows() const override { return true; }
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    void PrintRows(ReportJob& job) override;
    bool RefreshBeforePrinting() const override { return false; }
    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;

private:
    QList<FunctionsRules::MenuControl> menuControls() const;
    void chkTodos_Click();
    void markModuleRows();
    void keepModuleRowsOnly();

    QLineEdit* txtFuncaoInicial;
    QCheckBox* chkTodos;
    QCheckBox* chkModuloAtual;
    QLineEdit* txtArqMenu;
    QColor defaultColor_;
    bool resetting_ = false;
};

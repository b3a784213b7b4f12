/*
 * Declares the notification screen's QueryScreen overrides. It focuses the grid when rows come
 * back, and it prints the grid as shown without running the query again.
 */
#pragma once

#include "parts/QueryScreen.h"

// The user's notifications: a one-column list that can be printed.
class frmGridCNoti : public QueryScreen {
    Q_OBJECT
public:
    explicit frmGridCNoti(Services& services, QWidget* parent = nullptr);

protected:
    void PrepareGrid(FlexGrid& grid) override;
    QString Statement() override;
    void AddRows(FlexGrid& grid, const RowView& row) override;
    void AddEmptyResultRow(FlexGrid& grid) override;
    bool FocusGridWithRows() const override { return true; }
    QString ReportTitle() const override;
    void PrintHeaderLines(ReportJob& job) override;
    void PrintRows(ReportJob& job) override;
    bool RefreshBeforePrinting() const override { return false; }
    bool f2Pressed(QWidget* field) override;

private:
    QLineEdit* txtArqMatr;
    QLineEdit* txtArqMenu;
};

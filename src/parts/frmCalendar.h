#pragma once

#include "widgets/SuiteDialog.h"

#include <QDate>
#include <QDialog>

struct Services;

// The month calendar behind GetDate: days Sunday to Saturday in six rows, today (as the server sees
// it) in bold, the selected day in a sunken frame. Enter or a double-click confirm; Enter and Esc
// both ask the caller to press Enter in the field that opened it.
class frmCalendar : public SuiteDialog {
    Q_OBJECT
public:
    frmCalendar(Services& services, const QDate& date, QWidget* parent = nullptr);

    const QDate& selectedDate() const { return selected_; }
    bool confirmed() const { return confirmed_; }
    bool enterRequested() const { return enterRequested_; }

    // Places the dialog below the field that called it, inside the screen.
    void placeBelow(const QWidget* field);

    // The cell of a day of the shown month in picMonth; empty for any other day.
    QRect dayCell(int day) const;
    // The day shown in bold (today), or 0 when the shown month is not today's month.
    int boldDay() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int firstCellOffset() const;  // 0 when the month starts on a Sunday … 6 on a Saturday
    int cellWidth() const;
    int cellHeight() const;
    int dayAt(const QPoint& point) const;
    void moveTo(const QDate& date);
    void paintMonth();
    bool picMonth_KeyDown(int key);
    void finish(bool confirm);

    QDate selected_;
    QDate today_;
    bool confirmed_ = false;
    bool enterRequested_ = false;
    QLabel* lblPrev;
    QLabel* lblMonth;
    QLabel* lblNext;
    QWidget* picMonth;
};

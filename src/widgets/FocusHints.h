#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

// The bordered status label along the bottom of a window, where the focused field's hint shows.
QLabel* CreateStatusLabel(QWidget* parent);

// The focus convention of every window: a field that gets the focus turns dark blue, shows its hint
// in the status label and has its text selected; losing the focus turns it black again.
class FocusHints : public QObject {
    Q_OBJECT
public:
    explicit FocusHints(QObject* parent = nullptr) : QObject(parent) {}

    void setStatusLabel(QLabel* label);
    void setClearOnFocusOut(bool clear) { clearOnFocusOut_ = clear; }

    // Fields are registered in tab order: only the first keeps its trailing blanks when entered.
    void registerField(QWidget* control, const QString& hint);

    void MarkFocus(QWidget* control, const QString& hint);
    void UnmarkFocus(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLabel> status_;
    QHash<QWidget*, QString> hints_;
    QPointer<QWidget> firstField_;
    bool clearOnFocusOut_ = false;
};

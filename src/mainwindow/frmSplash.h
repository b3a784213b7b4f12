#pragma once

#include <QWidget>

// The splash screen of the stand-alone start: no caption, no border, not in the task bar.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

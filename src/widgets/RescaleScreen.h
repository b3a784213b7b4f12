#pragma once

#include <QSize>
#include <QString>

class QWidget;

struct RescaleFactors {
    double x = 1.0;     // screen width / 1024, four decimals
    double y = 1.0;     // screen height / 796, two decimals
    double font = 1.0;  // (x + y) / 2
};

RescaleFactors ComputeRescaleFactors(QSize screen);

// Rescales a screen designed for 1024 x 796 to the workstation's screen, once. Answers yes when done
// (or when the user keeps design sizes) and no when the screen is exactly the design size, in which
// case the screen asks again at its next activation.
bool RescaleScreen(QWidget* window, QSize screen, const QString& adjustedResolution);

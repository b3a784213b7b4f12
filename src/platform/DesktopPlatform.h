#pragma once

#include "core/Services.h"

// The real desktop: the primary screen, detached processes and the desktop's default programs.
class DesktopPlatform : public Desktop {
public:
    QSize screenSize() const override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openWithDefaultProgram(const QString& path) override;
    QString calculatorProgram() const override;
    QString programFolder() const override;
    QStringList ipv4Addresses() const override;
};

#pragma once

#include "widgets/ChildScreen.h"

// Screen parameters of the user: arrange child windows in cascade, rescale screens.
class frmTabAmb : public ChildScreen {
    Q_OBJECT
public:
    explicit frmTabAmb(Services& services, QWidget* parent = nullptr);

    bool load() override;

private:
    void cmdAlterar_Click();
    // Runs a write; a lock warns and closes the screen, another error also closes the main window.
    bool writeOrClose(const QString& sql);
    bool readOrInsert(const QString& readSql, const QString& insertSql, const QString& column, QCheckBox* box);

    QCheckBox* chkAmbTelas;
    QCheckBox* chkResAju;
    QPushButton* cmdAlterar;
    QPushButton* cmdFim;
};

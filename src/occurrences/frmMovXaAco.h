#pragma once

#include "OccurrenceEntryScreen.h"

// The follow-up history of an occurrence: every contact made with the client about it (HISTOCOR).
// frmMovXaAco is opened by the register for its occurrence; frmMovXaMAco from the menu.
class frmMovXaAco : public OccurrenceEntryScreen {
    Q_OBJECT
public:
    explicit frmMovXaAco(Services& services, QWidget* parent = nullptr);

protected:
    frmMovXaAco(Variant variant, Services& services, QWidget* parent);

    QList<QWidget*> buildFields(QGridLayout* block) override;
    bool checkDate() override;
    bool checkFamilyField(QWidget* field) override;
    bool validateFamilyFields() override;
    void prepareFamilyFields() override;
    void loadFamilyFields(const ResultSet& entry) override;
    void clearFamilyFields() override;
    void fillGrid() override;
    int attachmentColumn() const override { return 11; }
    void sortGrid(int col) override;
    void loadGridRow(int row) override;
    OccurrenceEntryRules::Entry entry() const override;
    void describeLoadedEntry() override;
    bool familyF2(QWidget* field) override;
    void familyFieldLeft(QWidget* field) override;

private:
    bool checkStatus();

    QLineEdit* txtStatus = nullptr;
    QLabel* lblNomeStatus = nullptr;
    QLineEdit* txtContato = nullptr;
    QLineEdit* txtAssunto = nullptr;
    QLineEdit* txtValor = nullptr;
};

// The follow-up history opened from the menu: the company and the occurrence are chosen here.
class frmMovXaMAco : public frmMovXaAco {
    Q_OBJECT
public:
    explicit frmMovXaMAco(Services& services, QWidget* parent = nullptr);
};

#pragma once

#include "OccurrenceEntryScreen.h"

// The responses given to the client for an occurrence (RESPOCOR). frmMovXaRes is opened by the
// register for its open occurrence; frmMovXaMRes from the menu.
class frmMovXaRes : public OccurrenceEntryScreen {
    Q_OBJECT
public:
    explicit frmMovXaRes(Services& services, QWidget* parent = nullptr);

protected:
    frmMovXaRes(Variant variant, Services& services, QWidget* parent);

    QList<QWidget*> buildFields(QGridLayout* block) override;
    bool checkDate() override;
    bool checkFamilyField(QWidget* field) override;
    bool validateFamilyFields() override;
    void loadFamilyFields(const ResultSet& entry) override;
    void clearFamilyFields() override;
    void clearDateAndTime() override;
    void fillGrid() override;
    int attachmentColumn() const override { return 8; }
    void sortGrid(int col) override;
    void loadGridRow(int row) override;
    OccurrenceEntryRules::Entry entry() const override;
    QString occurrenceRefusal(const OccurrenceEntryRules::Occurrence& occurrence) const override;
    bool familyF2(QWidget* field) override;

private:
    bool checkResponsible();
    bool checkDelivery();
    // Email: the response e-mail for the loaded response, this screen disabled until it closes.
    void openEmail();

    QLineEdit* txtResponsavel = nullptr;
    MaskedEdit* txtDataResp = nullptr;
};

// The responses opened from the menu: the company and the occurrence are chosen here.
class frmMovXaMRes : public frmMovXaRes {
    Q_OBJECT
public:
    explicit frmMovXaMRes(Services& services, QWidget* parent = nullptr);
};

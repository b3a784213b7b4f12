#pragma once

#include <QHash>
#include <QString>

struct DemoContext;

// What the other modules of the suite leave in the database about the companies: payable and
// receivable documents with their installments, bank accounts, sales orders and invoices.
class FinanceGenerator {
public:
    explicit FinanceGenerator(DemoContext& context) : c_(context) {}
    void run();

private:
    void documents(int company, bool payable);
    void sales(int company);

    DemoContext& c_;
    QHash<QString, int> numbers_;  // last number per company, unit, document and series
    int docP_ = -1, docR_ = -1, parP_ = -1, parR_ = -1, conta_ = -1, pedidos_ = -1, notas_ = -1;
};

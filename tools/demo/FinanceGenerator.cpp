/*
 * Fills the finance tables the rest of the suite reads about companies: payable and receivable
 * documents with their installments, bank accounts at the suite companies, and sales orders and
 * invoices. run registers every table first and stores the returned handles, then walks the
 * companies once. For each company it draws by kind whether to call documents for receivables,
 * documents for payables, sales, and the account rows. documents numbers each document through
 * numbers_, which persists across companies. All random draws come from the shared DemoRandom, and
 * one commit ends the run.
 */
#include "FinanceGenerator.h"

#include "DemoContext.h"


namespace {

// Formatted once and appended for every withheld-tax column of each installment row.
const QString Zero = DemoSql::amount(0);

}  // namespace

void FinanceGenerator::run()
{
    DemoWriter& w = c_.writer;
    const QString documentColumns = QStringLiteral("CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa, CodigoDocumento, Serie, Numero, "
                                                   "Emissao, Cadastro, ValorTotal, Status");
    const QString installmentColumns = QStringLiteral("CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa, CodigoDocumento, Serie, "
                                                      "Numero, Parcela, Recebimento, DoctoRecebimento, Valor, ValorMulta, ValorJuros, "
                                                      "ValorDesconto, ValorIRRF, ValorINSS, ValorCSLL, ValorCOFINS, ValorPIS, ValorISS, "
                                                      "ValorOutroD, ValorOutroC");
    // Each handle fixes the column order that later row calls must follow. ParcelaP takes three
    // more columns than ParcelaR, which is why payable installment rows get three extra zeros.
    docP_ = w.table(QStringLiteral("DocumentoP"), documentColumns);
    docR_ = w.table(QStringLiteral("DocumentoR"), documentColumns);
    parP_ = w.table(QStringLiteral("ParcelaP"), installmentColumns + QStringLiteral(", ValorRURAL, ValorRAT, ValorSENAR"));
    parR_ = w.table(QStringLiteral("ParcelaR"), installmentColumns);
    conta_ = w.table(QStringLiteral("Conta"), QStringLiteral("CodigoEmp, CodigoBanco, CodigoAgencia, Codigo"));
    pedidos_ = w.table(QStringLiteral("VNDAPECD"), QStringLiteral("APECD_EMPRESA, APECD_TIPO_CLI, APECD_CLIENTE, APECD_DATA_CADAST"));
    notas_ = w.table(QStringLiteral("VNDANFCD"), QStringLiteral("ANFCD_EMPRESA, ANFCD_TIPO_NOTA, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO"));

    DemoRandom& r = c_.random;
    for (int i = 0; i < int(c_.world.companies.size()); ++i) {
        const DemoWorld::Company& co = c_.world.companies[i];
        const bool client = co.kind == QLatin1Char('C');
        const bool supplier = co.kind == QLatin1Char('F') || co.kind == QLatin1Char('T');
        // Receivables go to 60% of clients and half of the R companies. In the payable test the
        // conditional operator binds last, so its false branch is (client and 8%) or kind R. F and
        // T companies therefore get payables 80% of the time, clients 8%, and R companies always.
        // A chance draw happens only where the short-circuit reaches it.
        if ((client && r.chance(0.6)) || (co.kind == QLatin1Char('R') && r.chance(0.5)))
            documents(i, false);
        if (supplier ? r.chance(0.8) : (client && r.chance(0.08)) || co.kind == QLatin1Char('R'))
            documents(i, true);
        // Called for every client; sales applies its own 50% gate before writing anything.
        if (client)
            sales(i);
        // Advance accounts of the company at the suite companies (Codigo: kind, code and six blanks).
        if ((client || supplier) && r.chance(0.2))
            for (const DemoWorld::SuiteCompany& s : c_.world.suiteCompanies)
                w.row(conta_, {DemoSql::padded(s.code, 2), DemoSql::padded(s.bank, 3), DemoSql::padded(s.agency, 10),
                               DemoSql::padded(QString(co.kind) + QString::number(co.code).rightJustified(5, QLatin1Char('0')), 12)});
    }
    // A single commit after all companies, so every table written above goes out together.
    c_.writer.commit();
}

void FinanceGenerator::documents(int company, bool payable)
{
    DemoRandom& r = c_.random;
    const DemoWorld& world = c_.world;
    const DemoWorld::Company& co = world.companies[company];
    const QString kind = DemoSql::text(QString(co.kind));
    const QString code = DemoSql::zeroPadded(co.code, 5);

    // Each call writes between 1 and 8 documents, each at a random suite company and one of that
    // company's units.
    const int count = r.between(1, 8);
    for (int d = 0; d < count; ++d) {
        const DemoWorld::SuiteCompany& suite = world.suiteCompanies[r.below(world.suiteCompanies.size())];
        const QString unit = suite.units[qsizetype(r.below(std::uint64_t(suite.units.size())))];
        // Payables are NFE 60% of the time and FAT otherwise; receivables are DUP 70% of the time
        // and NFS otherwise.
        const QString document = payable ? QString::fromLatin1(r.chance(0.6) ? "NFE" : "FAT") : QString::fromLatin1(r.chance(0.7) ? "DUP" : "NFS");
        const QString series = QStringLiteral("1");
        // Payable counters are kept per suite company, unit, document type and supplier (code plus
        // kind). Receivable counters use 0 and an empty kind, so one sequence per suite company,
        // unit and type is shared by every client.
        const QString counterKey = QString::number(payable) + suite.code + unit + document + QString::number(payable ? co.code : 0) +
                                   (payable ? QString(co.kind) : QString());
        // A new key in QHash::operator[] starts at 0, so the first document under a key is number
        // 1.
        const int number = ++numbers_[counterKey];
        const QDate issued = c_.daysAgo(r.between(1, 720));
        // Kept as an integer in hundredths: a draw of 1234 and then 56 gives 123456.
        const qint64 total = qint64(r.between(30, 5000)) * 100 + r.between(0, 99);
        const bool cancelled = r.chance(0.03);
        // The seven key columns are built once as a single element and reused as the head of the
        // document row and of every installment row.
        const QString keyColumns = QStringLiteral("%1, %2, %3, %4, %5, %6, %7")
                                       .arg(DemoSql::padded(suite.code, 2), DemoSql::padded(unit, 8), kind, code,
                                            DemoSql::padded(document, 10), DemoSql::padded(series, 5), DemoSql::zeroPadded(number, 10));
        // Columns after the key: emission date, registration 0 to 2 days later at a minute between
        // 08:00 and 18:00, total, and status. A cancelled document is 'T ' when payable and 'C '
        // when receivable; otherwise 'A '.
        c_.writer.row(payable ? docP_ : docR_,
                      {keyColumns, c_.sql.date(issued), c_.sql.dateTime(issued.addDays(r.between(0, 2)), r.between(8 * 60, 18 * 60)),
                       DemoSql::amount(total),
                       cancelled ? (payable ? QStringLiteral("'T '") : QStringLiteral("'C '")) : QStringLiteral("'A '")});

        // Between 1 and 3 installments per document, due every 30 days after issue.
        const int installments = r.between(1, 3);
        qint64 left = total;
        for (int n = 1; n <= installments; ++n) {
            // Every installment but the last takes total / installments, and the last takes the
            // remainder, so the values add up exactly: 1000 over 3 gives 333, 333 and 334.
            const qint64 value = n == installments ? left : total / installments;
            left -= value;
            const QDate due = issued.addDays(30 * n);
            QString settled = DemoSql::null();
            QString settlement = DemoSql::blanks(10);
            qint64 fine = 0, interest = 0, discount = 0;
            // Installments of a cancelled document are settled five days after issue, capped at
            // today, under a fixed cancellation document.
            if (cancelled) {
                settled = c_.sql.date(std::min(issued.addDays(5), world.today));
                settlement = payable ? QStringLiteral("'PAGPARCAN '") : QStringLiteral("'RECPARCAN '");
            } else if (due < world.today && r.chance(0.85)) {
                const int delay = r.chance(0.8) ? r.between(-3, 0) : r.between(1, 40);
                settled = c_.sql.date(std::min(due.addDays(delay), world.today));
                settlement = DemoSql::padded((payable ? QStringLiteral("PAG") : QStringLiteral("REC")) + r.digits(7), 10);
                // A late payment carries a 2% fine plus value * delay / 3000 in interest: a value
                // of 10000 paid 30 days late gives a fine of 200 and interest of 100. Of early or
                // on-time payments, 10% get a 3% discount.
                if (delay > 0) {
                    fine = value * 2 / 100;
                    interest = value * delay / 3000;
                } else if (r.chance(0.1)) {
                    discount = value * 3 / 100;
                }
            }
            // The installment number is zero-padded to three digits, e.g. 1 becomes 001.
            QStringList row{keyColumns,
                            DemoSql::padded(QString::number(n).rightJustified(3, QLatin1Char('0')), 3),
                            settled,
                            settlement,
                            DemoSql::amount(value),
                            DemoSql::amount(fine),
                            DemoSql::amount(interest),
                            DemoSql::amount(discount)};
            // Taxes withheld and other debits and credits: all zero, never NULL (they are added up).
            for (int z = 0; z < 8; ++z)
                row << Zero;
            // Zeros for the three columns only ParcelaP has.
            if (payable)
                row << Zero << Zero << Zero;
            c_.writer.row(payable ? parP_ : parR_, row);
        }
    }
}

// Half of the clients get 1 to 5 sales orders dated up to 900 days ago. 80% of orders get an 'S'
// invoice 0 to 10 days later.
void FinanceGenerator::sales(int company)
{
    DemoRandom& r = c_.random;
    const DemoWorld::Company& co = c_.world.companies[company];
    if (!r.chance(0.5))
        return;
    const QString code = DemoSql::zeroPadded(co.code, 5);
    const int orders = r.between(1, 5);
    for (int i = 0; i < orders; ++i) {
        const QString suite = DemoSql::padded(c_.world.suiteCompanies[r.below(c_.world.suiteCompanies.size())].code, 2);
        const QDate day = c_.daysAgo(r.between(1, 900));
        c_.writer.row(pedidos_, {suite, QStringLiteral("'C'"), code, DemoSql::yyyymmdd(day)});
        if (r.chance(0.8)) {
            const QDate issued = day.addDays(r.between(0, 10));
            // An invoice date that is not before today is written as eight zeros instead of a
            // future date.
            c_.writer.row(notas_, {suite, QStringLiteral("'S'"), code,
                                   issued < c_.world.today ? DemoSql::yyyymmdd(issued) : QStringLiteral("'00000000'")});
        }
    }
    if (r.chance(0.1))  // a returned sale: an incoming invoice, not read as the last sale
        c_.writer.row(notas_, {DemoSql::padded(c_.world.suiteCompanies[0].code, 2), QStringLiteral("'E'"), code,
                               DemoSql::yyyymmdd(c_.daysAgo(r.between(1, 300)))});
}

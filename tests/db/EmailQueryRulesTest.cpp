/*
 * Runs EmailQueryRules against a real database, with the user row inserted in SetUp and mail rows
 * written by InsertMail for the engine's kind(). ReadUserAddress looks up the user's address, and
 * ReadMailbox streams grid rows for a Filter and that address; the tests check which rows are
 * listed and what the cells hold. Cells 11 to 22 carry the stored key values, and
 * EmailQuerySql::Body uses them to read a mail's body back. The grid columns are used by position:
 * 0 the EN/RE mark, 2 the subject, 3 the shown date, 10 the sort key and 22 the delivery.
 */
#include "db/Database.h"
#include "email/EmailQueryRules.h"
#include "email/EmailQuerySql.h"
#include "support/MailboxRows.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using EmailQueryRules::GridRow;
using EmailQuerySql::Filter;

// Padded with spaces to the same text as the AMATR_MATRICULA value inserted in SetUp.
const QString User = QStringLiteral("DEMO           ");

// The user DEMO, whose address is ana@empresa.com.br, and the mail rows of each test.
class EmailQueryRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // A skipped engine has no connection, so the register row must not be written.
        if (IsSkipped())
            return;
        db->write(QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_EMAIL, AMATR_STS_ATIVA) "
                                 "VALUES ('DEMO           ', 'Ana Souza', 'ana@empresa.com.br', 'S')"));
    }

    void insert(const QList<MailRow>& rows)
    {
        QStringList inserts;
        for (const MailRow& m : rows)
            inserts << InsertMail(m, kind());
        // All rows of a test are written in a single write call.
        db->write(inserts);
    }

    QList<GridRow> read(const Filter& filter)
    {
        // A missing address fails the test but still runs the query with an empty address through
        // value_or, so the test does not throw.
        const std::optional<QString> address = EmailQueryRules::ReadUserAddress(*db, User);
        EXPECT_TRUE(address.has_value());
        QList<GridRow> rows;
        // The callback collects every grid row and returns true for each one.
        EmailQueryRules::ReadMailbox(*db, filter, address.value_or(QString()), kind(),
                                     [&](const GridRow& cells) {
                                         rows.append(cells);
                                         return true;
                                     });
        return rows;
    }

    // The subjects found (marked "EN" or "RE" when `marked`), sorted.
    QStringList subjects(const Filter& filter, bool marked = false)
    {
        QStringList out;
        for (const GridRow& cells : read(filter))
            out << (marked ? cells[0] + QLatin1Char(':') + cells[2] : cells[2]);
        // Sorting makes the comparison independent of the newest-first order of the query.
        out.sort();
        return out;
    }

    // Dates are ddMMyyyyhhmmss text, so "05012024080000" is 05/01/2024 08:00:00. An empty
    // delivered value makes a waiting mail.
    static MailRow sent(const char* subject, const char* queued, const char* delivered)
    {
        MailRow m;
        m.to = QStringLiteral("cliente@outra.com");
        m.subject = QString::fromUtf8(subject);
        m.queued = QString::fromLatin1(queued);
        m.delivered = QString::fromLatin1(delivered);
        return m;
    }
};

TEST_P(EmailQueryRulesTest, DateRangeWithAndWithoutHoursBoundsDeliveredAndWaitingMails)
{
    insert({sent("d1", "04012024100000", "05012024000000"), sent("d2", "06012024100000", "06012024235900"),
            sent("d3", "06012024100000", "07012024000000"), sent("d4", "04012024100000", "04012024235900"),
            sent("d5", "04012024100000", "05012024173000"), sent("w1", "05012024080000", ""),
            sent("w2", "05012024173000", ""), sent("w3", "05012024075900", ""), sent("w4", "05012024173100", "")});

    const struct {
        const char* from;
        const char* fromHour;
        const char* to;
        const char* toHour;
        QStringList expected;
    } cases[] = {
        // Delivered mails by DATAEFE, waiting ones by DATAENVIO; whole days from 00:00:00 to 23:59:59.
        {"05012024", "", "06012024", "", {"d1", "d2", "d5", "w1", "w2", "w3", "w4"}},
        // 08:00 to 17:30 covers 08:00:00 to 17:30:59.
        {"05012024", "0800", "05012024", "1730", {"d5", "w1", "w2"}},
        {"05012024", "1730", "", "", {"d2", "d3", "d5", "w2", "w4"}},
        {"", "", "04012024", "", {"d4"}},
        {"", "", "", "", {"d1", "d2", "d3", "d4", "d5", "w1", "w2", "w3", "w4"}},
    };
    for (const auto& c : cases) {
        Filter f;
        f.fromDate = QString::fromLatin1(c.from);
        f.fromHour = QString::fromLatin1(c.fromHour);
        f.toDate = QString::fromLatin1(c.to);
        f.toHour = QString::fromLatin1(c.toHour);
        EXPECT_EQ(subjects(f), c.expected) << c.from << " " << c.fromHour << " " << c.to << " " << c.toHour;
    }

    // Newest first by the row's date; a waiting mail shows its queueing moment and no delivery.
    const QList<GridRow> all = read(Filter{});
    ASSERT_EQ(all.size(), 9);
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_GE(all[i - 1][10], all[i][10]);
    const auto w1 = std::find_if(all.begin(), all.end(), [](const GridRow& r) { return r[2] == QLatin1String("w1"); });
    ASSERT_NE(w1, all.end());
    EXPECT_EQ((*w1)[3], QStringLiteral("05/01/2024 08:00"));
    EXPECT_EQ((*w1)[10], QStringLiteral("202401050800"));
    // A waiting mail's delivery column holds all zeros, the value compared with
    // EmailQuerySql::NotDelivered in the body test.
    EXPECT_EQ((*w1)[22], QStringLiteral("00000000000000"));
    const auto d5 = std::find_if(all.begin(), all.end(), [](const GridRow& r) { return r[2] == QLatin1String("d5"); });
    ASSERT_NE(d5, all.end());
    // d5 shows its delivery moment, not the queueing on 04/01 10:00.
    EXPECT_EQ((*d5)[3], QStringLiteral("05/01/2024 17:30"));
    EXPECT_EQ((*d5)[22], QStringLiteral("05012024173000"));
}

TEST_P(EmailQueryRulesTest, ParaFilterOfWaitingMailsLooksAtEveryRecipientList)
{
    MailRow deliveredCopy = sent("entregue com copia", "05012024080000", "05012024090000");
    deliveredCopy.copy = QStringLiteral("alvo@b.com");
    MailRow deliveredTo = sent("entregue para", "05012024080000", "05012024090000");
    deliveredTo.to = QStringLiteral("alvo@b.com");
    MailRow waitingCopy = sent("aguardando copia", "05012024080000", "");
    waitingCopy.copy = QStringLiteral("alvo@b.com");
    MailRow waitingBlind = sent("aguardando oculta", "05012024080000", "");
    waitingBlind.blindCopy = QStringLiteral("outro@c.com;alvo@b.com");
    MailRow received = sent("recebido", "05012024080000", "05012024090000");
    received.from = QStringLiteral("joao@x.com");
    received.to = QStringLiteral("ana@empresa.com.br");
    insert({deliveredCopy, deliveredTo, waitingCopy, waitingBlind, received});

    Filter f;
    f.to = QStringLiteral("%alvo@b.com%");
    // Received mails are not filtered by Para.
    EXPECT_EQ(subjects(f), (QStringList{"aguardando copia", "aguardando oculta", "entregue para", "recebido"}));
    // Without %, the whole stored value (without its padding) must be the text.
    f.to = QStringLiteral("alvo@b.com");
    f.received = false;
    EXPECT_EQ(subjects(f), (QStringList{"aguardando copia", "entregue para"}));
    f.to = QStringLiteral("alvo");
    EXPECT_TRUE(subjects(f).isEmpty());
}

TEST_P(EmailQueryRulesTest, ReceivedMailsAreThoseThatNameTheUsersAddress)
{
    MailRow among = sent("entre outros", "05012024080000", "05012024090000");
    among.from = QStringLiteral("joao@x.com");
    // Different case and a second address in the list still make the mail received.
    among.to = QStringLiteral("x@a.com; ANA@empresa.com.br");
    MailRow other = sent("para mariana", "05012024080000", "05012024090000");
    other.from = QStringLiteral("joao@x.com");
    other.to = QStringLiteral("mariana@empresa.com.br");
    MailRow blind = sent("oculta", "05012024080000", "");
    blind.from = QStringLiteral("joao@x.com");
    // Only the blind copy names the user, on a waiting mail.
    blind.blindCopy = QStringLiteral("ana@empresa.com.br");
    MailRow self = sent("para mim", "05012024080000", "05012024090000");
    self.to = QStringLiteral("ana@empresa.com.br");
    MailRow foreign = sent("de outra pessoa", "05012024080000", "05012024090000");
    foreign.from = QStringLiteral("pedro@x.com");
    insert({among, other, blind, self, foreign});

    // A mail the user sent to herself is listed twice.
    EXPECT_EQ(subjects(Filter{}, true),
              (QStringList{"EN:para mim", "RE:entre outros", "RE:oculta", "RE:para mim"}));

    Filter received;
    // received keeps the default filter except for sent mails, and the From cases below copy it.
    received.sent = false;
    const QList<GridRow> rows = read(received);
    const auto blindRow = std::find_if(rows.begin(), rows.end(), [](const GridRow& r) { return r[2] == QLatin1String("oculta"); });
    ASSERT_NE(blindRow, rows.end());
    EXPECT_EQ((*blindRow)[1], QStringLiteral("joao@x.com"));                  // De
    // Cells 11 onwards hold the stored values with their column padding, here 50 wide for the
    // sender and 250 for the blind copy, because Body keys on them.
    EXPECT_EQ((*blindRow)[11], QStringLiteral("joao@x.com").leftJustified(50, QLatin1Char(' ')));  // stored, padded
    EXPECT_EQ((*blindRow)[19], QStringLiteral("ana@empresa.com.br").leftJustified(250, QLatin1Char(' ')));

    const struct {
        const char* from;
        QStringList expected;
    } cases[] = {
        {"JOAO@X.COM", {"entre outros", "oculta"}},
        {"joao%", {"entre outros", "oculta"}},
        {"%x.com", {"entre outros", "oculta"}},
        {"joao", {}},
    };
    for (const auto& c : cases) {
        Filter f = received;
        f.from = QString::fromUtf8(c.from);
        EXPECT_EQ(subjects(f), c.expected) << c.from;
    }
}

TEST_P(EmailQueryRulesTest, TheBodyIsReadBackByTheStoredValues)
{
    // waiting and delivered share subject and queueing moment, so only the delivery column among
    // the stored keys tells their bodies apart.
    MailRow waiting = sent("igual", "05012024080000", "");
    waiting.body = QStringLiteral("corpo aguardando\nsegunda linha");
    MailRow delivered = sent("igual", "05012024080000", "05012024093000");
    delivered.body = QStringLiteral("corpo entregue");
    delivered.attachment1 = QStringLiteral("\"C:\\anexos\\relatorio.txt\"");
    // Another module of the suite may keep apostrophes in what it queues.
    MailRow quoted = sent("Proposta d'Ávila", "06012024080000", "");
    // Apostrophes in the sender name, subject and attachment must survive being used as key values
    // in the Body query.
    quoted.fromName = QStringLiteral("Luiz D'Ávila");
    quoted.attachment1 = QStringLiteral("\"C:\\anexos\\d'Ávila.txt\"");
    quoted.body = QStringLiteral("corpo com apóstrofo");
    insert({waiting, delivered, quoted});

    for (const GridRow& cells : read(Filter{})) {
        QStringList keys;
        // Columns 11 to 22, twelve stored values, form the key passed to Body.
        for (int c = 11; c < 23; ++c)
            keys << cells[c];
        const ResultSet body = db->read(EmailQuerySql::Body(keys, kind()));
        ASSERT_EQ(body.rowCount(), 1) << cells[22].toStdString();
        const bool isWaiting = cells[22] == EmailQuerySql::NotDelivered;
        if (cells[2].startsWith(QStringLiteral("Proposta"))) {
            // Stored bodies come back padded, so the comparison trims them.
            EXPECT_EQ(body.value(0, 0).trimmed(), quoted.body);
            continue;
        }
        EXPECT_EQ(body.value(0, 0).trimmed(), isWaiting ? waiting.body : delivered.body);
        if (!isWaiting) {
            // The attachment cell keeps the quotes it was stored with.
            EXPECT_EQ(cells[8], QStringLiteral("\"C:\\anexos\\relatorio.txt\""));
        }
    }

    // A user without a row in the register has no address.
    EXPECT_FALSE(EmailQueryRules::ReadUserAddress(*db, QStringLiteral("NINGUEM        ")).has_value());
}

// Runs every TEST_P above once per engine parameter. The tests build their SQL through kind().
INSTANTIATE_ON_BOTH_ENGINES(EmailQueryRulesTest);

}  // namespace

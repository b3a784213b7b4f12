/*
 * Covers both halves of the e-mail query. The rules pad hours, validate a typed period field by
 * field, match an address against header lists, and build report texts. The SQL side builds one
 * UNION ALL statement with a block per box and delivery state, plus the statement that fetches one
 * message body. A Period holds the typed dates, hours and the two box flags. Validate reports the
 * first wrong field with its message and hands back a normalised copy. Filter carries the same
 * bounds plus the LIKE patterns that Statement places into each block.
 */
#include "email/EmailQueryRules.h"
#include "email/EmailQuerySql.h"

#include <gtest/gtest.h>

namespace {

using EmailQueryRules::Field;
using EmailQueryRules::Period;
using EmailQuerySql::Filter;

TEST(EmailQueryRules, HoursArePaddedAndCheckedAsClockTimes)
{
    const struct {
        const char* typed;
        // A null expectation marks a typed hour that NormalisedHour must refuse.
        const char* expected;  // nullptr: refused
    } cases[] = {
        {"930", "0930"}, {"0", "0000"}, {"0000", "0000"}, {"2359", "2359"}, {"1730", "1730"},
        {"2400", nullptr}, {"1260", nullptr}, {"9999", nullptr}, {"12345", nullptr},
    };
    for (const auto& c : cases) {
        // Short hours gain leading zeros ("930" gives "0930", "0" gives "0000"). Hour 24, minute
        // 60 and five digits are all refused.
        const std::optional<QString> hour = EmailQueryRules::NormalisedHour(QString::fromLatin1(c.typed));
        if (c.expected)
            EXPECT_EQ(hour, std::optional<QString>(QString::fromLatin1(c.expected))) << c.typed;
        else
            EXPECT_FALSE(hour.has_value()) << c.typed;
    }
}

TEST(EmailQueryRules, ValidationStopsAtTheFirstWrongFieldWithItsMessage)
{
    // Both boxes default to ticked, so only the no-box case has to switch them off.
    const auto period = [](const char* from, const char* to, const char* fromHour, const char* toHour,
                           bool sent = true, bool received = true) {
        return Period{QString::fromLatin1(from), QString::fromLatin1(to), QString::fromLatin1(fromHour),
                      QString::fromLatin1(toHour), sent, received};
    };
    const struct {
        Period typed;
        Field field;
        QString message;
    } cases[] = {
        {period("31022024", "", "", ""), Field::FromDate, EmailQueryRules::InvalidDate},
        {period("0501", "", "", ""), Field::FromDate, EmailQueryRules::InvalidDate},
        {period("05012024", "04012024", "", ""), Field::ToDate, EmailQueryRules::FinalBeforeInitial},
        {period("", "", "0800", ""), Field::FromHour, EmailQueryRules::HourWithoutDate},
        {period("05012024", "", "2400", ""), Field::FromHour, EmailQueryRules::InvalidHour},
        {period("05012024", "", "", "1730"), Field::ToHour, EmailQueryRules::HourWithoutDate},
        {period("05012024", "05012024", "", "1260"), Field::ToHour, EmailQueryRules::InvalidHour},
        {period("05012024", "05012024", "1800", "930"), Field::ToHour, EmailQueryRules::InitialHourAfterFinal},
        {period("", "", "", "", false, false), Field::Boxes, EmailQueryRules::NoBox},
        // A later hour on a later day is no conflict.
        {period("05012024", "06012024", "1800", "0930"), Field::None, QString()},
    };
    // The cases run in field order: from date, to date, from hour, to hour, then boxes. Each one
    // expects the earliest broken field, and hour order is compared only when both dates are the
    // same day.
    for (const auto& c : cases) {
        const EmailQueryRules::Check check = EmailQueryRules::Validate(c.typed);
        EXPECT_EQ(check.field, c.field) << c.typed.fromDate.toStdString() << " " << c.typed.fromHour.toStdString();
        EXPECT_EQ(check.message, c.message);
    }

    // Short dates widen and short hours are padded; a check up to a field leaves the later ones alone.
    const EmailQueryRules::Check ok = EmailQueryRules::Validate(period("050124", "060124", "930", "5"));
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.normalised.fromDate, QStringLiteral("05012024"));
    EXPECT_EQ(ok.normalised.toDate, QStringLiteral("06012024"));
    EXPECT_EQ(ok.normalised.fromHour, QStringLiteral("0930"));
    EXPECT_EQ(ok.normalised.toHour, QStringLiteral("0005"));
    // Passing Field::FromDate limits the check to that field, so the bad to date "xx" and the
    // missing boxes go unreported.
    EXPECT_TRUE(EmailQueryRules::Validate(period("05012024", "xx", "", "", false, false), Field::FromDate).ok());
}

TEST(EmailQuerySql, DateBoundsAndFiltersGoToTheirBlocks)
{
    Filter f;
    f.fromDate = QStringLiteral("05012024");
    f.fromHour = QStringLiteral("0800");
    f.toDate = QStringLiteral("06012024");
    f.to = QStringLiteral("%alvo%");
    f.from = QStringLiteral("joao%");
    const QString sql = EmailQuerySql::Statement(f, QStringLiteral("ana@empresa.com.br"), QStringLiteral("SQLSERVER"));
    // The four blocks are, in order: sent and delivered, sent and waiting, received and delivered,
    // received and waiting. The whole statement is sorted on its fourth column, newest first.
    const QStringList blocks = sql.split(QStringLiteral(" UNION ALL "));
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" ORDER BY 4 DESC ")));
    // Sent: the address padded to 50; delivered ones by DATAEFE with PARA alone, waiting ones by
    // DATAENVIO with the three lists.
    EXPECT_TRUE(blocks[0].contains(QStringLiteral("UPPER(DE) = 'ANA@EMPRESA.COM.BR") + QString(32, QLatin1Char(' ')) +
                                   QLatin1Char('\'')));
    // The from bound joins date and hour ("05012024" and "0800" give '2024/01/05 08:00:00'). A to
    // date without an hour gets 23:59:59, so the whole last day is included.
    EXPECT_TRUE(blocks[0].contains(QStringLiteral("  AND  DATAEFE >= '2024/01/05 08:00:00'   AND  DATAEFE <= "
                                                  "'2024/01/06 23:59:59' ")));
    EXPECT_TRUE(blocks[0].contains(QStringLiteral("  AND  UPPER(PARA) LIKE '%ALVO%' ")));
    EXPECT_FALSE(blocks[0].contains(QStringLiteral("COPIA) LIKE")));
    EXPECT_TRUE(blocks[1].contains(QStringLiteral("  AND  DATAENVIO >= '2024/01/05 08:00:00' ")));
    EXPECT_TRUE(blocks[1].contains(QStringLiteral("  AND  (UPPER(PARA) LIKE '%ALVO%' OR UPPER(COPIA) "
                                                  "LIKE '%ALVO%' OR UPPER(COPIAESC) LIKE '%ALVO%') ")));
    for (int b : {0, 1})
        EXPECT_FALSE(blocks[b].contains(QStringLiteral("UPPER(DE) LIKE"))) << b;
    // Received: the address in any list, the De filter, no Para filter.
    for (int b : {2, 3}) {
        // For received mail, the user's address is searched with start, middle and end patterns in
        // each recipient list, and the To filter is not applied.
        EXPECT_TRUE(blocks[b].contains(QStringLiteral("(UPPER(PARA) LIKE 'ANA@EMPRESA.COM.BR%' OR UPPER(PARA) LIKE "
                                                      "'%ANA@EMPRESA.COM.BR%' OR UPPER(PARA) LIKE '%ANA@EMPRESA.COM.BR' "
                                                      "OR UPPER(COPIA) LIKE")))
            << b;
        EXPECT_TRUE(blocks[b].contains(QStringLiteral("  AND  UPPER(DE) LIKE 'JOAO%' "))) << b;
        EXPECT_FALSE(blocks[b].contains(QStringLiteral("ALVO"))) << b;
    }
    EXPECT_TRUE(blocks[2].contains(QStringLiteral(" AND DATAEFE IS NOT NULL ")));
    EXPECT_TRUE(blocks[3].contains(QStringLiteral(" AND DATAEFE IS NULL ")));

    // Only one box: two blocks; SYBASEANY upper-cases with UCASE.
    Filter received;
    received.sent = false;
    received.subject = QStringLiteral("%rel%");
    // With only the received box ticked there are two blocks and one UNION ALL. On SYBASEANY,
    // upper-casing is written as UCASE.
    const QString any = EmailQuerySql::Statement(received, QStringLiteral("a@b"), QStringLiteral("SYBASEANY"));
    EXPECT_EQ(any.count(QStringLiteral(" UNION ALL ")), 1);
    EXPECT_TRUE(any.startsWith(QStringLiteral("SELECT 'RE' AS PARAM, DE AS PARAM1")));
    EXPECT_TRUE(any.contains(QStringLiteral("UCASE(ASSUNTO) LIKE '%REL%'")));
}

TEST(EmailQuerySql, TheBodyIsFoundByTheDeliveryOrItsAbsence)
{
    // The keys k11 to k21 fill DE, DENOME, ASSUNTO, DOCUMENTO, NUMERO, then PARA through ANEXO2,
    // in that order. The last key decides the DATAEFE test: NotDelivered gives IS NULL.
    QStringList keys;
    for (int c = 11; c <= 21; ++c)
        keys << QStringLiteral("k%1").arg(c);
    keys << EmailQuerySql::NotDelivered;
    EXPECT_EQ(EmailQuerySql::Body(keys, QStringLiteral("SQLSERVER")),
              QStringLiteral("SELECT MENSAGEM AS OBSERVACAO FROM GRLAEVML  WHERE DE        = 'k11'  AND  DENOME    = "
                             "'k12'  AND  ASSUNTO   = 'k13'  AND  DOCUMENTO = 'k14'  AND  NUMERO    = 'k15'  AND  "
                             "DATAEFE IS NULL  AND  PARA      = 'k16'  AND  PARANOME  = 'k17'  AND  COPIA     = 'k18'  "
                             "AND  COPIAESC  = 'k19'  AND  ANEXO1    = 'k20'  AND  ANEXO2    = 'k21'"));
    // A ddMMyyyyHHmmss key such as "05012024093000" becomes an equality on '2024/01/05 09:30:00'.
    keys.last() = QStringLiteral("05012024093000");
    EXPECT_TRUE(EmailQuerySql::Body(keys, QStringLiteral("SQLSERVER"))
                    .contains(QStringLiteral("'k15'  AND  DATAEFE   =  '2024/01/05 09:30:00'   AND  PARA      = 'k16'")));
}

TEST(EmailQueryRules, OnlyWholeAddressesOfTheListsCount)
{
    // Only whole addresses count, compared without regard to case. They may be separated by
    // semicolons or commas, padded with blanks, or wrapped in angle brackets after a name. Longer
    // addresses that contain the user's address, such as "mariana@..." or "...br.outro", do not
    // count.
    const QString ana = QStringLiteral("ana@empresa.com.br");
    const struct {
        const char* list;
        bool addressed;
    } cases[] = {
        {"ana@empresa.com.br", true},
        {"x@a.com; ANA@Empresa.com.br ;y@b.com", true},
        {"x@a.com,ana@empresa.com.br", true},
        {"Ana Souza <ana@empresa.com.br>", true},
        {"mariana@empresa.com.br", false},
        {"ana@empresa.com.br.outro", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailQueryRules::IsAddressedTo(ana, {QString::fromUtf8(c.list)}), c.addressed) << c.list;
}

TEST(EmailQueryRules, ReportTextsFollowTheParameters)
{
    Filter f;
    EXPECT_EQ(EmailQueryRules::PeriodText(f), QStringLiteral("TODOS OS REGISTRO"));
    EXPECT_EQ(EmailQueryRules::SelectedBy(f), QStringLiteral("SELECIONADO POR "));
    f.fromDate = QStringLiteral("05012024");
    f.fromHour = QStringLiteral("0800");
    EXPECT_EQ(EmailQueryRules::PeriodText(f), QStringLiteral("REGISTRO A PARTIR DE: 05/01/2024 08:00"));
    f.toDate = QStringLiteral("06012024");
    EXPECT_EQ(EmailQueryRules::PeriodText(f), QStringLiteral("REGISTRO DE: 05/01/2024 08:00 ATÉ 06/01/2024 00:00"));
    f.fromDate.clear();
    EXPECT_EQ(EmailQueryRules::PeriodText(f), QStringLiteral("REGISTRO ATÉ: 06/01/2024 00:00"));
    f.to = QStringLiteral("x");
    f.body = QStringLiteral("y");
    // SelectedBy adds a label for each filled filter, To before body, each followed by blanks.
    EXPECT_EQ(EmailQueryRules::SelectedBy(f), QStringLiteral("SELECIONADO POR PARA  MENSAGEM "));
    EXPECT_EQ(EmailQueryRules::ReportTitle(true, false), QStringLiteral("E-MAILS ENVIADOS"));
    EXPECT_EQ(EmailQueryRules::ReportTitle(false, true), QStringLiteral("E-MAILS RECEBIDOS"));
    EXPECT_EQ(EmailQueryRules::ReportTitle(true, true), QStringLiteral("E-MAILS ENVIADOS E RECEBIDOS"));
}

}  // namespace

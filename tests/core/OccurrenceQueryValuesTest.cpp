/*
 * Checks the plain values behind the occurrence query screens: elapsed business days for each kind
 * of row, the situation text and delay of an occurrence, how the filter ranges are normalised and
 * checked for order, how report texts are cut into pieces, how stored moments are parsed, and one
 * dialect form. Each test builds its moments with at() and compares them against fixed expected
 * strings. The year is fixed, so the weekday of each day number is known, and the cases rely on
 * where the weekends fall.
 */
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "queries/OccurrenceQueryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace OccurrenceQueryRules;

// Builds a moment in the fixed year. The minute defaults to zero, so most cases read as whole
// hours.
QDateTime at(int day, int month, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// 04/12/2026 is a Friday, 07/12 the Monday after.
TEST(OccurrenceQueryValues, ElapsedBusinessDaysOfEachKindOfRow)
{
    struct Case {
        const char* name;
        RowKind kind;
        QDateTime registration, forecast, conclusion;
        const char* hour;
        QDateTime now;
        const char* shown;
    };
    // A default QDateTime is invalid, and here it means the row has no conclusion.
    const QDateTime none;
    const Case cases[] = {
        {"open from Friday 10:00 to Monday 10:00", RowKind::Occurrence, at(4, 12, 10), at(5, 12, 10), none, "",
         at(7, 12, 10), "1,00"},
        {"concluded on that Monday: the conclusion day at the registration's hour", RowKind::Occurrence,
         at(4, 12, 10), at(5, 12, 10), at(7, 12, 0), "", at(10, 12, 9), "1,00"},
        {"open for two weeks and a half, Friday to Tuesday", RowKind::Occurrence, at(4, 12, 10), at(5, 12, 10), none,
         "", at(22, 12, 10), "12,00"},
        {"open from Monday 08:00 to Tuesday 14:00", RowKind::Occurrence, at(7, 12, 8), at(9, 12, 8), none, "",
         at(8, 12, 14), "1,25"},
        {"a response delivered on its registration day", RowKind::Response, at(7, 12, 0), at(7, 12, 0), none, "14:30",
         at(10, 12, 9), "0,00"},
        {"a response delivered the next day, at its hour", RowKind::Response, at(7, 12, 0), at(8, 12, 0), none,
         "06:15", at(10, 12, 9), "1,25"},
        {"a follow-up", RowKind::FollowUp, at(7, 12, 0), at(7, 12, 0), none, "10:00", at(10, 12, 9), "0,00"},
    };
    // Days are counted as 24-hour business days with the weekend left out. Friday 10:00 to Monday
    // 10:00 is 14 hours plus 10 hours, giving 1,00. Monday 08:00 to Tuesday 14:00 is 16 plus 14
    // hours, so 30/24 gives 1,25. FormatDays writes two decimals with a comma.
    for (const Case& c : cases)
        EXPECT_EQ(FormatDays(ElapsedDays(c.kind, c.registration, c.forecast, c.conclusion,
                                         QString::fromUtf8(c.hour), c.now)),
                  QString::fromUtf8(c.shown))
            << c.name;
}

TEST(OccurrenceQueryValues, SituationsAndDelays)
{
    const QDateTime none;
    // Thursday 10/12 11:30, due two hours before.
    Situation s = Classify(at(10, 12, 9, 30), none, false, at(10, 12, 11, 30));
    // Two hours out of 24 is 0,0833, which is shown to two places as 0,08.
    EXPECT_EQ(s.text, QStringLiteral("Pendente com atraso de 0,08 dias"));
    EXPECT_GT(s.delay, 0);
    // Late since Saturday morning, seen on Sunday: the weekend does not count.
    s = Classify(at(12, 12, 8), none, false, at(13, 12, 18));
    EXPECT_EQ(s.text, QStringLiteral("Pendente com atraso de 0,00 dias"));
    EXPECT_EQ(s.delay, 0);
    // With the third argument true, the text takes the follow-up wording. Due on Friday and seen
    // on Thursday, it is still in time. Due Wednesday 09:00 and seen Thursday 09:00, it is one
    // business day late.
    EXPECT_EQ(Classify(at(11, 12, 8), none, true, at(10, 12, 9)).text, QStringLiteral("Em Acompanhamento no prazo"));
    EXPECT_EQ(Classify(at(9, 12, 9), none, true, at(10, 12, 9)).text,
              QStringLiteral("Em Acompanhamento com atraso de 1,00 dias"));
    // Concluded on the day it was due, whatever the hour; the next day is late.
    EXPECT_EQ(Classify(at(9, 12, 18), at(9, 12, 0), false, at(10, 12, 9)).text, QStringLiteral("Concluída no prazo"));
    EXPECT_EQ(Classify(at(9, 12, 18), at(10, 12, 0), false, at(10, 12, 9)).text, QStringLiteral("Concluída com atraso"));
    // IsLate compares the due moment with now only while there is no conclusion. A conclusion on
    // the due day clears it, even though now is past the due hour.
    EXPECT_TRUE(IsLate(at(10, 12, 9), none, at(10, 12, 9, 30)));
    EXPECT_FALSE(IsLate(at(10, 12, 9), at(10, 12, 0), at(10, 12, 9, 30)));
}

TEST(OccurrenceQueryValues, RangesAreNormalisedAndTheFirstWrongPairIsRefusedInTheScreensOrder)
{
    // Normalise pads each field set here to its column width, and an empty responsibleIni still
    // comes out 15 wide.
    Ranges r;
    r.companyCodeIni = QStringLiteral("7");
    r.occurrenceIni = QStringLiteral("1'x");
    r.occurrenceFin = QStringLiteral("ZZZZZZZZZZ");
    r.typeIni = QStringLiteral("B");
    r.typeFin = QStringLiteral("A");
    r.responsibleFin = QStringLiteral("ZZZZZZZZZZZZZZZ");
    r.applicationFin = QStringLiteral("ZZZZZZZZZZZZZZZ");
    r.statusFin = QStringLiteral("ZZ");
    Normalise(r);
    EXPECT_EQ(r.companyCodeIni, QStringLiteral("00007"));
    // The apostrophe becomes a blank and the occurrence is blank-padded to 10, while the company
    // code is zero-padded to 5.
    EXPECT_EQ(r.occurrenceIni, QStringLiteral("1 x       "));
    EXPECT_EQ(r.responsibleIni.size(), 15);
    // Only the type pair is wrong: each screen words it its own way.
    EXPECT_EQ(CheckRanges(r, Screen::Query)->message, QStringLiteral("Tipo inicial deve ser menor ou igual a final."));
    EXPECT_EQ(CheckRanges(r, Screen::Situation)->message,
              QStringLiteral("Tipo de Ocorrência inicial deve ser menor ou igual a final."));
    // With the company code wrong too, the occurrence query names the company first, the situation the type.
    r.companyCodeIni = QStringLiteral("99999");
    r.companyCodeFin = QStringLiteral("00001");
    r.companyTypeFin = QStringLiteral("C");
    EXPECT_EQ(CheckRanges(r, Screen::Query)->field, RangeField::CompanyCode);
    EXPECT_EQ(CheckRanges(r, Screen::Situation)->field, RangeField::Type);
    // Once both pairs are equal, nothing is refused, so an equal pair counts as in order.
    r.typeIni = r.typeFin;
    r.companyCodeIni = r.companyCodeFin;
    EXPECT_FALSE(CheckRanges(r, Screen::Query).has_value());
}

TEST(OccurrenceQueryValues, ReportTextsAndEngineForms)
{
    // After the leading blanks, the text is 5 characters plus 95 x, which makes 100. The
    // apostrophe, CR and LF each become one blank, the trailing blanks go, and the text is cut
    // into 90-character pieces: 90, then 10.
    const QString text = QStringLiteral("  a'b\r\n") + QString(95, QLatin1Char('x')) + QStringLiteral("   ");
    const QStringList pieces = TextPieces(text);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0], QStringLiteral("a b  ") + QString(85, QLatin1Char('x')));
    EXPECT_EQ(pieces[1], QString(10, QLatin1Char('x')));
    // A text made only of blanks and line breaks yields no piece at all.
    EXPECT_TRUE(TextPieces(QStringLiteral("   \r\n ")).isEmpty());

    // Moment reads a stored value with or without a time. A date alone means midnight, and an
    // empty value gives an invalid moment.
    EXPECT_EQ(Moment(u"2026-12-04 10:00:00"), at(4, 12, 10));
    EXPECT_EQ(Moment(u"2026-12-04"), at(4, 12, 0));
    EXPECT_FALSE(Moment(u"").isValid());

    // HourMinute turns a four-digit hour column into HH:MM, using each product's own substring and
    // concatenation forms.
    EXPECT_EQ(SqlDialect::HourMinute(DbKind::SqlServer, QStringLiteral("R.Hora")),
              QStringLiteral("SUBSTRING(R.Hora,1,2)+':'+SUBSTRING(R.Hora,3,2)"));
    EXPECT_EQ(SqlDialect::HourMinute(DbKind::Oracle, QStringLiteral("R.Hora")),
              QStringLiteral("SUBSTR(R.Hora,1,2)||':'||SUBSTR(R.Hora,3,2)"));
}

}  // namespace

/*
 * Turns the occurrence screens' ranges, dates and rows into checks, screen texts and two printed
 * reports. Range bounds are padded to their column widths by Normalise before CheckRanges compares
 * them as text, so the order of those two calls matters. Moment parses the database's date-time
 * text, and ScreenDateTime or ScreenDate write it back for the screen and reports. ElapsedDays and
 * Classify turn a row's dates into business days and a situation. PrintQueryReport and
 * PrintSituationReport walk a ResultSet by fixed column positions, fetch long texts per row
 * through a TextReader, and stop when the report device fails.
 */
#include "OccurrenceQueryRules.h"

#include "core/Dates.h"
#include "core/BusinessDays.h"
#include "core/Characters.h"
#include "core/ReportDevice.h"
#include "core/ReportJob.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/ResultSet.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace OccurrenceQueryRules {

namespace {

// Brings a bound to its column width through Sql::PadRight, so that bounds of one field compare at
// equal lengths.
QString pad(const QString& value, int width)
{
    return Sql::PadRight(value, width);
}

// Reads `count` decimal digits from `at` on. A non-digit or a position past the end clears ok and
// returns 0. ok is never set back to true, so callers chain several reads and test ok once.
// Example: text "0712", at 1, count 2 gives 71.
int digits(QStringView text, qsizetype at, int count, bool& ok)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        // A position past the end reads as a null QChar, which fails the digit test below.
        const QChar c = at + i < text.size() ? text[at + i] : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            ok = false;
            return 0;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Right-aligns by putting spaces on the left; text already at or over the width comes back whole.
// Example: "3,50" at width 10 gets six leading spaces.
QString right(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// The text for a missing date: as wide as dd/mm/yyyy, so date columns stay aligned.
const QString TenBlanks(10, QLatin1Char(' '));

}  // namespace

// Each range bound is padded to its field's width so that CheckRanges and the report headers work
// on texts of fixed length. The company code goes through Sql::PadLeftZeros at width 5 instead of
// right padding with blanks.
void Normalise(Ranges& r)
{
    r.companyTypeIni = pad(r.companyTypeIni, 1);
    r.companyTypeFin = pad(r.companyTypeFin, 1);
    r.companyCodeIni = Sql::PadLeftZeros(r.companyCodeIni, 5);
    r.companyCodeFin = Sql::PadLeftZeros(r.companyCodeFin, 5);
    r.occurrenceIni = pad(r.occurrenceIni, 10);
    r.occurrenceFin = pad(r.occurrenceFin, 10);
    r.typeIni = pad(r.typeIni, 10);
    r.typeFin = pad(r.typeFin, 10);
    r.responsibleIni = pad(r.responsibleIni, 15);
    r.responsibleFin = pad(r.responsibleFin, 15);
    r.applicationIni = pad(r.applicationIni, 15);
    r.applicationFin = pad(r.applicationFin, 15);
    r.statusIni = pad(r.statusIni, 2);
    r.statusFin = pad(r.statusFin, 2);
}

// Checks each range in a per-screen order and returns the first one whose initial bound is above
// its final bound, with its message and the field to refuse. Equal bounds pass, since only ">"
// refuses. Returns nullopt when every pair is in order.
std::optional<Refusal> CheckRanges(const Ranges& r, Screen screen)
{
    // QString's operator> compares UTF-16 units, which orders these texts by character code.
    struct Pair {
        bool wrong;
        QString message;
        RangeField field;
    };
    const Pair companyType{r.companyTypeIni > r.companyTypeFin,
                           QStringLiteral("Tipo de Empresa inicial deve ser menor ou igual ao final."),
                           RangeField::CompanyType};
    // The code is compared with its company type in front, so a range may cross types: type "A"
    // code "00900" up to type "B" code "00100" passes, because "A00900" is below "B00100",
    // although the codes alone are reversed.
    const Pair companyCode{r.companyTypeIni + r.companyCodeIni > r.companyTypeFin + r.companyCodeFin,
                           QStringLiteral("Código de Empresa inicial deve ser menor ou igual ao final."),
                           RangeField::CompanyCode};
    const Pair occurrence{r.occurrenceIni > r.occurrenceFin,
                          QStringLiteral("Ocorrência inicial deve ser menor ou igual a final."), RangeField::Occurrence};
    const Pair application{r.applicationIni > r.applicationFin,
                           QStringLiteral("Código de Aplicação inicial deve ser menor ou igual a final."),
                           RangeField::Application};
    const Pair status{r.statusIni > r.statusFin,
                      QStringLiteral("Código do Status inicial deve ser menor ou igual a final."), RangeField::Status};
    // The query screen checks the company type first. The situation screen checks the occurrence
    // type first and words the type and responsible messages differently. Only the first wrong
    // pair is reported.
    std::vector<Pair> order;
    if (screen == Screen::Query) {
        order = {companyType,
                 companyCode,
                 occurrence,
                 {r.typeIni > r.typeFin, QStringLiteral("Tipo inicial deve ser menor ou igual a final."), RangeField::Type},
                 {r.responsibleIni > r.responsibleFin,
                  QStringLiteral("Responsável inicial deve ser menor ou igual a final."), RangeField::Responsible},
                 application,
                 status};
    } else {
        order = {{r.typeIni > r.typeFin, QStringLiteral("Tipo de Ocorrência inicial deve ser menor ou igual a final."),
                  RangeField::Type},
                 companyType,
                 companyCode,
                 occurrence,
                 {r.responsibleIni > r.responsibleFin,
                  QStringLiteral("Sigla do responsável deve ser menor ou igual a final."), RangeField::Responsible},
                 application,
                 status};
    }
    for (const Pair& p : order)
        if (p.wrong)
            return Refusal{p.message, p.field};
    return std::nullopt;
}

// Reads year, month and day from positions 0, 5 and 8. The separator characters are not checked.
// Text under 10 characters, a non-digit where a digit is read, or an impossible date or time gives
// an invalid QDateTime.
QDateTime Moment(QStringView text)
{
    if (text.size() < 10)
        return {};
    bool ok = true;
    const int year = digits(text, 0, 4, ok);
    const int month = digits(text, 5, 2, ok);
    const int day = digits(text, 8, 2, ok);
    if (!ok)
        return {};
    int hour = 0, minute = 0, second = 0;
    // The hours and minutes are read only from 16 characters on, and the seconds from 19. Text of
    // 10 to 15 characters gives midnight.
    if (text.size() >= 16) {
        hour = digits(text, 11, 2, ok);
        minute = digits(text, 14, 2, ok);
        if (text.size() >= 19)
            second = digits(text, 17, 2, ok);
        if (!ok)
            return {};
    }
    // An out-of-range value here, such as month 13, gives an invalid QDate or QTime, which the
    // next check turns into an invalid result.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

namespace {

// Two digits of a number into the text at a position (grids fill hundreds of thousands of these, so
// the texts are built by hand rather than through date formats).
void put2(QChar* at, int value)
{
    // Only the last two digits are written: 123 gives "23".
    at[0] = QChar(u'0' + value / 10 % 10);
    at[1] = QChar(u'0' + value % 10);
}

}  // namespace

// Builds "dd/mm/yyyy hh:mm" in a 16-character buffer. The year goes in as two halves, so 1999 is
// written as "19" then "99". Position 10 stays the blank the text was filled with. An invalid
// moment gives TenBlanks, which is shorter than the 16 characters of a valid result.
QString ScreenDateTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return TenBlanks;
    QString text(16, QLatin1Char(' '));
    QChar* c = text.data();
    const QDate d = moment.date();
    put2(c, d.day());
    c[2] = QLatin1Char('/');
    put2(c + 3, d.month());
    c[5] = QLatin1Char('/');
    put2(c + 6, d.year() / 100);
    put2(c + 8, d.year() % 100);
    put2(c + 11, moment.time().hour());
    c[13] = QLatin1Char(':');
    put2(c + 14, moment.time().minute());
    return text;
}

// The first ten characters of ScreenDateTime: dd/mm/yyyy without the time.
QString ScreenDate(const QDateTime& moment)
{
    return moment.isValid() ? ScreenDateTime(moment).left(10) : TenBlanks;
}

// Example: 1234.567 gives 123457 cents, whole part "1234", which becomes "1.234"; with cents 57
// the result is "1.234,57". A value that rounds to zero cents, such as -0.004, prints "0,00" with
// no minus sign.
QString FormatDays(double days)
{
    // "#,##0.00": cents rounded half away from zero, "." between thousands, "," before the cents.
    const qint64 cents = std::llround(days * 100.0);
    const qint64 whole = std::llabs(cents) / 100;
    QString digits = QString::number(whole);
    // Dots go in from the right every three digits: "1234567" becomes "1234.567", then
    // "1.234.567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    const int rest = int(std::llabs(cents) % 100);
    QString text = (cents < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char(',');
    text += QChar(u'0' + rest / 10);
    text += QChar(u'0' + rest % 10);
    return text;
}

// Sequence "2" marks a child row; the word decides which kind. Any other sequence, including an
// empty one, is the occurrence itself.
RowKind KindOf(QStringView sequence, QStringView word)
{
    if (sequence != u"2")
        return RowKind::Occurrence;
    return word.startsWith(u"RESPOSTA") ? RowKind::Response : RowKind::FollowUp;
}

namespace {

// Business days from the earlier moment to the later one, whatever the argument order. It is 0
// when either moment is invalid.
double between(const QDateTime& a, const QDateTime& b)
{
    if (!a.isValid() || !b.isValid())
        return 0;
    return a <= b ? BusinessDaysElapsed(a, b) : BusinessDaysElapsed(b, a);
}

}  // namespace

// The days counted for one row. An open occurrence counts from registration to now. A concluded
// occurrence counts to its conclusion date moved on by the registration's hour: conclusion at
// midnight with registration at 14:xx counts to 14:00 of the conclusion day. Follow-ups count 0.
double ElapsedDays(RowKind kind, const QDateTime& registration, const QDateTime& forecast,
                   const QDateTime& conclusion, QStringView hhColonMm, const QDateTime& now)
{
    switch (kind) {
    case RowKind::Occurrence:
        if (!conclusion.isValid())
            return between(registration, now);
        return between(registration, conclusion.addSecs(qint64(registration.time().hour()) * 3600));
    case RowKind::Response: {
        // A response registered on its forecast's own day counts 0. Otherwise the hour in the
        // first two characters of hhColonMm is added to the forecast: "09:30" adds 9 hours, and
        // non-digits add none.
        if (registration.isValid() && forecast.isValid() && registration.date() == forecast.date())
            return 0;
        bool ok = true;
        const int hours = digits(hhColonMm, 0, 2, ok);
        return between(registration, forecast.addSecs(qint64(ok ? hours : 0) * 3600));
    }
    case RowKind::FollowUp:
        break;
    }
    return 0;
}

// Late means open, with a forecast already passed; with no forecast a row is never late.
bool IsLate(const QDateTime& forecast, const QDateTime& conclusion, const QDateTime& now)
{
    return !conclusion.isValid() && forecast.isValid() && forecast < now;
}

// Gives the situation text and its delay in business days. A concluded occurrence is on time when
// it has no forecast, or a forecast at or after midnight of the conclusion day; either way its
// delay is 0. An open one is on time with no forecast or a forecast not yet passed. Otherwise the
// delay runs from the forecast to now.
Situation Classify(const QDateTime& forecast, const QDateTime& conclusion, bool hasResponseOrFollowUp,
                   const QDateTime& now)
{
    if (conclusion.isValid()) {
        const bool onTime = !forecast.isValid() || !(forecast < QDateTime(conclusion.date(), QTime(0, 0)));
        return {onTime ? QStringLiteral("Concluída no prazo") : QStringLiteral("Concluída com atraso"), 0};
    }
    const QString prefix = hasResponseOrFollowUp ? QStringLiteral("Em Acompanhamento") : QStringLiteral("Pendente");
    if (!forecast.isValid() || !(forecast < now))
        return {prefix + QStringLiteral(" no prazo"), 0};
    const double delay = BusinessDaysElapsed(forecast, now);
    // The delay is rounded to Currency::Scale units before FormatPattern formats it, while the
    // unrounded delay is returned beside the text.
    return {prefix + QStringLiteral(" com atraso de ") +
                FormatPattern(Currency::FromScaled(std::llround(delay * double(Currency::Scale))),
                              QStringLiteral("###,##0.00")) +
                QStringLiteral(" dias"),
            delay};
}

// --- texts read for the reports ---

QStringList TextReader::ObservationLines(const QString& type, const QString& code, const QString& occurrence)
{
    // Keeps the first column of every row in order, dropping rows that are empty or only blanks;
    // kept lines are not trimmed.
    QStringList lines;
    const ResultSet rows = db_.read(OccurrenceQuerySql::Observation(type, code, occurrence));
    for (qsizetype r = 0; r < rows.rowCount(); ++r) {
        const QString line = rows.value(r, 0);
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

QString TextReader::ResponseText(const QString& type, const QString& code, const QString& occurrence,
                                 const QDateTime& registration, const QString& hhmm)
{
    // Only the first row counts: its first column, or an empty string when nothing matches. The
    // registration goes in as DateFormat::FieldDate text, with the hhmm and dbKind_ given to the
    // SQL builder.
    const ResultSet rows = db_.readFirst(OccurrenceQuerySql::ResponseText(
        type, code, occurrence, registration.toString(DateFormat::FieldDate), hhmm, dbKind_));
    return rows.isEmpty() ? QString() : rows.value(0, 0);
}

QString TextReader::FollowUpText(const QString& type, const QString& code, const QString& occurrence,
                                 const QDateTime& registration, const QString& hhmm)
{
    const ResultSet rows = db_.readFirst(OccurrenceQuerySql::FollowUpText(
        type, code, occurrence, registration.toString(DateFormat::FieldDate), hhmm, dbKind_));
    return rows.isEmpty() ? QString() : rows.value(0, 0);
}

QStringList TextPieces(const QString& text)
{
    // Trims the text, passes it through StripQuotes and then BlankControlChars, and refuses what
    // is left if it is blank. The rest is split by Characters::Pieces at TextPiece with no limit
    // on the number of pieces.
    const QString clean = BlankControlChars(StripQuotes(text.trimmed()));
    if (clean.trimmed().isEmpty())
        return {};
    return Characters::Pieces(clean, TextPiece, std::numeric_limits<qsizetype>::max());
}

// --- the occurrence query report ---

namespace {

// Columns of the occurrence query's result.
enum QueryCol {
    // The values are used directly as column indexes of the query result, so their order must
    // follow the result's column order.
    QSequencia, QTipoEmpresa, QCodigoEmpresa, QRazaoSocial, QOcorrencia, QDescricao, QCadastro, QPrevista,
    QConclusao, QTipoOcor, QNomeTipo, QStatus, QDescStatus, QRespOcor, QResponsavel, QHora, QAplicacao,
    QcTipoEmpresa, QcCodigoEmpresa, QcOcorrencia, QFlagConc
};

QString trimmedRight(const ResultSet& rows, qsizetype r, int c)
{
    return TrimmedRight(rows.view(r, c)).toString();
}

// CheckPage(1) before each piece lets a page break fall between the pieces of one long text.
void printPieces(ReportJob& job, int column, const QString& text)
{
    for (const QString& piece : TextPieces(text)) {
        job.CheckPage(1);
        job.PrintLine(column, piece);
    }
}

}  // namespace

QString QueryReportTitle(const OccurrenceQuerySql::QueryFilter& f)
{
    QString title = QStringLiteral("RELAÇÃO DE OCORRÊNCIAS POR CLIENTE");
    if (f.active && !f.inactive)
        title += QStringLiteral(" -ATIVAS");
    else if (f.inactive && !f.active)
        title += QStringLiteral(" -INATIVAS");
    else
        title += QStringLiteral(" -ATIVAS E INATIVAS");
    const auto& s = f.situations;
    if (s.onTime || s.late || s.concluded) {
        if (s.onTime)
            title += QStringLiteral("-PENDENTES");
        if (s.late)
            title += QStringLiteral("-EM ATRASO");
        if (s.concluded)
            title += QStringLiteral("-CONCLUÍDAS");
    } else {
        title += QStringLiteral("-TODOS");
    }
    if (f.inProgress)
        title += QStringLiteral("-EM ANDAMENTO");
    return title;
}

// Prints the ranges as three bounds a line at columns 1, 58 and 114, then one heading line each
// for the three lines of an occurrence, the response line and the follow-up line. The headings are
// UTF-8 char literals, which is why they go through fromUtf8.
void PrintQueryHeaderLines(ReportJob& job, const Ranges& r, bool observationHeading)
{
    const QString upTo = QStringLiteral(" ATÉ ");
    job.Place(1, QStringLiteral("EMPRESA     DE: ") + r.companyTypeIni + QLatin1Char('-') + r.companyCodeIni + upTo +
                     r.companyTypeFin + QLatin1Char('-') + r.companyCodeFin);
    job.Place(58, QStringLiteral("OCORRÊNCIA DE: ") + r.occurrenceIni + upTo + r.occurrenceFin);
    job.Place(114, QStringLiteral("TIPO   DE: ") + r.typeIni + upTo + r.typeFin);
    job.EndLine();
    job.Place(1, QStringLiteral("RESPONSÁVEL DE: ") + r.responsibleIni + upTo + r.responsibleFin);
    job.Place(58, QStringLiteral("APLICAÇÃO  DE: ") + r.applicationIni + upTo + r.applicationFin);
    job.Place(114, QStringLiteral("STATUS DE: ") + r.statusIni + upTo + r.statusFin);
    job.EndLine();
    job.EndLine();
    static const char* const headings[] = {
        "EMPRESA                                                OCORRÊNCIA DESCRIÇÃO                                                                                ",
        "                                                       CADASTRO         RETORNO PREV.    CONCLUÍDA   DIAS DEC. RESP. OCORRÊNCIA                            ",
        "                                                       APLICAÇÃO       TIPO DA OCORRÊNCIA                        STATUS                  RESPONSÁVEL       ",
        "                                                       REGISTRO         RESPOSTA         CONCLUÍDA   DIAS DEC. RESPONSÁVEL                                 ",
        "                                                       REGISTRO         CONTATO/ASSUNTO                                         STATUS/RESPONSÁVEL         "};
    for (const char* heading : headings)
        job.PrintLine(1, QString::fromUtf8(heading));
    if (observationHeading)
        job.PrintLine(1, QStringLiteral("                                                  OBSERVAÇÃO                                                                               "));
}

// One pass over the rows, stopping when the device reports a failure. Each row reserves three
// lines first. An occurrence prints three lines and its observations. A response or follow-up
// prints its lines, an attachment and, if asked, its text.
void PrintQueryReport(ReportJob& job, const ResultSet& rows, const QueryReportOptions& options, TextReader& texts,
                      const QDateTime& now)
{
    QString previousKey;
    for (qsizetype r = 0; r < rows.rowCount() && job.device().ok(); ++r) {
        job.CheckPage(3);
        const RowKind kind = KindOf(rows.view(r, QSequencia), rows.view(r, QOcorrencia));
        const QString key = rows.value(r, QTipoEmpresa) + rows.value(r, QCodigoEmpresa);
        // The company shows only when its key differs from the previous row's, so adjacent rows of
        // one company share one heading.
        if (r == 0 || key != previousKey) {
            job.EndLine();
            job.Place(1, key);
            job.Place(8, Characters::PadRight(rows.view(r, QRazaoSocial), 47));
        }
        previousKey = key;
        const QDateTime registration = Moment(rows.view(r, QCadastro));
        const QDateTime forecast = Moment(rows.view(r, QPrevista));
        const QDateTime conclusion = Moment(rows.view(r, QConclusao));
        const QString type = rows.value(r, QcTipoEmpresa);
        const QString code = rows.value(r, QcCodigoEmpresa);
        const QString occurrence = rows.value(r, QcOcorrencia);
        // Computed for every kind but printed only for occurrences and responses; follow-ups count
        // 0.
        const QString days =
            right(FormatDays(ElapsedDays(kind, registration, forecast, conclusion, rows.view(r, QHora), now)), 10);
        if (kind == RowKind::Occurrence) {
            job.Place(56, rows.value(r, QOcorrencia));
            job.Place(67, rows.value(r, QDescricao));
            job.EndLine();
            job.Place(56, ScreenDateTime(registration));
            job.Place(73, ScreenDateTime(forecast));
            job.Place(90, ScreenDate(conclusion));
            job.Place(101, days);
            job.Place(112, rows.value(r, QRespOcor));
            job.EndLine();
            job.Place(56, rows.value(r, QAplicacao));
            job.Place(72, Characters::PadRight(rows.value(r, QTipoOcor) + QLatin1Char('-') + rows.value(r, QNomeTipo), 41));
            // The status name as the code lookup gives it: 20 characters.
            job.Place(114, rows.value(r, QStatus) + QLatin1Char('-') + Characters::PadRight(rows.view(r, QDescStatus), 20));
            job.Place(138, rows.value(r, QResponsavel));
            job.EndLine();
            if (options.observations)
                for (const QString& line : texts.ObservationLines(type, code, occurrence)) {
                    job.CheckPage(1);
                    job.PrintLine(56, line);
                }
            // Occurrences skip the attachment and the response and follow-up texts below.
            continue;
        }
        // The hour without its colon, "09:30" becoming "0930", is the form the text reads take.
        const QString hhmm = rows.value(r, QHora).remove(QLatin1Char(':'));
        if (kind == RowKind::Response) {
            job.Place(45, QStringLiteral("RESPOSTA"));
            job.Place(56, ScreenDate(registration));
            job.Place(67, rows.value(r, QHora));
            job.Place(73, ScreenDate(forecast));
            // A conclusion flag "N" blanks the conclusion, whatever date the row holds.
            job.Place(90, rows.view(r, QFlagConc) == u"N" ? TenBlanks : ScreenDate(conclusion));
            job.Place(101, days);
            job.Place(112, rows.value(r, QResponsavel));
            job.EndLine();
        } else {
            job.Place(45, QStringLiteral("HISTÓRICO"));
            job.Place(56, ScreenDate(registration));
            job.Place(67, rows.value(r, QHora));
            job.Place(73, rows.value(r, QResponsavel));
            job.Place(129, rows.value(r, QStatus) + QLatin1Char('-') + Characters::PadRight(rows.view(r, QDescStatus), 20));
            job.EndLine();
            job.Place(73, rows.value(r, QDescricao));
            job.Place(129, rows.value(r, QRespOcor));
            job.EndLine();
        }
        // On a response or follow-up row, the column that holds the type name for occurrences is
        // read as an attachment name.
        const QString attachment = trimmedRight(rows, r, QNomeTipo);
        if (!attachment.trimmed().isEmpty()) {
            job.CheckPage(1);
            job.PrintLine(56, QStringLiteral("ANEXO: ") + CollapseBackslashes(attachment.trimmed()));
        }
        // Texts are read only for the kinds the options ask for, one database read per row.
        if (kind == RowKind::Response && options.responses)
            printPieces(job, 56, texts.ResponseText(type, code, occurrence, registration, hhmm));
        else if (kind == RowKind::FollowUp && options.followUps)
            printPieces(job, 56, texts.FollowUpText(type, code, occurrence, registration, hhmm));
    }
}

// --- the situation report ---

namespace {

// Column positions of the situation query's result, used directly as indexes like QueryCol.
enum SituationCol {
    STipoEmpresa, SCodigoEmpresa, SRazaoSocial, SOcorrencia, SDescricao, SCadastro, SPrevista, SConclusao,
    STipoOcor, SNomeTipo, SStatus, SDescStatus, SRespOcor, SResponsavel, SAplicacao, SNomeAbrev, SAcompanha
};

// The column the report groups by. Registration is the fallback for any other choice.
int dateColumn(DateChoice date)
{
    return date == DateChoice::Forecast ? SPrevista : date == DateChoice::Conclusion ? SConclusao : SCadastro;
}

QString upperName(DateChoice date, int width)
{
    return Characters::PadRight(DateName(date).toUpper(), width);
}

}  // namespace

// Registration falls through to "Cadastro", as does any value outside the three choices.
QString DateName(DateChoice date)
{
    switch (date) {
    case DateChoice::Forecast:
        return QStringLiteral("Retorno Prev.");
    case DateChoice::Conclusion:
        return QStringLiteral("Conclusão");
    case DateChoice::Registration:
        break;
    }
    return QStringLiteral("Cadastro");
}

QString SituationReportTitle(const OccurrenceQuerySql::SituationFilter& f)
{
    // The date name is uppercased and padded to width 10. As with the query title, no chosen
    // situation gives "-TODAS".
    QString title = QStringLiteral("SITUAÇÃO DAS OCORRÊNCIAS POR DATA DE ") + upperName(f.date, 10) + QLatin1Char(' ');
    const auto& s = f.situations;
    if (s.onTime || s.late || s.concluded) {
        if (s.onTime)
            title += QStringLiteral("-NO PRAZO ");
        if (s.late)
            title += QStringLiteral("-EM ATRASO ");
        if (s.concluded)
            title += QStringLiteral("-CONCLUÍDAS ");
    } else {
        title += QStringLiteral("-TODAS");
    }
    if (f.inProgress)
        title += QStringLiteral("-EM ACOMPANHAMENTO ");
    return title;
}

void PrintSituationHeaderLines(ReportJob& job, const OccurrenceQuerySql::SituationFilter& f, bool observationHeading)
{
    const Ranges& r = f.ranges;
    const QString upTo = QStringLiteral(" ATÉ ");
    // Splits ddmmyyyy digits by position: "12345678" shows as "12/34/5678".
    auto shown = [](const QString& ddmmyyyy) {
        return ddmmyyyy.left(2) + QLatin1Char('/') + ddmmyyyy.mid(2, 2) + QLatin1Char('/') + ddmmyyyy.mid(4, 4);
    };
    const bool hasStart = !f.startDigits.trimmed().isEmpty();
    const bool hasEnd = !f.endDigits.trimmed().isEmpty();
    QString period;
    // The period text depends on which bounds were given: both, only the start, only the end, or
    // neither ("TODAS").
    if (hasStart && hasEnd)
        period = QStringLiteral("DE: ") + shown(f.startDigits) + upTo + shown(f.endDigits);
    else if (hasStart)
        period = QStringLiteral("APARTIR DE: ") + shown(f.startDigits);
    else if (hasEnd)
        period = QStringLiteral("ATÉ: ") + shown(f.endDigits);
    else
        period = QStringLiteral("TODAS");
    job.Place(1, upperName(f.date, 14));
    job.Place(15, period);
    job.Place(46, QStringLiteral("EMPRESA DE: ") + r.companyTypeIni + QLatin1Char('-') + r.companyCodeIni + upTo +
                      r.companyTypeFin + QLatin1Char('-') + r.companyCodeFin);
    job.Place(79, QStringLiteral("OCORRÊNCIA DE: ") + r.occurrenceIni + upTo + r.occurrenceFin);
    job.Place(121, QStringLiteral("TIPO DE: ") + r.typeIni + upTo + r.typeFin);
    job.EndLine();
    job.Place(1, QStringLiteral("RESPONSÁVEL DE: ") + r.responsibleIni + upTo + r.responsibleFin);
    job.Place(55, QStringLiteral("APLICAÇÃO DE: ") + r.applicationIni + upTo + r.applicationFin);
    job.Place(107, QStringLiteral("STATUS DE: ") + r.statusIni + upTo + r.statusFin);
    job.Place(128, f.active && !f.inactive   ? QStringLiteral(" - ATIVOS")
                   : f.inactive && !f.active ? QStringLiteral(" - INATIVOS")
                                             : QStringLiteral(" - ATIVOS E INATIVOS"));
    job.EndLine();
    job.EndLine();
    const QString second = QStringLiteral("                                                        SITUAÇÃO DA OCORRÊNCIA");
    // The first heading starts with the chosen date. The third line names the other two dates in
    // the order the rows print them.
    switch (f.date) {
    case DateChoice::Registration:
        job.PrintLine(1, QStringLiteral("CADASTRO         EMPRESA                                OCORRÊNCIA DESCRIÇÃO"));
        job.PrintLine(1, second);
        job.PrintLine(1, QStringLiteral("                                                        RESPONSÁVEL     RETORNO PREV.    CONCLUSÃO        DIAS  DEC."));
        break;
    case DateChoice::Forecast:
        job.PrintLine(1, QStringLiteral("RETORNO PREV.    EMPRESA                                OCORRÊNCIA DESCRIÇÃO"));
        job.PrintLine(1, second);
        job.PrintLine(1, QStringLiteral("                                                        RESPONSÁVEL     CADASTRO         CONCLUSÃO        DIAS  DEC."));
        break;
    case DateChoice::Conclusion:
        job.PrintLine(1, QStringLiteral("CONCLUSÃO        EMPRESA                                OCORRÊNCIA DESCRIÇÃO"));
        job.PrintLine(1, second);
        job.PrintLine(1, QStringLiteral("                                                        RESPONSÁVEL     CADASTRO         RETORNO PREV.    DIAS  DEC."));
        break;
    }
    job.PrintLine(1, QStringLiteral("                                                        APLICAÇÃO       TIPO DE OCORRÊNCIA                        STATUS"));
    if (observationHeading)
        job.PrintLine(1, QStringLiteral("                                                        OBSERVAÇÃO"));
}

// Groups the rows under the chosen date column and repeats the company only when the date or the
// company changes. Each occurrence prints four lines plus its observations if asked. The loop
// stops when the report device fails.
void PrintSituationReport(ReportJob& job, const ResultSet& rows, DateChoice date, bool observations,
                          TextReader& texts, const QDateTime& now)
{
    const int dateCol = dateColumn(date);
    QString previousDate, previousCompany;
    for (qsizetype r = 0; r < rows.rowCount() && job.device().ok(); ++r) {
        const QString dateValue = rows.isNull(r, dateCol) ? QString() : rows.value(r, dateCol);
        const QString company = rows.value(r, STipoEmpresa) + QLatin1Char('-') + rows.value(r, SCodigoEmpresa);
        // Nullness is compared too, so a null date and a non-null one with the same text still
        // start a new group.
        const bool newDate = r == 0 || dateValue != previousDate || rows.isNull(r, dateCol) != rows.isNull(r - 1, dateCol);
        if (newDate) {
            job.CheckPage(1);
            job.CheckPage(4);  // before the line is begun, so that a new page never splits it
            const QDateTime moment = Moment(dateValue);
            // An unreadable or null date prints " SEM DATA ". The conclusion date prints without
            // its time; the other two dates print with it.
            job.Place(1, !moment.isValid()                ? QStringLiteral(" SEM DATA ")
                         : date == DateChoice::Conclusion ? ScreenDate(moment)
                                                          : ScreenDateTime(moment));
        } else {
            job.CheckPage(4);
        }
        // A new date group repeats the company even when it is the same as the row before.
        if (newDate || company != previousCompany) {
            job.Place(18, company);
            job.Place(26, Characters::PadRight(rows.view(r, SRazaoSocial), 30));
        }
        previousDate = dateValue;
        previousCompany = company;

        const QDateTime registration = Moment(rows.view(r, SCadastro));
        const QDateTime forecast = Moment(rows.view(r, SPrevista));
        const QDateTime conclusion = Moment(rows.view(r, SConclusao));
        const QString type = rows.value(r, STipoEmpresa);
        const QString code = rows.value(r, SCodigoEmpresa);
        const QString occurrence = rows.value(r, SOcorrencia);
        // "1" marks an occurrence with responses or follow-ups, which Classify words as "Em
        // Acompanhamento".
        const bool children = rows.view(r, SAcompanha) == u"1";
        const Situation situation = Classify(forecast, conclusion, children, now);
        // Counted as an occurrence, with no hour text, so only registration and conclusion or now
        // matter.
        const double days = ElapsedDays(RowKind::Occurrence, registration, forecast, conclusion, {}, now);

        job.Place(57, rows.value(r, SOcorrencia));
        job.Place(68, rows.value(r, SDescricao));
        job.EndLine();
        job.Place(57, situation.text);
        job.EndLine();
        job.Place(57, rows.value(r, SResponsavel));
        // The third line shows the two dates not grouped by. Under conclusion, the forecast prints
        // with its time.
        switch (date) {
        case DateChoice::Registration:
            job.Place(73, ScreenDateTime(forecast));
            job.Place(90, ScreenDate(conclusion));
            break;
        case DateChoice::Forecast:
            job.Place(73, ScreenDateTime(registration));
            job.Place(90, ScreenDate(conclusion));
            break;
        case DateChoice::Conclusion:
            job.Place(73, ScreenDateTime(registration));
            job.Place(90, ScreenDateTime(forecast));
            break;
        }
        // The days go through the same Currency rounding and pattern as Classify, right-aligned in
        // 10 characters.
        job.Place(107, right(FormatPattern(Currency::FromScaled(std::llround(days * double(Currency::Scale))),
                                           QStringLiteral("###,##0.00")),
                             10));
        job.EndLine();
        job.Place(57, rows.value(r, SAplicacao));
        job.Place(73, rows.value(r, STipoOcor) + QLatin1Char('-') + rows.value(r, SNomeTipo));
        job.Place(115, rows.value(r, SStatus) + QLatin1Char('-') + rows.value(r, SDescStatus));
        job.EndLine();
        if (observations)
            for (const QString& line : texts.ObservationLines(type, code, occurrence)) {
                job.CheckPage(1);
                job.PrintLine(57, line);
            }
    }
}

}  // namespace OccurrenceQueryRules

#pragma once

#include "OccurrenceQuerySql.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class Database;
class ReportJob;
class ResultSet;

// The widget-free part of the occurrence query and the occurrence situation: the parameters brought
// to their widths and checked, the elapsed days, the lateness and the situation of a row, and the
// bodies of the two printed reports.
namespace OccurrenceQueryRules {

using OccurrenceQuerySql::DateChoice;
using OccurrenceQuerySql::Ranges;

// Every range value without apostrophes and at its column's width (company codes zero-padded).
void Normalise(Ranges& ranges);

// The parameter an initial-versus-final refusal puts the focus on (its initial field).
enum class RangeField { CompanyType, CompanyCode, Occurrence, Type, Responsible, Application, Status };
struct Refusal {
    QString message;
    RangeField field;
};
// The first pair whose initial value is greater than the final one (compared by character code), in
// the order and with the words of the screen: the occurrence query or the situation query.
enum class Screen { Query, Situation };
std::optional<Refusal> CheckRanges(const Ranges& ranges, Screen screen);

inline const QString NoStatusMessage = QStringLiteral("Pelo menos um tipo de status deve ser escolhido");
inline const QString NoSituationMessage = QStringLiteral("Pelo menos uma situação deverá ser escolhida");

// A date-time column as the engines give it ("YYYY-MM-DD HH:MM:SS", the seconds or the time may be
// missing); an invalid moment for NULL or an empty text.
QDateTime Moment(QStringView text);
// "DD/MM/YYYY HH:MM", "DD/MM/YYYY", or 10 blanks for an invalid moment.
QString ScreenDateTime(const QDateTime& moment);
QString ScreenDate(const QDateTime& moment);
// Days as "#,##0.00" (or "###,##0.00"; the same text for the values these screens show).
QString FormatDays(double days);

// The kinds of rows of the occurrence query.
enum class RowKind { Occurrence, Response, FollowUp };
RowKind KindOf(QStringView sequence, QStringView word);

// "Dias Dec.": business days from registration to now (open), to the conclusion day at the hour of
// registration (concluded), from registration to delivery at the response's hour (a response; 0 on
// the same day); follow-ups have none.
double ElapsedDays(RowKind kind, const QDateTime& registration, const QDateTime& forecast,
                   const QDateTime& conclusion, QStringView hhColonMm, const QDateTime& now);

// Open and due before now.
bool IsLate(const QDateTime& forecast, const QDateTime& conclusion, const QDateTime& now);

// The situation of an occurrence and its delay in business days (0 unless late and open).
struct Situation {
    QString text;
    double delay = 0;
};
Situation Classify(const QDateTime& forecast, const QDateTime& conclusion, bool hasResponseOrFollowUp,
                   const QDateTime& now);

// The counters beside the legend of the situation screen.
struct Counts {
    int pending = 0;    // open
    int late = 0;       // open and due before now
    int concluded = 0;
};

// The texts the printed reports read row by row: observation lines and full texts. Database errors
// reach the caller (DbError).
class TextReader {
public:
    TextReader(Database& db, QString dbKind) : db_(db), dbKind_(std::move(dbKind)) {}
    QStringList ObservationLines(const QString& type, const QString& code, const QString& occurrence);
    QString ResponseText(const QString& type, const QString& code, const QString& occurrence,
                         const QDateTime& registration, const QString& hhmm);
    QString FollowUpText(const QString& type, const QString& code, const QString& occurrence,
                         const QDateTime& registration, const QString& hhmm);

private:
    Database& db_;
    QString dbKind_;
};

// The body of the report "RELAÇÃO DE OCORRÊNCIAS POR CLIENTE" from the result of the occurrence query.
struct QueryReportOptions {
    bool observations = false;  // "Ocorrência"
    bool responses = false;     // "Respostas"
    bool followUps = false;     // "Histórico"
};
void PrintQueryReport(ReportJob& job, const ResultSet& rows, const QueryReportOptions& options, TextReader& texts,
                      const QDateTime& now);
// Its title and the parameter and heading lines of its page header.
QString QueryReportTitle(const OccurrenceQuerySql::QueryFilter& filter);
void PrintQueryHeaderLines(ReportJob& job, const Ranges& ranges, bool observationHeading);

// The body of the report "SITUAÇÃO DAS OCORRÊNCIAS POR DATA DE ..." from the situation query.
void PrintSituationReport(ReportJob& job, const ResultSet& rows, DateChoice date, bool observations,
                          TextReader& texts, const QDateTime& now);
QString DateName(DateChoice date);  // "Cadastro", "Retorno Prev.", "Conclusão"
QString SituationReportTitle(const OccurrenceQuerySql::SituationFilter& filter);
void PrintSituationHeaderLines(ReportJob& job, const OccurrenceQuerySql::SituationFilter& filter, bool observationHeading);

// Full texts are printed in pieces of this many characters.
constexpr int TextPiece = 90;
// A text as the reports print it: trimmed, apostrophes and control characters as blanks, in pieces.
QStringList TextPieces(const QString& text);

}  // namespace OccurrenceQueryRules

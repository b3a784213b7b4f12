#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The statements of the occurrence query (occurrences with their responses and follow-ups) and of the
// occurrence situation (occurrences alone, within a period of one of their dates). Values arrive
// normalised to their column widths (OccurrenceQueryRules::Normalise) and are quoted here.
namespace OccurrenceQuerySql {

// The ranges both screens share, initial and final value of each.
struct Ranges {
    QString companyTypeIni = QStringLiteral("C"), companyTypeFin = QStringLiteral("T");
    QString companyCodeIni = QStringLiteral("00000"), companyCodeFin = QStringLiteral("99999");
    QString occurrenceIni, occurrenceFin;
    QString typeIni, typeFin;
    QString responsibleIni, responsibleFin;
    QString applicationIni, applicationFin;
    QString statusIni, statusFin;
};

// The boxes "No prazo", "Com atraso" and "Concluídas".
struct Situations {
    bool onTime = true;
    bool late = false;
    bool concluded = false;
};

struct Filter {
    Ranges ranges;
    Situations situations;
    bool inProgress = false;  // "Em Andamento": with at least one response or follow-up
    bool active = true;       // "Ativos"
    bool inactive = false;    // "Inativos"
    QDateTime now;            // the moment of the run
};

// The occurrence query: the description between two texts or LIKE a pattern.
struct QueryFilter : Filter {
    bool like = false;
    QString descriptionIni, descriptionFin;
};

// The date a situation query selects and sorts by.
enum class DateChoice { Registration = 0, Forecast = 1, Conclusion = 2 };

struct SituationFilter : Filter {
    DateChoice date = DateChoice::Registration;
    QString startDigits, endDigits;  // "DDMMYYYY" or empty
};

// The conditions of the situation boxes ("now" as a date-time literal of the product).
QStringList SituationConditions(const Situations& situations, const QString& nowLiteral);

// Occurrences, each followed by its responses and follow-ups, newest first.
QString OccurrenceQuery(const QueryFilter& filter, const QString& dbKind);

// Occurrences in the order of the chosen date, then company and occurrence; the last column, Acompanha,
// is '1' for an occurrence with at least one response or follow-up entry, else '0'.
QString SituationQuery(const SituationFilter& filter, const QString& dbKind);
// The column of the chosen date and the ORDER BY list of the situation query.
QString DateColumn(DateChoice date);
QString SituationOrdering(DateChoice date, const QString& dbKind);

// The observation lines of an occurrence (column OBSERVACAO).
QString Observation(const QString& type, const QString& code, const QString& occurrence);
// The full text of a response or follow-up entry, by its date "DDMMYYYY" and time "HHMM".
QString ResponseText(const QString& type, const QString& code, const QString& occurrence, const QString& dateDigits,
                     const QString& hhmm, const QString& dbKind);
QString FollowUpText(const QString& type, const QString& code, const QString& occurrence, const QString& dateDigits,
                     const QString& hhmm, const QString& dbKind);

// The lookup lists of the parameter fields.
QString TypeList();
QString ResponsibleList();          // by name
QString ResponsibleListByCode();    // by code
QString StatusList();

}  // namespace OccurrenceQuerySql

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The summary file that travels as the first attachment of an occurrence or response e-mail: a text
// file of fixed-width lines, UTF-8 with a byte-order mark, each line ending with CR LF, created
// readable by its owner and group only, in the e-mail folder. The
// subject and the body of those mails are built here too. No widgets, no database.
namespace SummaryFileRules {

// What the summary tells of the occurrence, as the sending screen shows it.
struct Occurrence {
    QString companyType;        // C, F, R, T or O; any other type gets no company line
    QString companyCode;
    QString companyName;        // 55
    QString number;             // 10
    QString clientResponsible;  // the responsible at the client, 20
    QString description;        // 80
    QString statusCode;
    QString statusName;         // "{code}-{name}", 33
    QString typeText;           // the type's description (or its code), 30
    QString registered;         // "DD/MM/YYYY HH:MM"
    QString forecast;           // "DD/MM/YYYY HH:MM"
    QString responsibleName;    // the responsible user's name, 40
    QString observation;        // printed in pieces of 55
};

// What the response summary adds.
struct Response {
    QString registered;  // "DD/MM/YYYY HH:MM"
    QString date;        // "DD/MM/YYYY"
    QString text;        // printed in pieces of 90
};

QStringList OccurrenceLines(const Occurrence& occurrence);
QStringList ResponseLines(const Occurrence& occurrence, const Response& response);

// A long text as the summary and the body print it: trimmed, apostrophes and control characters
// (line breaks included) replaced by blanks.
QString NormalisedText(const QString& text);

// "DDMMYYYY" + "HHMM" as "DD/MM/YYYY HH:MM" (a missing time as 00:00); "DDMMYYYY" as "DD/MM/YYYY".
QString DateTimeText(const QString& dateDigits, const QString& timeDigits);
QString DateText(const QString& dateDigits);

// The body: the description label under "Descrição", then each free text that is not empty under its
// heading in pieces of 80, the lines joined by single LF characters.
QString Body(const QString& descriptionLabel, const QString& firstHeading, const QString& firstText,
             const QString& secondHeading, const QString& secondText);

// The subjects of the two mails.
QString OccurrenceSubject(const QString& type, const QString& code, const QString& number, const QString& description);
QString ResponseSubject(const QString& companyName, const QString& number, const QString& description,
                        const QString& deliveryDigits);

// "{prefix}{server time DDMMYYHHMM}{workstation seconds SS}.txt".
QString BaseName(QChar prefix, const QDateTime& serverNow, const QTime& workstation);

struct Written {
    bool ok = false;
    QString path;   // the file written (native separators)
    QString error;  // why it could not be written
};

// Writes the lines into a new file of the folder. The name is the base name; when a file of that name
// exists (another workstation sent in the same second) "_2", "_3"... is added before ".txt": an
// existing file is never overwritten.
Written Write(const QString& folder, const QString& baseName, const QStringList& lines);

}  // namespace SummaryFileRules

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tables behind the code-table screens and the statements their screens run. Every value enters
// the text through the quoting helper, padded or cut to its column width. The text is the same for
// every database product (the SQLSERVER navigation reads differ only in how they are run, which this
// program's single read path does not distinguish).

struct CodeTableColumn {
    QString name;
    int width = 0;
};

struct CodeTableSchema {
    QString table;
    CodeTableColumn key;
    QList<CodeTableColumn> descriptions;  // one, or description and abbreviation
    QString activeFlag;                   // "ATIVO", or empty when the table has no such column
    QString usageCountHead;               // the use check up to the code literal
    QString lookup;                       // the F2 list: columns Codigo and Nome
    QString wrapSentinel;                 // where Anterior starts again after the first code
    QString insertClosing;                // the suite's own spacing before the closing parentheses

    bool hasActiveFlag() const { return !activeFlag.isEmpty(); }
};

namespace CodeTableSql {

extern const CodeTableSchema OccurrenceStatus;     // STATUSOCOR
extern const CodeTableSchema FollowUpStatus;       // STATUSHOCOR
extern const CodeTableSchema OccurrenceType;       // TIPOOCOR
extern const CodeTableSchema CommercialActionType; // GRLAACCO

// Apostrophes become blanks, then the text is cut or blank-padded to the width.
QString Normalised(const QString& text, int width);

QString Find(const CodeTableSchema& t, const QString& code);
QString Previous(const CodeTableSchema& t, const QString& code);
QString Next(const CodeTableSchema& t, const QString& code);
QString Grid(const CodeTableSchema& t);
// `descriptions` in the order of t.descriptions; `inactive` is ignored by a table without the flag.
QString Insert(const CodeTableSchema& t, const QString& code, const QStringList& descriptions, bool inactive);
QString Update(const CodeTableSchema& t, const QString& code, const QStringList& descriptions, bool inactive);
QString UsageCount(const CodeTableSchema& t, const QString& code);
QString Delete(const CodeTableSchema& t, const QString& code);

}  // namespace CodeTableSql

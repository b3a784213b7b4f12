/*
 * Splits the script into statements at lines that end in ";", and drops blank lines and whole-line
 * "--" comments.
 */
#include "SqlScript.h"

QStringList SqlScript::Split(const QString& script)
{
    QStringList statements;
    QString current;
    for (const QString& rawLine : script.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            // Only the final ";" is removed, and a ";" inside a line stays part of the statement.
            current += line.chopped(1);
            statements.append(current);
            current.clear();
        } else {
            current += rawLine.trimmed();
        }
    }
    // A last statement that has no ";" is kept all the same.
    if (!current.trimmed().isEmpty())
        statements.append(current);
    return statements;
}

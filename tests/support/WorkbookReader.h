#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// A workbook as a real reader (openpyxl, tests/support/read_workbook.py) sees it: the JSON object that
// script prints, or an object with "error" when it could not read the file.
inline QJsonObject ReadWorkbook(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral(MIRT_PYTHON), {QStringLiteral(MIRT_READ_WORKBOOK), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {{QStringLiteral("error"), QString::fromUtf8(reader.readAllStandardError())}};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// One cell of ReadWorkbook's rows as "kind:value|format" ("b:" in front when bold), or "" when empty:
// compact enough to compare a row at a glance. Numbers to the 15 digits a spreadsheet keeps.
inline QString WorkbookCellText(const QJsonValue& cell)
{
    if (cell.isNull())
        return {};
    const QJsonArray parts = cell.toArray();
    const QJsonValue value = parts[1];
    const QString shown = value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString();
    return (parts[3].toBool() ? QStringLiteral("b:") : QString()) + parts[0].toString() + QLatin1Char(':') + shown +
           QLatin1Char('|') + parts[2].toString();
}

inline QStringList WorkbookRow(const QJsonObject& workbook, int row)
{
    QStringList cells;
    for (const QJsonValue& cell : workbook[QStringLiteral("rows")].toArray()[row].toArray())
        cells << WorkbookCellText(cell);
    return cells;
}

#pragma once

#include <QDate>
#include <QHash>
#include <QString>

// Literals of the demo rows for one database product. Texts go through the program's quoting
// helper; dates and date-times through its dialect functions, so the rows look exactly like the
// ones the screens write.
class DemoSql {
public:
    explicit DemoSql(QString dbKind) : dbKind_(std::move(dbKind)) {}

    const QString& dbKind() const { return dbKind_; }

    static QString text(const QString& value);                // 'value'
    static QString padded(const QString& value, int width);   // 'value' blank-padded or cut to width

    // The same for the long texts (5,000 characters): the database pads, so that the statements
    // do not carry megabytes of blanks. The stored value is the same as with padded().
    QString longPadded(const QString& value, int width) const;
    static QString zeroPadded(qint64 number, int width);      // '00042'
    static QString blanks(int width);                         // 'width blanks'
    static QString amount(qint64 cents);                      // 1234.50
    static QString null() { return QStringLiteral("NULL"); }

    // A date column (00:00:00) and a date-time column (seconds always 00).
    QString date(const QDate& day);
    QString dateTime(const QDate& day, int minuteOfDay);

    // Digit dates of the suite tables.
    static QString yyyymmdd(const QDate& day);  // 'YYYYMMDD' quoted
    static QString hhmm(int minuteOfDay);       // 'HHMM' quoted

private:
    QString dbKind_;
    QHash<qint64, QString> dates_;  // by Julian day: the same day is written many times
};

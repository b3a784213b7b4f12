#pragma once

#include "widgets/FlexGridTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

// What a data cell of a result grid holds, told from its text as the query screens write it, for a
// spreadsheet that keeps dates as dates and amounts as numbers:
// - "DD/MM/YYYY" is a date; "DD/MM/YYYY HH:MM" and "DD/MM/YYYY HH:MM:SS" are date-times (any alignment;
//   a day before 01/03/1900, which spreadsheets cannot hold, stays text);
// - a right-aligned Brazilian number ("1.234,56", "-0,50", "12", "1.234") is a number with as many
//   decimals as it shows; the grids right-align their amounts and counts and left-align their codes;
// - digits with a leading zero ("00001") are a code and stay text, as does a number of more than 15
//   significant digits, which a spreadsheet would round;
// - a cell of blanks is empty; anything else is text, without its trailing blanks.
struct SpreadsheetCell {
    enum class Kind { Empty, Text, Number, Date, DateTime };

    static SpreadsheetCell Of(QStringView text, FlexGridAlign alignment);

    // The spreadsheet's number format that shows the value as the grid did ("dd/mm/yyyy", "#,##0.00"),
    // empty for text.
    QString numberFormat() const;

    Kind kind = Kind::Empty;
    QStringView text;         // Text: a view into the text given
    double number = 0;        // Number
    int decimals = 0;         // Number: the digits after the comma
    bool grouped = true;      // Number: thousands separated by "."
    QDateTime moment;         // Date and DateTime
    bool withSeconds = false;  // DateTime
};

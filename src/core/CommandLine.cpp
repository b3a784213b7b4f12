/*
 * Splits a launcher line into fixed character columns. It pads the line to 45 characters and cuts
 * it into one-character pieces, so each field is a slice of columns.
 */
#include "CommandLine.h"

#include "Characters.h"
#include "Values.h"

// Columns are counted in characters.
CommandLine CommandLine::Parse(const QString& line)
{
    const QStringList columns = Characters::Pieces(Characters::PadRight(line, 45), 1, 45);
    const auto field = [&columns](int start, int width) { return columns.mid(start, width).join(QString()); };
    CommandLine c;
    c.ConfigFileName = TrimmedRight(field(0, 20)).toString();
    c.CompanyCode = field(20, 2);
    // CallMode is empty only for a line of 22 characters or fewer. A 23-character line gives its
    // last character padded with blanks to 8.
    c.CallMode = Characters::Count(line) > 22 ? field(22, 8) : QString();
    c.UserId = field(30, 15);
    return c;
}

QString CommandLine::FromArguments(const QStringList& argumentsAfterProgram)
{
    return argumentsAfterProgram.join(QLatin1Char(' '));
}

#include "CommandLine.h"

#include "Values.h"

CommandLine CommandLine::Parse(const QString& line)
{
    const QString padded = line.leftJustified(45, QLatin1Char(' '), true);
    CommandLine c;
    c.ConfigFileName = TrimmedRight(QStringView(padded).left(20)).toString();
    c.CompanyCode = padded.mid(20, 2);
    c.CallMode = line.size() > 22 ? padded.mid(22, 8) : QString();
    c.UserId = padded.mid(30, 15);
    return c;
}

QString CommandLine::FromArguments(const QStringList& argumentsAfterProgram)
{
    return argumentsAfterProgram.join(QLatin1Char(' '));
}

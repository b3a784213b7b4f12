/*
 * Builds the text of the occurrence and response summary files, and the e-mail subjects and bodies
 * that go with them, and writes a file under a fresh name. OccurrenceLines and ResponseLines stack
 * a title, a rule, the company line, the common occurrence lines and the observation, each field
 * through line, so values sit in padded columns after a 13-character label. Long texts are
 * normalised and split into pieces indented to that same column. Write encodes the lines as UTF-8
 * with CRLF ends and tries numbered names until one can be created.
 */
#include "SummaryFileRules.h"

#include "core/Characters.h"
#include "core/SqlQuote.h"
#include "core/SystemReasons.h"
#include "core/Values.h"

#include <QDir>
#include <QFile>

namespace SummaryFileRules {

namespace {

constexpr qsizetype AllPieces = 1'000'000;

QString line(const QString& label, const QString& value, int width)
{
    // The label, the value padded to the width, and one trailing blank.
    return label + Characters::PadRight(value, width) + QLatin1Char(' ');
}

void appendPieces(QStringList& lines, const QString& text, int width)
{
    // A text that normalises to empty adds no lines at all.
    const QString normalised = NormalisedText(text);
    if (normalised.isEmpty())
        return;
    // The 13 blanks match the width of each label, so the pieces line up under the values.
    for (const QString& piece : Characters::Pieces(normalised, width, AllPieces))
        lines << QString(13, QLatin1Char(' ')) + piece + QLatin1Char(' ');
}

void appendCompany(QStringList& lines, const Occurrence& o)
{
    const QString type = o.companyType.trimmed();
    QString label;
    // C and O both print as client; any other type adds no company line.
    if (type == QLatin1String("C") || type == QLatin1String("O"))
        label = QStringLiteral("CLIENTE    : ");
    else if (type == QLatin1String("F"))
        label = QStringLiteral("FORNECEDOR : ");
    else if (type == QLatin1String("R"))
        label = QStringLiteral("REPRESENT. : ");
    else if (type == QLatin1String("T"))
        label = QStringLiteral("TRANSP.    : ");
    else
        return;
    lines << line(label, o.companyName, 55);
}

// Lines 4 to 10, common to both files but for the description's label.
void appendOccurrence(QStringList& lines, const Occurrence& o, const QString& descriptionLabel)
{
    lines << line(QStringLiteral("OCORRENCIA : "), o.number, 10)
          << line(QStringLiteral("RESPONSAVEL: "), o.clientResponsible, 20)
          << line(descriptionLabel, o.description, 80)
          << line(QStringLiteral("STATUS     : "), o.statusCode + QLatin1Char('-') + o.statusName, 33)
          << line(QStringLiteral("TIPO       : "), o.typeText, 30)
          << line(QStringLiteral("CADASTRO   : "), o.registered, 16)
          << line(QStringLiteral("PREVISTA   : "), o.forecast, 16);
}

// UTF-8 keeps every character the database holds (a Windows code page turned all others into "?"); the
// byte-order mark makes Windows programs read it as UTF-8 too, and the mailer declares it so.
QByteArray encoded(const QStringList& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& text : lines)
        bytes += text.toUtf8() + "\r\n";
    return bytes;
}

}  // namespace

QString NormalisedText(const QString& text)
{
    // Trimmed before the quotes are stripped and the control characters blanked.
    return BlankControlChars(StripQuotes(text.trimmed()));
}

QStringList OccurrenceLines(const Occurrence& o)
{
    // The occurrence file's rule is 69 dashes; the response file's is 80.
    QStringList lines{QStringLiteral("ENVIO DE SOLICITAÇÃO             ERP/XAT - DRAVO"), QString(69, QLatin1Char('-'))};
    appendCompany(lines, o);
    appendOccurrence(lines, o, QStringLiteral("DESCRICAO  : "));
    lines << line(QStringLiteral("RESPONSAVEL: "), o.responsibleName, 40) << QStringLiteral("OBSERVACAO : ");
    appendPieces(lines, o.observation, 55);
    return lines;
}

QStringList ResponseLines(const Occurrence& o, const Response& r)
{
    QStringList lines{QStringLiteral("RESPOSTA DE SOLICITAÇÃO             ERP/XAT - DRAVO"),
                      QString(80, QLatin1Char('-'))};
    appendCompany(lines, o);
    appendOccurrence(lines, o, QStringLiteral("DESC.OCOR. : "));
    lines << line(QStringLiteral("REGISTRO   : "), r.registered, 16) << line(QStringLiteral("RESPOSTA   : "), r.date, 10)
          << line(QStringLiteral("RESPONSAVEL: "), o.responsibleName, 40) << QStringLiteral("OBSERVACAO : ");
    appendPieces(lines, o.observation, 55);
    lines << QStringLiteral("DESCRICAO  : ");
    // The response text is cut at 90 columns, the observation at 55.
    appendPieces(lines, r.text, 90);
    return lines;
}

QString DateText(const QString& dateDigits)
{
    const QString d = dateDigits.trimmed();
    // Anything but eight characters gives an empty date; the characters themselves are not
    // checked, and "DDMMYYYY" becomes "DD/MM/YYYY".
    if (d.size() != 8)
        return {};
    return d.left(2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4, 4);
}

QString DateTimeText(const QString& dateDigits, const QString& timeDigits)
{
    const QString date = DateText(dateDigits);
    if (date.isEmpty())
        return {};
    // A time not of four characters counts as midnight: "930" gives "00:00".
    const QString t = timeDigits.trimmed().size() == 4 ? timeDigits.trimmed() : QStringLiteral("0000");
    return date + QLatin1Char(' ') + t.left(2) + QLatin1Char(':') + t.mid(2, 2);
}

QString Body(const QString& descriptionLabel, const QString& firstHeading, const QString& firstText,
             const QString& secondHeading, const QString& secondText)
{
    QString body;
    const QChar lf(u'\n');
    // The description block appears only for a non-blank label.
    if (!descriptionLabel.trimmed().isEmpty())
        body += QStringLiteral("Descrição") + lf + descriptionLabel.trimmed() + lf;
    for (const auto& [heading, text] : {std::pair{firstHeading, firstText}, std::pair{secondHeading, secondText}}) {
        const QString normalised = NormalisedText(text);
        // A heading whose text normalises to empty is left out together with its text.
        if (normalised.isEmpty())
            continue;
        // A blank line comes before each heading; each 80-column piece ends in a newline.
        body += lf + heading + lf;
        for (const QString& piece : Characters::Pieces(normalised, 80, AllPieces))
            body += piece + lf;
    }
    return body;
}

QString OccurrenceSubject(const QString& type, const QString& code, const QString& number, const QString& description)
{
    return type.trimmed() + QLatin1Char(' ') + code.trimmed() + QStringLiteral(" - ") + number.trimmed() +
           QStringLiteral(" - ") + description.trimmed();
}

QString ResponseSubject(const QString& companyName, const QString& number, const QString& description,
                        const QString& deliveryDigits)
{
    return companyName.trimmed() + QStringLiteral(" - ") + number.trimmed() + QStringLiteral(" - ") +
           description.trimmed() + QStringLiteral("- Resposta em ") + DateText(deliveryDigits);
}

QString BaseName(QChar prefix, const QDateTime& serverNow, const QTime& workstation)
{
    // The prefix, the server's ddMMyyHHmm and the workstation's seconds: 13 characters in all.
    return prefix + serverNow.toString(QStringLiteral("ddMMyyHHmm")) + workstation.toString(QStringLiteral("ss"));
}

Written Write(const QString& folder, const QString& baseName, const QStringList& lines)
{
    Written result;
    const QDir dir(folder);
    // The error still carries the path the file would have had, for the message.
    if (folder.trimmed().isEmpty() || !dir.exists()) {
        result.path = QDir::toNativeSeparators(dir.filePath(baseName + QStringLiteral(".txt")));
        result.error = QStringLiteral("a pasta não existe");
        return result;
    }
    const QByteArray bytes = encoded(lines);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        // The names go base, base_2, up to base_1000.
        const QString name = attempt == 1 ? baseName : baseName + QLatin1Char('_') + QString::number(attempt);
        QFile file(dir.filePath(name + QStringLiteral(".txt")));
        result.path = QDir::toNativeSeparators(file.fileName());
        // An existing name is never overwritten.
        if (file.exists())
            continue;
        // NewOnly: another workstation creating the same name at this very moment makes this one fail
        // instead of overwriting it; the next name is tried.
        // Readable by the owner and the group of the e-mail folder (the mailer's service user is in it),
        // not by every user of the machine.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup)) {
            // The open failed but the file now exists: another creator took the name, so the next
            // one is tried.
            if (file.exists())
                continue;
            result.error = FileReason(file);
            return result;
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            result.error = FileReason(file);
            file.close();
            // The partial file is removed, so no truncated summary is left behind.
            file.remove();
            return result;
        }
        file.close();
        result.ok = true;
        return result;
    }
    // All 1000 names exist; path holds the last one tried.
    result.error = QStringLiteral("nomes de arquivo esgotados");
    return result;
}

}  // namespace SummaryFileRules

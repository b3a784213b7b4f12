/*
 * Loads, checks and installs the program's key set. Load reads a JSON file into the four fields.
 * It then validates both substitution tables and the password alphabet and key, and turns the
 * first problem found into a user message. Install stores a copy in a function-local optional, and
 * Installed hands it out by reference. Installed throws if it is called before Install, so Load
 * and Install must come first at start.
 */
#include "ProgramKeys.h"

#include "SystemReasons.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <stdexcept>

namespace {

std::optional<ProgramKeys>& installedKeys()
{
    // A function-local static is built on first use, so the keys do not depend on the order in
    // which static objects start.
    static std::optional<ProgramKeys> keys;
    return keys;
}

// A substitution table must give every position a printable character; apart from position 9, which
// mirrors position 1 (both stand for the apostrophe), no character may repeat, or unscrambling would
// not give back the plain text. Blank must stand for blank, so that a scrambled value never ends in one.
QString checkScrambleTable(const QString& table)
{
    if (table.size() != 96)
        return QStringLiteral("tabela de substituição sem 96 posições");
    QSet<QChar> seen;
    for (int i = 0; i < 96; ++i) {
        const QChar c = table.at(i);
        if (c.unicode() < 32 || c.unicode() > 126)
            return QStringLiteral("caractere não imprimível na tabela de substituição");
        // Index 8 is exempt from the repeat check because it must equal index 0, which the test
        // after the loop enforces.
        if (i == 8)
            continue;
        if (seen.contains(c))
            return QStringLiteral("caractere repetido na tabela de substituição");
        seen.insert(c);
    }
    // In zero-based terms, index 8 must match index 0 and index 1 must be the blank.
    if (table.at(8) != table.at(0) || table.at(1) != QLatin1Char(' '))
        return QStringLiteral("tabela de substituição inconsistente");
    return {};
}

QString checkPasswordKeys(const QString& alphabet, const QString& key)
{
    static const QString expected = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString sorted = alphabet;
    // After sorting, the comparison accepts only a permutation of the 36 characters, each once;
    // lower-case letters or a repeat fail.
    std::sort(sorted.begin(), sorted.end());
    if (sorted != expected)
        return QStringLiteral("alfabeto de senhas inválido");
    if (key.size() != 8)
        return QStringLiteral("chave de senhas inválida");
    // The key must be eight upper-case ASCII letters.
    for (QChar c : key)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return QStringLiteral("chave de senhas inválida");
    return {};
}

}  // namespace

QString ProgramKeys::FileName()
{
    return QStringLiteral("mirtxat-keys.json");
}

std::optional<ProgramKeys> ProgramKeys::Load(const QString& path, QString* error)
{
    // The message is written only when the caller passed a pointer; a failure still returns
    // nothing either way.
    auto fail = [&](const QString& why) -> std::optional<ProgramKeys> {
        if (error)
            *error = QStringLiteral("Arquivo de chaves do programa ausente ou danificado: %1 (%2)").arg(path, why);
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(FileReason(file));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return fail(parseError.errorString());
    const QJsonObject o = doc.object();
    // A missing or non-string entry reads as an empty string, which the checks below then refuse.
    ProgramKeys keys{o.value(QStringLiteral("ConfigScrambleTableA")).toString(),
                     o.value(QStringLiteral("ConfigScrambleTableB")).toString(),
                     o.value(QStringLiteral("PasswordAlphabet")).toString(),
                     o.value(QStringLiteral("PasswordKey")).toString()};
    // All three checks run before the loop, and only the first non-empty problem is reported.
    for (const QString& problem : {checkScrambleTable(keys.ScrambleTableA), checkScrambleTable(keys.ScrambleTableB),
                                   checkPasswordKeys(keys.PasswordAlphabet, keys.PasswordKey)})
        if (!problem.isEmpty())
            return fail(problem);
    return keys;
}

void ProgramKeys::Install(const ProgramKeys& keys)
{
    // A later call replaces the earlier keys, which lets tests install their own.
    installedKeys() = keys;
}

const ProgramKeys& ProgramKeys::Installed()
{
    // Using the keys before installation is a programming error, so it throws instead of returning
    // empty tables.
    if (!installedKeys())
        throw std::logic_error("program keys used before they were loaded");
    return *installedKeys();
}

bool ProgramKeys::IsInstalled()
{
    return installedKeys().has_value();
}

/*
 * Reads and writes the connection configuration as Windows-1252 lines of key=value. Read checks
 * existence, size, encoding and line form in that order and returns on the first fault. It
 * unscrambles each value with mode 2, and Write scrambles with mode 1 before replacing the file
 * through QSaveFile. ApplyToSession then copies only the values present into the session.
 */
#include "ConfigFile.h"

#include "ConfigScramble.h"
#include "DbKind.h"
#include "SessionValues.h"
#include "SystemReasons.h"
#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

ConfigReadResult failure(ConfigReadResult::Status status, const QString& message)
{
    ConfigReadResult result;
    result.status = status;
    result.message = message;
    return result;
}

// A file saved as UTF-8 by an editor would decode as Windows-1252 into garbled keys; recognise it.
bool looksLikeUtf8Text(const QByteArray& bytes)
{
    // A UTF-8 byte order mark is enough.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    bool multibyte = false;
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            multibyte = true;
    // Pure ASCII bytes are equally valid Windows-1252, so they are never treated as UTF-8.
    if (!multibyte)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

ConfigReadResult ConfigFile::Read(const QString& path, ProductCheck productCheck)
{
    using Status = ConfigReadResult::Status;
    QFile file(path);
    // Existence is tested apart from opening, so that a missing file and an unreadable one get
    // different statuses.
    if (!QFileInfo::exists(path))
        return failure(Status::Missing, QStringLiteral("Arquivo de configuração não encontrado: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return failure(Status::Unreadable, QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2")
                                               .arg(path, FileReason(file)));
    // The size is checked before readAll, so an oversized file is never loaded.
    if (file.size() > MaxFileBytes)
        return failure(Status::TooLarge, EmptyFileMessage);
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return failure(Status::Empty, EmptyFileMessage);

    const std::optional<QString> text = Windows1252::Decode(bytes);
    if (!text || bytes.contains('\0') || looksLikeUtf8Text(bytes))
        return failure(Status::NotWindows1252,
                       QStringLiteral("O arquivo de configuração %1 não está gravado no padrão Windows-1252.").arg(path));

    ConfigReadResult result;
    // Splitting on '\n' and then chopping '\r' accepts both CRLF and LF endings.
    const QStringList lines = text->split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // The first '=' splits the line, so "A=b=c" has the key "A" and the stored value "b=c".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            return failure(Status::LineWithoutEquals,
                           QStringLiteral("A linha %1 do arquivo de configuração %2 não tem o sinal \"=\".")
                               .arg(QString::number(n + 1), path));
        const QString key = line.left(equals);
        const QString stored = line.mid(equals + 1);
        // Keys that are not recognised are ignored, and for a repeated key the last line wins.
        const QString value = ConfigScramble(stored, int(stored.size()), 2);
        if (key == KeyServer)
            result.values.DbKind = value;
        else if (key == KeyConnection)
            result.values.ConnectString = value;
        else if (key == KeyDecimalSeparator)
            result.values.DecimalSeparator = value;
        else if (key == KeySpecificRoutines)
            result.values.SpecificRoutines = value;
    }
    // When the server key is absent, or the check is Off, any product passes.
    if (productCheck == ProductCheck::On && result.values.DbKind && !DbKind::isKnown(*result.values.DbKind))
        return failure(Status::UnknownProduct,
                       QStringLiteral("O arquivo de configuração %1 indica um Servidor de Dados SQL desconhecido: \"%2\".")
                           .arg(path, *result.values.DbKind));
    return result;
}

QString ConfigFile::Write(const QString& path, const QString& dbKind, const QString& connectString,
                          const QString& decimalSeparator, const QString& specificRoutines)
{
    const std::pair<const QString&, const QString&> lines[] = {{KeyServer, dbKind},
                                                               {KeyConnection, connectString},
                                                               {KeyDecimalSeparator, decimalSeparator},
                                                               {KeySpecificRoutines, specificRoutines}};
    QString content;
    for (const auto& [key, value] : lines) {
        for (QChar c : value)
            if (c.unicode() < 32)  // a line break would split the entry
                return QStringLiteral("Os valores informados têm caracteres que o arquivo de configuração não aceita.");
        // Lines end in CRLF, as Read strips them.
        content += key + QLatin1Char('=') + ConfigScramble(value, int(value.size()), 1) + QStringLiteral("\r\n");
    }
    const std::optional<QByteArray> bytes = Windows1252::Encode(content);
    if (!bytes)
        return QStringLiteral("Os valores informados têm caracteres que o arquivo de configuração não aceita.");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Não foi possível gravar o arquivo de configuração %1: %2").arg(path, FileReason(file));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(*bytes);
    if (!file.commit())
        return QStringLiteral("Não foi possível gravar o arquivo de configuração %1: %2").arg(path, FileReason(file));
    // After commit the final file is given the owner-only permissions again.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

void ConfigFile::ApplyToSession(const ConnectionConfig& values)
{
    SessionValues& s = Session();
    if (values.DbKind)
        s.DbKind = *values.DbKind;
    if (values.ConnectString)
        s.ConnectString = *values.ConnectString;
    if (values.DecimalSeparator)
        s.DecimalSeparator = *values.DecimalSeparator;
    if (values.SpecificRoutines)
        s.SpecificRoutines = *values.SpecificRoutines;
}

bool ConfigFile::IsConfigurationMode(const QString& connectString)
{
    // The comparison is case-sensitive.
    return connectString.trimmed() == QLatin1String("MIRT");
}

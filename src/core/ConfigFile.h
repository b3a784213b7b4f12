#pragma once

#include <QString>

#include <optional>

// The values of a connection configuration file, unscrambled. A key missing from the file stays empty
// here, so that reading it leaves the session value as it was.
struct ConnectionConfig {
    std::optional<QString> DbKind;
    std::optional<QString> ConnectString;
    std::optional<QString> DecimalSeparator;
    std::optional<QString> SpecificRoutines;
};

struct ConfigReadResult {
    enum class Status { Ok, Empty, TooLarge, Missing, Unreadable, NotWindows1252, LineWithoutEquals, UnknownProduct };
    Status status = Status::Ok;
    ConnectionConfig values;
    QString message;  // the text to show when status is not Ok

    bool ok() const { return status == Status::Ok; }
};

namespace ConfigFile {

inline const QString KeyServer = QStringLiteral("Servidor de Dados SQL");
inline const QString KeyConnection = QStringLiteral("String de Conexão");
inline const QString KeyDecimalSeparator = QStringLiteral("Separador Decimal");
inline const QString KeySpecificRoutines = QStringLiteral("Rotinas Específicas");
inline const QString EmptyFileMessage = QStringLiteral("Arquivo inválido");
// A configuration file holds four short lines; a file far larger is no configuration file, and is
// refused with EmptyFileMessage before it is read.
inline constexpr qint64 MaxFileBytes = 64 * 1024;

// Reads a configuration file. A file with any fault yields no values at all. The configuration screen
// reads files whose product the program does not know, so that they can be corrected.
enum class ProductCheck { On, Off };
ConfigReadResult Read(const QString& path, ProductCheck productCheck = ProductCheck::On);

// Writes the four lines, replacing the file whole; the file is readable by its owner only, since the
// connect string carries the database login. Returns an empty text or the message of the failure.
QString Write(const QString& path, const QString& dbKind, const QString& connectString,
              const QString& decimalSeparator, const QString& specificRoutines);

// Stores the values read into the session; keys absent from the file leave their values as they were.
void ApplyToSession(const ConnectionConfig& values);

// A connect string "MIRT" (surrounding blanks ignored) puts the login window in configuration mode.
bool IsConfigurationMode(const QString& connectString);

}  // namespace ConfigFile

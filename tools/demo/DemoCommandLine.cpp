/*
 * Parses the demo tool's arguments into a DemoCommandLine and supplies the usage text. A failure
 * reports the first problem through an optional error string. An option takes its value either
 * inline as --name=value or from the next argument, and each value is validated as it is read. The
 * --sqlite/--postgres conflict is checked only once all arguments have been read. Repeating an
 * option overwrites its earlier value.
 */
#include "DemoCommandLine.h"

#include <limits>

namespace {

// Accepts a non-negative decimal that fits in int: "-3" and "3000000000" fail, "0" gives 0. The
// output is written only on success.
bool readCount(const QString& text, int* value)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 0 || n > std::numeric_limits<int>::max())
        return false;
    *value = int(n);
    return true;
}

}  // namespace

QString DemoCommandLine::Usage()
{
    return QStringLiteral(
        "Usage: mirtxat-demo [--sqlite FILE | --postgres \"CONNECT STRING\"] [--seed N] [--today YYYY-MM-DD]\n"
        "                    [--companies N] [--occurrences N] [--heavy-company N] [--program-folder DIR]\n"
        "                    [--config NAME] [--replace]\n"
        "       mirtxat-demo --help | --version\n"
        "\n"
        "Builds the demo database of the service-desk module and the connection configuration file for it.\n"
        "\n"
        "  --sqlite FILE          SQLite database file to create (default: demo.db in the program folder)\n"
        "  --postgres CS          ODBC connect string of an existing, empty PostgreSQL database\n"
        "  --replace              delete the SQLite file, or drop the suite tables of the PostgreSQL database, first\n"
        "  --seed N               seed of the data (default 1): the same seed gives the same database\n"
        "  --today YYYY-MM-DD     reference date of the data (default: today)\n"
        "  --companies N          companies in the register (default 300, at least 5)\n"
        "  --occurrences N        occurrences over the clients (default 3000)\n"
        "  --heavy-company N      extra occurrences of client C 00001 (default 0)\n"
        "  --program-folder DIR   where the configuration file, the SQLite file and the attachment folders go\n"
        "                         (default: the folder of a build of this program; beside an installed program,\n"
        "                         ~/.config/mirtxat for the file and ~/.local/share/mirtxat for the data);\n"
        "                         the attachment folders lie beside a SQLite file named with --sqlite\n"
        "  --config NAME          name of the configuration file (default DEMO.INI)\n"
        "  --help                 this text\n"
        "  --version              the version of this program\n");
}

std::optional<DemoCommandLine> DemoCommandLine::Parse(const QStringList& arguments, QString* error)
{
    DemoCommandLine line;
    bool sqliteGiven = false;
    // Stores the message only if error is non-null and returns an empty optional; on success error
    // is left untouched.
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return std::optional<DemoCommandLine>();
    };

    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        QString value;
        bool hasValue = false;
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        // Only arguments starting with -- are split, at the first '=': --seed=7 gives option
        // --seed and value 7. A value may itself contain '=', as a connect string can.
        if (option.startsWith(QLatin1String("--")) && eq > 0) {
            value = option.mid(eq + 1);
            option = option.left(eq);
            hasValue = true;
        }
        // When there is no inline value, this consumes the next argument and advances i, even if
        // that argument starts with --. It fails only when no argument follows.
        const auto takeValue = [&]() -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= arguments.size())
                return false;
            value = arguments[++i];
            return true;
        };
        const auto flagOnly = [&]() { return !hasValue; };

        // --help, -h and --version set their flag without checking for an inline value.
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            line.help = true;
        } else if (option == QLatin1String("--version")) {
            line.version = true;
        } else if (option == QLatin1String("--replace")) {
            if (!flagOnly())
                return fail(QStringLiteral("--replace takes no value"));
            line.replace = true;
        } else if (option == QLatin1String("--sqlite") || option == QLatin1String("--postgres") ||
                   option == QLatin1String("--seed") || option == QLatin1String("--today") ||
                   option == QLatin1String("--companies") || option == QLatin1String("--occurrences") ||
                   option == QLatin1String("--heavy-company") || option == QLatin1String("--program-folder") ||
                   option == QLatin1String("--config")) {
            // Empty values are refused both inline, as in --config=, and as the next argument.
            if (!takeValue() || value.isEmpty())
                return fail(QStringLiteral("%1 needs a value").arg(option));
            if (option == QLatin1String("--sqlite")) {
                line.sqliteFile = value;
                sqliteGiven = true;
            } else if (option == QLatin1String("--postgres")) {
                line.postgresConnect = value;
                line.postgres = true;
            } else if (option == QLatin1String("--seed")) {
                bool ok = false;
                // Any unsigned 64-bit decimal is accepted; text or overflow fails.
                line.options.seed = value.toULongLong(&ok);
                if (!ok)
                    return fail(QStringLiteral("--seed must be a whole number from 0 to 18446744073709551615, not \"%1\"").arg(value));
            } else if (option == QLatin1String("--today")) {
                line.options.today = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
                if (!line.options.today.isValid())
                    return fail(QStringLiteral("--today must be a date YYYY-MM-DD, not \"%1\"").arg(value));
            } else if (option == QLatin1String("--companies")) {
                // Company codes are written zero-padded to five digits, which 99999 keeps within.
                if (!readCount(value, &line.options.companies) || line.options.companies < DemoOptions::MinimumCompanies ||
                    line.options.companies > 99999)
                    return fail(QStringLiteral("--companies must be a whole number from %1 to 99999, not \"%2\"")
                                    .arg(DemoOptions::MinimumCompanies)
                                    .arg(value));
            } else if (option == QLatin1String("--occurrences")) {
                // Zero is allowed; the only upper bound is the int range enforced by readCount.
                if (!readCount(value, &line.options.occurrences))
                    return fail(QStringLiteral("--occurrences must be a whole number, not \"%1\"").arg(value));
            } else if (option == QLatin1String("--heavy-company")) {
                if (!readCount(value, &line.options.heavyCompany))
                    return fail(QStringLiteral("--heavy-company must be a whole number, not \"%1\"").arg(value));
            } else if (option == QLatin1String("--program-folder")) {
                line.programFolder = value;
            } else {
                // The remaining option is --config, whose value must be a bare file name without
                // '/' or '\'.
                if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')))
                    return fail(QStringLiteral("--config takes a file name, not a path: \"%1\"").arg(value));
                line.configName = value;
            }
        } else {
            return fail(QStringLiteral("unknown argument \"%1\"").arg(arguments[i]));
        }
    }
    // Checked after the loop, so the order of the two options does not matter. sqliteGiven tracks
    // only an explicit --sqlite, so --postgres alone passes.
    if (sqliteGiven && line.postgres)
        return fail(QStringLiteral("--sqlite and --postgres cannot be used together"));
    return line;
}

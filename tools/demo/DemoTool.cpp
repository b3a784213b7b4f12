/*
 * Runs the demo tool once. It parses the arguments, settles the program and data folders, creates
 * or clears the target database and loads the schema script. DemoBuilder then fills the database
 * while per-step timings are printed, and finally the configuration file is written and a summary
 * of rows and occurrences is printed. All of this runs in one try block: a DbError or any other
 * exception is reported on err_ and gives exit code 1. A SQLite file this run created is deleted
 * again on failure, but only until the configuration file has been written.
 */
#include "DemoTool.h"

#include "DemoBuilder.h"
#include "DemoCommandLine.h"
#include "DemoSchema.h"

#include "core/ConfigFile.h"
#include "core/ConfigFolders.h"
#include "core/ProgramOptions.h"
#include "core/DbKind.h"
#include "core/ProgramKeys.h"
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/SqliteFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// A failure the tool reports in one line and ends on.
struct ToolError : std::runtime_error {
    // The message is converted to std::string, so the generic std::exception handler in run prints
    // it unchanged.
    explicit ToolError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QString readText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened ends the run with its path and the system's reason. The content
    // is decoded as UTF-8.
    if (!file.open(QIODevice::ReadOnly))
        throw ToolError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void removeSqliteFiles(const QString& path)
{
    // The empty suffix is the database itself; the others are the WAL, shared-memory and
    // rollback-journal files SQLite keeps beside it, removed so a new file cannot meet an old log.
    // Missing files are skipped, while an existing file that cannot be deleted throws.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        if (QFileInfo::exists(path + suffix) && !QFile::remove(path + suffix))
            throw ToolError(QStringLiteral("cannot delete %1").arg(path + suffix));
}

long long count(Database& db, const QString& sql)
{
    // Reads the first column of the first row as a number, for single COUNT(*) queries.
    return db.read(sql).value(0, 0).toLongLong();
}

}  // namespace

QString DemoTool::findFile(const QString& programFolder, const QString& relative) const
{
    // The chosen program folder is searched before the executable's own folder, so a file in a
    // folder given on the command line takes precedence. ConfigFolders::ShippedFile builds each
    // candidate path.
    for (const QString& folder : {programFolder, executableFolder_}) {
        const QString path = ConfigFolders::ShippedFile(folder, relative);
        if (QFileInfo::exists(path))
            return path;
    }
    // Neither folder has the file: the message names both places searched.
    throw ToolError(QStringLiteral("%1 is neither in %2 nor in %3").arg(relative, programFolder, executableFolder_));
}

int DemoTool::run(const QStringList& arguments)
{
    QString error;
    const std::optional<DemoCommandLine> line = DemoCommandLine::Parse(arguments, &error);
    // A command-line fault gives exit code 2, with the message followed by the usage text, both on
    // err_.
    if (!line) {
        err_ << "mirtxat-demo: " << error << "\n\n" << DemoCommandLine::Usage();
        err_.flush();
        return 2;
    }
    // Help and version are answered before any folder, file or database is touched.
    if (line->help) {
        out_ << DemoCommandLine::Usage();
        out_.flush();
        return 0;
    }
    if (line->version) {
        out_ << ProgramOptions::VersionLine(QStringLiteral("mirtxat-demo")) << "\n";
        out_.flush();
        return 0;
    }

    QString createdFile;  // a SQLite file of this run, removed again when the build fails
    try {
        // By default the folder of a build of the program, where it looks for its configuration files.
        // Beside an installed program (whose folder is the package's, even for an administrator) the
        // configuration file goes to the user's configuration folder, which the program lists as
        // well, and the database and attachment folders to the user's data folder. The attachment
        // folders lie beside a SQLite file named on the command line (a shared one, in /var/lib).
        const QString programFolder =
            QDir(line->programFolder.isEmpty() ? (installed_ ? ConfigFolders::UserFolder() : executableFolder_)
                                               : line->programFolder)
                .absolutePath();
        // The data folder is the named SQLite file's own folder, or else the user's data folder
        // for an installed program, or else the program folder.
        const QString dataFolder = !line->sqliteFile.isEmpty() ? QFileInfo(line->sqliteFile).absolutePath()
                                   : installed_                ? ConfigFolders::UserDataFolder()
                                                               : programFolder;
        // Both folders are created up front, because later steps write the configuration file,
        // demo.db and the attachment folders into them.
        for (const QString& folder : {programFolder, dataFolder})
            if (!QDir().mkpath(folder))
                throw ToolError(QStringLiteral("cannot create the folder %1").arg(folder));

        QString keysError;
        // The key file is located like the schema and installed before any row is built. A load
        // failure ends the run with the loader's own message.
        const auto keys = ProgramKeys::Load(findFile(programFolder, ProgramKeys::FileName()), &keysError);
        if (!keys)
            throw ToolError(keysError);
        ProgramKeys::Install(*keys);

        DemoOptions options = line->options;
        // An invalid date means no --today was given, so the build is placed relative to the
        // current date. The date used is printed in the header line.
        if (!options.today.isValid())
            options.today = QDate::currentDate();
        const QString dbKind = line->postgres ? DbKind::Postgresql : DbKind::Sqlite;
        // The schema file follows the product, for example schema/sqlite.sql. Its table list
        // drives both the existence check and the drop.
        const QString script = readText(findFile(programFolder, QStringLiteral("schema/") + DemoSchema::FileName(dbKind)));
        const QStringList tables = DemoSchema::TableNames(script);

        QString connectString;
        Database db;
        if (line->postgres) {
            connectString = line->postgresConnect;
            db.open(connectString);
            // The connect string alone decides which server is reached, so the engine is checked
            // after opening and anything but PostgreSQL is refused.
            if (db.engine() != Database::Engine::Postgresql)
                throw ToolError(QStringLiteral("the connect string reaches %1, not PostgreSQL").arg(db.dbmsName()));
            const QStringList existing = DemoSchema::ExistingTables(db, tables);
            // Only the tables already present decide whether --replace is required. Drop then gets
            // the script's whole list, which IF EXISTS tolerates.
            if (!existing.isEmpty()) {
                if (!line->replace)
                    throw ToolError(QStringLiteral("the database already has suite tables (%1, ...): use --replace to drop them")
                                        .arg(existing.first()));
                out_ << "Dropping the suite tables of the database...\n";
                DemoSchema::Drop(db, tables);
            }
        } else {
            // Without --sqlite the file is demo.db in the data folder. Either path is made
            // absolute, so the connect string stored in the configuration file does not depend on
            // the working directory.
            const QString file = QFileInfo(line->sqliteFile.isEmpty() ? QDir(dataFolder).filePath(QStringLiteral("demo.db"))
                                                                      : line->sqliteFile)
                                     .absoluteFilePath();
            if (QFileInfo::exists(file)) {
                if (!line->replace)
                    throw ToolError(QStringLiteral("%1 already exists: use --replace to build it again").arg(file));
                // With --replace, the old file and its companion files are deleted before a fresh
                // empty file is created in their place.
                removeSqliteFiles(file);
            }
            if (!QDir().mkpath(QFileInfo(file).absolutePath()))
                throw ToolError(QStringLiteral("cannot create the folder of %1").arg(file));
            if (!SqliteFile::CreateEmpty(file))
                throw ToolError(QStringLiteral("cannot create %1").arg(file));
            connectString = QStringLiteral("Driver={SQLite3};Database=%1;").arg(file);
            // Set only after this run has created the file, so the cleanup on failure removes
            // nothing the run did not make.
            createdFile = file;
            db.open(connectString);
            // The bulk load runs with a rollback journal, which writes the new pages once instead of
            // twice (log and database); the database is switched to WAL when it is complete.
            db.execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
            // synchronous=OFF skips the flushes to disk during the load; like journal_mode, it is
            // set on this connection.
            db.execute(QStringLiteral("PRAGMA synchronous=OFF"));
        }
        // Runs on both paths, on a new empty SQLite file or on a PostgreSQL schema cleared of the
        // suite tables.
        DemoSchema::Load(db, script);

        // The default attachment folders the demo points at (PARAMIMPEMAIL), with the summary files
        // of its occurrence e-mails.
        const QString attachments = QDir(dataFolder).filePath(QStringLiteral("anexos"));
        // The folders become anexos/email and anexos/documentos under the data folder. They reach
        // the builder through the options and are created before it runs.
        options.mailFolder = QDir(attachments).filePath(QStringLiteral("email"));
        options.attachmentFolder = QDir(attachments).filePath(QStringLiteral("documentos"));
        if (!QDir().mkpath(options.mailFolder) || !QDir().mkpath(options.attachmentFolder))
            throw ToolError(QStringLiteral("cannot create the attachment folders in %1").arg(attachments));

        // The header line shows the seed, the ISO date in use and both counts. The extra
        // occurrences for C 00001 appear only when there are some.
        out_ << "Building the demo (seed " << options.seed << ", " << options.today.toString(Qt::ISODate) << ", "
             << options.companies << " companies, " << options.occurrences << " occurrences";
        if (options.heavyCompany > 0)
            out_ << ", " << options.heavyCompany << " more for C 00001";
        out_ << ")\n";
        out_.flush();
        QElapsedTimer stepTimer;
        QString currentStep;
        // Each call first closes the previous step by printing its elapsed seconds on the same
        // line, then prints the new step and restarts the timer. The first call has no step to
        // close. The last step is closed right after build returns.
        const auto progress = [&](const QString& step) {
            if (!currentStep.isEmpty())
                out_ << QString::asprintf("%.1f s\n", stepTimer.elapsed() / 1000.0);
            out_ << "  " << step << "... ";
            out_.flush();
            currentStep = step;
            stepTimer.start();
        };
        const DemoSummary summary = DemoBuilder(db, dbKind, options).build(progress);
        out_ << QString::asprintf("%.1f s\n", stepTimer.elapsed() / 1000.0);

        if (!line->postgres) {
            // Only the SQLite build changes its journal mode, and only once all rows are in.
            db.execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        }

        const QString configPath = QDir(programFolder).filePath(line->configName);
        // Write returns an error message, or an empty string on success. The connect string it
        // stores is the one the build used.
        const QString written = ConfigFile::Write(configPath, dbKind, connectString, QStringLiteral("."), QString());
        if (!written.isEmpty())
            throw ToolError(written);
        // From here on the database is complete and named in the configuration file, so a later
        // failure no longer deletes it.
        createdFile.clear();

        out_ << "\nRows per table:\n";
        for (const auto& [table, rows] : summary.rows)
            out_ << "  " << table.leftJustified(14) << QString::number(rows).rightJustified(10) << "\n";
        out_ << "  " << QStringLiteral("total").leftJustified(14) << QString::number(summary.totalRows).rightJustified(10) << "\n";

        // start is the literal for today at 00:00:00 in the product's dialect, so a pending
        // occurrence counts as late when its Prevista falls before today began.
        const QString start = SqlDateTime(options.today.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("000000"), dbKind);
        const QString pending = QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NULL");
        // Pending means no Conclusao. In follow-up means at least one HISTOCOR or RESPOCOR row
        // with the same company kind, company code and occurrence. Concluded late means Conclusao
        // after Prevista.
        out_ << "\nOccurrences: " << count(db, pending) << " pending ("
             << count(db, pending + QStringLiteral(" AND Prevista < ") + start) << " late, "
             << count(db, pending + QStringLiteral(" AND (EXISTS (SELECT 1 FROM HISTOCOR H WHERE H.TIPOEMPRESA = CADOCOR.TipoEmpresa "
                                                   "AND H.CODIGOEMPRESA = CADOCOR.CodigoEmpresa AND H.OCORRENCIA = CADOCOR.Ocorrencia) "
                                                   "OR EXISTS (SELECT 1 FROM RESPOCOR R WHERE R.TIPOEMPRESA = CADOCOR.TipoEmpresa "
                                                   "AND R.CODIGOEMPRESA = CADOCOR.CodigoEmpresa AND R.OCORRENCIA = CADOCOR.Ocorrencia))"))
             << " in follow-up), " << count(db, QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao IS NOT NULL"))
             << " concluded (" << count(db, QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE Conclusao > Prevista")) << " late)\n";
        out_ << QString::asprintf("Built in %.1f s\n", summary.milliseconds / 1000.0);
        out_ << "Configuration file: " << configPath << " (" << dbKind << ")\n";
        out_ << "Login: user " << DemoBuilder::demoUser() << ", password " << DemoBuilder::demoPassword() << "\n";
        out_.flush();
        return 0;
    } catch (const DbError& e) {
        // A database error prints its number, SQL state and message, and then the statement cut to
        // 300 characters, with an ellipsis if it was longer.
        err_ << "mirtxat-demo: database error " << e.number() << " (" << e.sqlState() << "): " << e.message() << "\n";
        if (!e.statement().isEmpty())
            err_ << "  statement: " << e.statement().left(300) << (e.statement().size() > 300 ? "..." : "") << "\n";
    } catch (const std::exception& e) {
        err_ << "mirtxat-demo: " << e.what() << "\n";
    }
    err_.flush();
    // Errors during cleanup are swallowed, so the failure already printed stays the one reported
    // and the exit code stays 1.
    if (!createdFile.isEmpty()) {
        try {
            removeSqliteFiles(createdFile);
        } catch (const std::exception&) {
        }
    }
    return 1;
}

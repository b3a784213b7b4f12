/*
 * Finds a help file in the HELP subfolder of the program folder, and builds a screen's help topic
 * name from its help number.
 */
#include "HelpFiles.h"

#include <QDir>

QString HelpFiles::Find(const QString& programFolder, const QString& topic)
{
    if (topic.trimmed().isEmpty())
        return {};
    QDir folder(programFolder);
    // The HELP folder is matched without regard to case, so "help" or "Help" is also found.
    const QStringList folders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const auto help = std::find_if(folders.begin(), folders.end(), [](const QString& name) {
        return name.compare(QLatin1String("HELP"), Qt::CaseInsensitive) == 0;
    });
    if (help == folders.end() || !folder.cd(*help))
        return {};
    const QStringList files = folder.entryList(QDir::Files);
    // The list order sets the priority: with both "D3456.pdf" and "d3456.DOC" present, the .DOC
    // file is returned.
    for (const char* extension : {".DOC", ".TXT", ".PDF", ".CHM"}) {
        const QString wanted = topic.trimmed() + QLatin1String(extension);
        for (const QString& file : files)
            if (file.compare(wanted, Qt::CaseInsensitive) == 0)
                return folder.filePath(file);
    }
    return {};
}

QString HelpFiles::TopicOfHelpContext(int helpContext)
{
    // Drops the first two digits, e.g. 123456 gives "3456" and so "D3456"; a number with two
    // digits or fewer gives just "D".
    return QStringLiteral("D") + QString::number(helpContext).mid(2);
}

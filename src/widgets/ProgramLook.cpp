/*
 * Sets the application's window icon and installs Qt's Brazilian Portuguese translation; answers
 * false when the translation cannot be loaded or installed.
 */
#include "ProgramLook.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

bool ApplyProgramLook(QApplication& app)
{
    app.setWindowIcon(QIcon(QStringLiteral(":/mirtxat/mirtxat.svg")));
    // The program is Brazilian Portuguese whatever the workstation's language.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qt_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

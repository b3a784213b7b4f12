#include "ScreenPictures.h"

#include "ScreenScenes.h"

#include "mainwindow/MenuTree.h"
#include "mainwindow/mdiMain.h"
#include "parts/ScreenRegistry.h"
#include "widgets/ChildScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Lets the layouts and paints that opening a screen posted run, as they do before a user sees it.
void Settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

bool ScreenPictures::TakeAll(mdiMain& window, Database& db, const QString& folder, const QStringList& messages,
                             QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    Settle();
    const QString main = QDir(folder).filePath(QStringLiteral("mdiMain.png"));
    if (!window.grab().save(main)) {
        *error = QStringLiteral("cannot write %1").arg(main);
        return false;
    }
    for (const Menu& menu : MainMenuTree()) {
        for (const MenuItem& item : menu.items) {
            // The about box is a modal dialog of the main window, not a screen.
            if (item.formName.isEmpty() || item.formName == QLatin1String("frmSobre"))
                continue;
            const qsizetype before = messages.size();
            ChildScreen* screen = ScreenRegistry::Has(item.formName) ? window.OpenScreen(item.formName) : nullptr;
            QPointer<QMdiSubWindow> frame = screen ? qobject_cast<QMdiSubWindow*>(screen->parentWidget()) : nullptr;
            if (!frame) {
                *error = QStringLiteral("%1 does not open").arg(item.formName);
                return false;
            }
            Settle();
            if (!ScreenScenes::Play(*screen, db, error))
                return false;
            Settle();
            if (messages.size() != before) {
                *error = QStringLiteral("%1 said \"%2\"").arg(item.formName, messages.last());
                return false;
            }
            const QString file = QDir(folder).filePath(item.formName + QLatin1String(".png"));
            if (!frame->grab().save(file)) {
                *error = QStringLiteral("cannot write %1").arg(file);
                return false;
            }
            frame->close();
            Settle();
        }
    }
    return true;
}

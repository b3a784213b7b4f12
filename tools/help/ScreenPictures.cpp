#include "ScreenPictures.h"

#include "ScreenScenes.h"

#include "mainwindow/MenuTree.h"
#include "mainwindow/mdiMain.h"
#include "parts/ScreenRegistry.h"
#include "widgets/ChildScreen.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Lets the layouts and paints that opening a screen posted run, as they do before a user sees it.
void Settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The module's topic shows the main window at work: the occurrence register open in it and the menu
// "10.2- &Movimento" dropped down over it (a menu is a window of its own, so it is drawn in).
const QLatin1String MainWindowScreen("frmMovXaOcor");
const QLatin1String MainWindowMenu("mnuMovXa");

bool SaveMainWindow(mdiMain& window, const QString& file, QString* error)
{
    QPixmap picture = window.grab();
    QAction* title = window.action(MainWindowMenu);
    if (QMenu* menu = title ? title->menu() : nullptr) {
        menu->ensurePolished();
        menu->adjustSize();
        const QRect place = window.menuBar()->actionGeometry(title);
        const QPixmap drop = menu->grab();
        const QPoint at = window.menuBar()->mapTo(&window, place.bottomLeft());
        QPainter painter(&picture);
        painter.drawPixmap(at, drop);
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(QRect(at, drop.size()).adjusted(0, 0, -1, -1));
    }
    if (!picture.save(file)) {
        *error = QStringLiteral("cannot write %1").arg(file);
        return false;
    }
    return true;
}

}  // namespace

bool ScreenPictures::TakeAll(mdiMain& window, Database& db, const QString& folder, const QStringList& messages,
                             QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create %1").arg(folder);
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
            if (item.formName == MainWindowScreen &&
                !SaveMainWindow(window, QDir(folder).filePath(QStringLiteral("mdiMain.png")), error))
                return false;
            frame->close();
            Settle();
        }
    }
    return true;
}

/*
 * Hosts every screen as an MDI child window, one per form name, and builds the menu bar from
 * MainMenuTree, keeping each action by name in actions_. Menu items that name a form call
 * OpenScreen. OpenScreen reuses the open window, or creates the screen through ScreenRegistry,
 * loads it and hands it to AddScreen. open_ maps form names to windows, and screenClosed removes
 * them and clears the menu check. Each activation runs Activate, which registers the workstation
 * connection, shows the menus and, once per login, the notifications; closing unregisters the
 * connection.
 */
#include "mdiMain.h"

#include "MenuTree.h"
#include "parts/ScreenRegistry.h"
#include "core/ServerNow.h"
#include "frmSobre.h"
#include "login/ConnectionRegister.h"
#include "core/ReportError.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "platform/HelpFiles.h"
#include "platform/RegionalSettings.h"
#include "widgets/BusyCursor.h"
#include "widgets/ChildScreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>

namespace {

const QString InstallationError = QStringLiteral("Erro na Instalação do Aplicativo");

}  // namespace

mdiMain::mdiMain(Services& services, QWidget* parent) : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("mdiMain"));
    setAccessibleDescription(objectName());
    BusyCursor busy;
    setWindowTitle(QStringLiteral("%1 %2").arg(ProgramInfo::ProductTitle, ProgramInfo::VersionText()));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    // On a desktop smaller than a screen (a small or strongly scaled display) the screen stays reachable.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    // Qt passes null when no child window is active any more, and only windows holding a
    // ChildScreen are told they became active.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (window)
            if (auto* screen = qobject_cast<ChildScreen*>(window->widget()))
                screen->activated();
    });
    buildMenus();
    firstActivation_ = true;
}

mdiMain::~mdiMain() = default;

void mdiMain::buildMenus()
{
    for (const Menu& menu : MainMenuTree()) {
        // A menu with no items becomes a plain action on the menu bar, with no help context.
        if (menu.items.isEmpty()) {
            QAction* item = menuBar()->addAction(menu.caption);
            item->setObjectName(menu.name);
            actions_.insert(menu.name, item);
            continue;
        }
        QMenu* sub = menuBar()->addMenu(menu.caption);
        sub->setObjectName(menu.name);
        sub->menuAction()->setObjectName(menu.name);
        sub->menuAction()->setProperty("helpContext", menu.helpContext);
        // Storing the submenu's own action lets Activate show and enable the whole menu by its
        // name.
        actions_.insert(menu.name, sub->menuAction());
        for (const MenuItem& entry : menu.items) {
            QAction* item = sub->addAction(entry.caption);
            item->setObjectName(entry.name);
            item->setProperty("helpContext", entry.helpContext);
            actions_.insert(entry.name, item);
            if (entry.name == QLatin1String("mnuAjudaSobre")) {
                connect(item, &QAction::triggered, this, &mdiMain::mnuAjudaSobre_Click);
            } else if (!entry.formName.isEmpty()) {
                const QString form = entry.formName;
                // The form name is copied into the lambda, so the slot does not depend on the menu
                // tree entry later.
                connect(item, &QAction::triggered, this, [this, form] { OpenScreen(form); });
            }
            if (entry.separatorAfter)
                sub->addSeparator();
        }
        if (menu.name == QLatin1String("mnuJan")) {
            windowMenu_ = sub;
            // The window list is rebuilt each time the menu is about to open, so it shows the
            // windows open at that moment.
            connect(sub, &QMenu::aboutToShow, this, &mdiMain::fillWindowList);
        }
    }
    connect(action(QStringLiteral("mnuJanCas")), &QAction::triggered, this, &mdiMain::cascade);
    connect(action(QStringLiteral("mnuCalculadora")), &QAction::triggered, this, &mdiMain::mnuCalculadora_Click);
    connect(action(QStringLiteral("mnuAjudaAjuda")), &QAction::triggered, this, &mdiMain::mnuAjudaAjuda_Click);
    connect(action(QStringLiteral("mnuVolta")), &QAction::triggered, this, &mdiMain::mnuVolta_Click);
    connect(action(QStringLiteral("mnuSai")), &QAction::triggered, this, &QWidget::close);
}

ChildScreen* mdiMain::openScreen(const QString& formName) const
{
    // The QPointer turns null once a window deleted on close is gone, so a stale entry yields null
    // rather than a dangling pointer.
    const QPointer<QMdiSubWindow> window = open_.value(formName);
    return window ? qobject_cast<ChildScreen*>(window->widget()) : nullptr;
}

ChildScreen* mdiMain::OpenScreen(const QString& formName)
{
    const MenuItem* item = MenuItemOfForm(formName);
    QAction* menuAction = item ? action(item->name) : nullptr;
    // An already open screen is brought to the front and given the keyboard instead of being
    // created a second time.
    if (QPointer<QMdiSubWindow> existing = open_.value(formName)) {
        setMenuCheck(menuAction, true);
        mdiArea_->setActiveSubWindow(existing);
        auto* screen = qobject_cast<ChildScreen*>(existing->widget());
        if (screen)
            screen->takeKeyboard();
        return screen;
    }
    ChildScreen* screen = ScreenRegistry::Create(formName, services_);
    // Null from the registry means no screen is built for that form name, so nothing is checked or
    // opened.
    if (!screen)
        return nullptr;
    setMenuCheck(menuAction, true);
    // Signals are connected before load, so a close or a main-window close requested during load
    // is already handled. A failed load goes through screenClosed to undo the menu check, and the
    // screen is deleted later.
    connectScreen(screen);
    if (!screen->load()) {
        screenClosed(formName);
        screen->deleteLater();
        return nullptr;
    }
    AddScreen(screen);
    return screen;
}

void mdiMain::connectScreen(ChildScreen* screen)
{
    connect(screen, &ChildScreen::closed, this, &mdiMain::screenClosed, Qt::UniqueConnection);
    // Queued, so the main window closes only after the screen's own handler has returned.
    connect(screen, &ChildScreen::mainWindowCloseRequested, this, &QWidget::close,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(screen, &ChildScreen::siblingOpened, this, &mdiMain::AddScreen, Qt::UniqueConnection);
}

void mdiMain::AddScreen(ChildScreen* screen)
{
    // Repeating the connections does no harm: Qt::UniqueConnection keeps a screen that came
    // through OpenScreen from being connected twice.
    connectScreen(screen);
    QMdiSubWindow* window = mdiArea_->addSubWindow(screen, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The frame takes the screen's least and greatest size: a fixed screen cannot be dragged larger
    // to show an empty band, a screen whose grid takes the room can.
    window->layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    open_.insert(screen->formName(), window);
    window->show();
    // With the user's cascade setting "S" every window is cascaded again; otherwise the new one
    // goes to the top-left corner. A place the screen chooses itself overrides both.
    if (Session().CascadeWindows == QLatin1String("S"))
        cascade();
    else
        window->move(0, 0);
    if (const std::optional<QPoint> place = screen->ownPlace())
        window->move(*place);
    mdiArea_->setActiveSubWindow(window);
    screen->activated();
    screen->takeKeyboard();
}

// Cascading steps each window further right and down and gives it the size it would like; each one
// is then fitted to the area again, so that none runs past its edge.
void mdiMain::cascade()
{
    mdiArea_->cascadeSubWindows();
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (auto* screen = qobject_cast<ChildScreen*>(window->widget()))
            screen->fitToMainWindow();
}

void mdiMain::screenClosed(const QString& formName)
{
    if (const MenuItem* item = MenuItemOfForm(formName))
        setMenuCheck(action(item->name), false);
    // The entry is taken out before the window closes. When the window is already gone the
    // QPointer is null and nothing more happens.
    if (QPointer<QMdiSubWindow> window = open_.take(formName))
        window->close();
}

// A menu item shows a check mark while its screen is open ("Sobre" is modal and never gets one).
void mdiMain::setMenuCheck(QAction* item, bool open)
{
    if (!item || item->objectName() == QLatin1String("mnuAjudaSobre"))
        return;
    item->setCheckable(open);
    item->setChecked(open);
}

void mdiMain::fillWindowList()
{
    // Entries from the previous opening, including the separator, are removed and deleted before
    // the list is rebuilt.
    for (QAction* a : windowListActions_)
        windowMenu_->removeAction(a);
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    if (windows.isEmpty())
        return;
    windowListActions_.append(windowMenu_->addSeparator());
    for (QMdiSubWindow* window : windows) {
        QAction* a = windowMenu_->addAction(window->windowTitle());
        a->setCheckable(true);
        a->setChecked(window == mdiArea_->activeSubWindow());
        // The window is held by a QPointer, since it may close between building the menu and
        // choosing the entry.
        connect(a, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(window)] {
            if (w)
                mdiArea_->setActiveSubWindow(w);
        });
        windowListActions_.append(a);
    }
}

void mdiMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

void mdiMain::Activate()
{
    if (activating_)
        return;  // a message box shown by a step re-activates the window when it closes
    if (!DatabaseOf(services_).isOpen())
        return;  // the program is ending
    activating_ = true;
    const RunningScreen running(QStringLiteral("mdiMain"));
    const QString address =
        ConnectionRegister::WorkstationAddress(services_.desktop ? services_.desktop->ipv4Addresses() : QStringList());
    // A failed registration ends the program. The close is queued so that Activate first returns
    // and clears the guard.
    if (!ConnectionRegister::RegisterConnection(services_, DatabaseOf(services_), address)) {
        activating_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    RegionalSettings::Apply();
    setWindowTitle(QStringLiteral("%1 - Versão %2 - %3")
                       .arg(ProgramInfo::ProductTitle, ProgramInfo::VersionText(), Session().CompanyName));
    {
        BusyCursor busy;
        // These menus and each of their items are shown and enabled again on every activation.
        for (const char* name : {"mnuTabXa", "mnuMovXa", "mnuConXa", "mnuEml", "mnuJan"}) {
            QAction* menu = action(QString::fromLatin1(name));
            menu->setVisible(true);
            menu->setEnabled(true);
            if (QMenu* sub = menu->menu())
                for (QAction* item : sub->actions()) {
                    item->setVisible(true);
                    item->setEnabled(true);
                }
        }
        // Voltar is usable only when the session has a non-blank call mode.
        action(QStringLiteral("mnuVolta"))->setEnabled(!Session().CallMode.trimmed().isEmpty());
    }
    // Notifications appear on the first activation only. mnuVolta_Click sets the flag again, so
    // they reappear after a return through the login window.
    if (firstActivation_) {
        firstActivation_ = false;
        ConnectionRegister::ShowNotifications(services_, DatabaseOf(services_));
    }
    activating_ = false;
}

void mdiMain::mnuCalculadora_Click()
{
    const QString program = services_.desktop ? services_.desktop->calculatorProgram() : QString();
    if (program.isEmpty() || !services_.desktop->startProgram(program, {}))
        ReportError(services_, ErrorInfo{53, QStringLiteral("Calculadora não encontrada"), QStringLiteral("Calculadora")},
                    InstallationError);
}

void mdiMain::mnuAjudaAjuda_Click()
{
    if (!services_.desktop)
        return;
    // A missing help file is ignored without a message; only a file that fails to open is
    // reported.
    const QString file = HelpFiles::Find(services_.desktop->programFolder(), ProgramInfo::ApplicationTitle);
    if (file.isEmpty())
        return;
    if (!services_.desktop->openWithDefaultProgram(file))
        ReportError(services_, ErrorInfo{53, QStringLiteral("Não foi possível abrir %1").arg(file), QStringLiteral("Ajuda")},
                    InstallationError);
}

void mdiMain::mnuVolta_Click()
{
    firstActivation_ = true;
    if (Session().CallMode == QLatin1String("ChamadaModulo") && showLoginWindow)
        showLoginWindow();
}

// "Sobre": the about box, modal over the main window.
void mdiMain::mnuAjudaSobre_Click()
{
    frmSobre about(services_, MenuControls(), this);
    about.exec();
}

QList<FunctionsRules::MenuControl> mdiMain::MenuControls() const
{
    QList<FunctionsRules::MenuControl> controls;
    // Names with no action in actions_ are skipped, so the list holds only controls that exist.
    const auto add = [&](const QString& name) {
        if (QAction* a = action(name))
            controls.append({name, a->text(), a->property("helpContext").toInt()});
    };
    for (const Menu& menu : MainMenuTree()) {
        add(menu.name);
        for (const MenuItem& entry : menu.items)
            add(entry.name);
    }
    return controls;
}

QAction* mdiMain::FindMenuControl(const QString& name) const
{
    // A linear scan, because the hash is keyed case-sensitively. Blanks at both ends of the asked
    // name are dropped, so " mnusai " finds "mnuSai".
    const QString wanted = name.trimmed();
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it)
        if (it.key().compare(wanted, Qt::CaseInsensitive) == 0)
            return it.value();
    return nullptr;
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    const RunningScreen running(QStringLiteral("mdiMain"));
    // The close is accepted in every case; the unregister step cannot cancel it.
    ConnectionRegister::UnregisterConnection(services_, DatabaseOf(services_));
    event->accept();
}

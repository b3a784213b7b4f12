#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

#include "FunctionsRules.h"

class ChildScreen;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
struct Services;

// The main window: one child window per screen, opened from the menu.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(Services& services, QWidget* parent = nullptr);
    ~mdiMain() override;

    // Opens the screen of a menu item (or brings it to the front); nothing for a screen not built.
    ChildScreen* OpenScreen(const QString& formName);
    ChildScreen* openScreen(const QString& formName) const;  // the open instance, or null
    // Shows a loaded screen as a child window: placed by the user's arrangement, connected to the
    // main window, and unchecked in the menu when it closes.
    void AddScreen(ChildScreen* screen);
    QMdiArea* mdiArea() const { return mdiArea_; }
    QAction* action(const QString& name) const { return actions_.value(name); }

    // Shows the login window again (Voltar), when the program was started through it.
    std::function<void()> showLoginWindow;

    // The activation steps (run on every activation of the window).
    void Activate();

    // The window's menu controls in control order (menus, each followed by its items), with their
    // captions as shown and their help numbers.
    QList<FunctionsRules::MenuControl> MenuControls() const;
    // The menu control of that name, compared without trailing blanks and case; null when none.
    QAction* FindMenuControl(const QString& name) const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void mnuCalculadora_Click();
    void mnuAjudaAjuda_Click();
    void mnuVolta_Click();
    void mnuAjudaSobre_Click();
    void cascade();
    void screenClosed(const QString& formName);
    void fillWindowList();
    void setMenuCheck(QAction* item, bool open);
    void connectScreen(ChildScreen* screen);

    Services& services_;
    QMdiArea* mdiArea_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QPointer<QMdiSubWindow>> open_;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    bool firstActivation_ = true;
    bool activating_ = false;
};

#pragma once

#include <QList>
#include <QString>

// The main window's menu: captions, the screen each item opens and the help numbers.
struct MenuItem {
    QString name;      // objectName of the action
    QString caption;
    QString formName;  // the screen it opens; empty for items with an action of their own
    int helpContext = 0;
    bool separatorAfter = false;
};

struct Menu {
    QString name;
    QString caption;
    int helpContext = 0;
    QList<MenuItem> items;
};

// Menus in their order on the menu bar. "mnuCalculadora", "mnuVolta" and "mnuSai" are top-level items
// (menus without items).
const QList<Menu>& MainMenuTree();

// The menu item that opens a screen, or nothing.
const MenuItem* MenuItemOfForm(const QString& formName);

#pragma once

#include <QString>

#include <functional>

class ChildScreen;
struct Services;

// The screens the main window's menu can open, by form name. Areas register their screens at start;
// a menu item whose screen is not registered opens nothing.
namespace ScreenRegistry {

using Factory = std::function<ChildScreen*(Services&)>;

void Register(const QString& formName, Factory factory);
bool Has(const QString& formName);
ChildScreen* Create(const QString& formName, Services& services);

// Registers every screen the program has.
void RegisterAll();

}  // namespace ScreenRegistry

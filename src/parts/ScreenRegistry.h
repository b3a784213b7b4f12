#pragma once

#include <QString>

#include <functional>

class ChildScreen;
struct Services;

// The screens the program can open by form name: the main window's menu, and a screen that opens a
// screen of another area. The main window registers every screen at start; a name that is not
// registered opens nothing.
namespace ScreenRegistry {

using Factory = std::function<ChildScreen*(Services&)>;

void Register(const QString& formName, Factory factory);
bool Has(const QString& formName);
ChildScreen* Create(const QString& formName, Services& services);

}  // namespace ScreenRegistry

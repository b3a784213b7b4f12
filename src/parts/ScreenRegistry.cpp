/*
 * Keeps the form-name factories in one function-local hash built on first use; registering a name
 * again replaces its factory, and Create gives nullptr for a name never registered.
 */
#include "ScreenRegistry.h"

#include <QHash>

namespace {

QHash<QString, ScreenRegistry::Factory>& factories()
{
    static QHash<QString, ScreenRegistry::Factory> map;
    return map;
}

}  // namespace

void ScreenRegistry::Register(const QString& formName, Factory factory)
{
    factories().insert(formName, std::move(factory));
}

bool ScreenRegistry::Has(const QString& formName)
{
    return factories().contains(formName);
}

ChildScreen* ScreenRegistry::Create(const QString& formName, Services& services)
{
    const auto it = factories().constFind(formName);
    return it == factories().constEnd() ? nullptr : (*it)(services);
}

/*
 * Makes Brazilian Portuguese Qt's default locale for every QLocale built afterwards.
 */
#include "RegionalSettings.h"

#include <QLocale>

void RegionalSettings::Apply()
{
    QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // The default options keep thousands grouping in formatted numbers.
    brazil.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(brazil);
}

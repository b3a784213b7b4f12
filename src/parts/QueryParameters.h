#pragma once

#include <QList>
#include <QString>

#include <utility>

class QLayout;

// The values of a query screen's parameter band, in the band's order: each input control by its name
// with its text (without trailing blanks); a check box or option button "Sim" or "Não"; a list its
// current entry. Labels, which only show data, are no parameters.
QList<std::pair<QString, QString>> QueryParameters(const QLayout& band);

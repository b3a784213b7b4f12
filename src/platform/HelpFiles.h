#pragma once

#include <QString>

class Desktop;

namespace HelpFiles {

// "{program folder}/HELP/{topic}" with ".DOC", ".TXT", ".PDF" or ".CHM", the first that exists (names
// compared without regard to case); empty when the topic is blank, the folder or every file is missing.
QString Find(const QString& programFolder, const QString& topic);

// The help topic of a screen: "D" and the digits of its menu item's help number from the third on.
QString TopicOfHelpContext(int helpContext);

}  // namespace HelpFiles

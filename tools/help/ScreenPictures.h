#pragma once

#include <QString>
#include <QStringList>

class Database;
class mdiMain;

// Pictures of the menu's screens as the main window shows them, for the help topics.
namespace ScreenPictures {

// Opens every screen of the menu in `window`, one at a time, plays its scene on `db` (ScreenScenes) and
// saves its window, frame and caption included, as "{folder}/{form name}.png"; the main window at work,
// with its menu, goes to "{folder}/mdiMain.png". `messages` holds the messages shown so far: a screen that
// says anything while it opens is reported in `error` with what it said, since its picture would not show the screen as
// a user first sees it. Answers whether every picture was saved.
bool TakeAll(mdiMain& window, Database& db, const QString& folder, const QStringList& messages, QString* error);

}  // namespace ScreenPictures

#pragma once

#include <QString>

class ChildScreen;
class Database;

// What a screen's picture in the help shows: rows of the demo database typed into its key fields as a
// user types them (each confirmed with Enter), or its query run, so that the picture shows the screen
// at work rather than empty. The rows are read from the database, not named here, so that another
// demo still gives pictures.
namespace ScreenScenes {

// Plays the scene of `screen` (nothing for a screen without one). Answers false with the reason in
// `error` when the database has no row for it or a control is missing.
bool Play(ChildScreen& screen, Database& db, QString* error);

}  // namespace ScreenScenes

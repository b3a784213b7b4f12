#pragma once

#include <functional>

// SIGTERM and SIGHUP (a logout, a shutdown, `kill`) run `end` in the event loop, as a user's Sair
// would, instead of killing the process on the spot: the program then closes its database (SQLite
// folds its journal back) and removes its temporary files on the way out.
void EndOnTerminationSignals(std::function<void()> end);

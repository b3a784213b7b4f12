#pragma once

#include <QString>

#include <functional>

class DbError;
struct Services;

// The module's one policy for a database error met by a screen or a dialog:
// - another workstation's lock (3158): the lock warning, and the screen goes on;
// - a refusal by rows that refer to the row, or by a rule of the server (3156, 3146), where the screen
//   has its own message for it (a delete): left to the screen;
// - anything else: the standard error message, then the program ends in order (the main window closes);
//   where the screen's description keeps it going (a lookup, a read the screen can do without), the
//   standard error message alone (Reported).
enum class DbStep { Done, Locked, Refused, Reported, Ended };

struct DbStepRules {
    bool warnOfLock = true;         // false: the screen words the lock warning its own way
    bool refusalIsExpected = false;  // true: 3156 and 3146 answer Refused instead of ending the program
    bool errorEndsProgram = true;    // false: the standard error message, and the screen goes on
    QString complement = {};         // a line the standard error message adds, telling what failed
};

// The rules of a step whose error the screen survives: the standard error message, and it goes on.
inline DbStepRules KeepGoing(QString complement = {})
{
    DbStepRules rules;
    rules.errorEndsProgram = false;
    rules.complement = std::move(complement);
    return rules;
}

// Runs the step under the policy, the messages shown through the services; `endProgram` closes the
// main window (or the dialog's equivalent).
DbStep RunDatabaseStep(const Services& services, const std::function<void()>& step,
                       const std::function<void()>& endProgram, DbStepRules rules = {});

// The errors some reads and writes of the module pass over without a word, as their screens are
// described (a default folder not stored, an advance account not found): another workstation's lock
// and a refusal by the server or the driver. Any other error is shown.
bool PassedOverQuietly(const DbError& error);

// Runs a read whose failure the module passes over without a word, as its screen is described (a
// name that cannot be read is shown empty): the one place where such a failure is dropped.
void PassingOverFailure(const std::function<void()>& read);

// The standard error message for the error, then `endProgram`.
void EndOnDatabaseError(const Services& services, const DbError& error, const std::function<void()>& endProgram);

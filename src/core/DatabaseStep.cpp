#include "DatabaseStep.h"

#include "ReportError.h"
#include "db/DbError.h"

DbStep RunDatabaseStep(const std::function<void()>& step, const std::function<void()>& endProgram, DbStepRules rules)
{
    try {
        step();
        return DbStep::Done;
    } catch (const DbError& e) {
        switch (e.number()) {
        case DbErrorNumber::RecordLocked:
            if (rules.warnOfLock)
                ShowLockWarning();
            return DbStep::Locked;
        case DbErrorNumber::OdbcCallFailed:
        case DbErrorNumber::DeleteRefused:
            if (rules.refusalIsExpected)
                return DbStep::Refused;
            break;
        default:
            break;
        }
        EndOnDatabaseError(e, endProgram);
        return DbStep::Ended;
    }
}

void EndOnDatabaseError(const DbError& error, const std::function<void()>& endProgram)
{
    ReportError(error);
    if (endProgram)
        endProgram();
}

#include "DatabaseStep.h"

#include "ReportError.h"
#include "db/DbError.h"

DbStep RunDatabaseStep(const Services& services, const std::function<void()>& step,
                       const std::function<void()>& endProgram, DbStepRules rules)
{
    try {
        step();
        return DbStep::Done;
    } catch (const DbError& e) {
        switch (e.number()) {
        case DbErrorNumber::RecordLocked:
            if (rules.warnOfLock)
                ShowLockWarning(services);
            return DbStep::Locked;
        case DbErrorNumber::OdbcCallFailed:
        case DbErrorNumber::DeleteRefused:
            if (rules.refusalIsExpected)
                return DbStep::Refused;
            break;
        default:
            break;
        }
        ReportError(services, e, rules.complement);
        if (!rules.errorEndsProgram)
            return DbStep::Reported;
        if (endProgram)
            endProgram();
        return DbStep::Ended;
    }
}

void EndOnDatabaseError(const Services& services, const DbError& error, const std::function<void()>& endProgram)
{
    ReportError(services, error);
    if (endProgram)
        endProgram();
}

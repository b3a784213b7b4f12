/*
 * Runs a database step under the module's one error policy and turns what happened into a DbStep
 * for the caller. A lock shows the warning and returns Locked. An expected refusal returns Refused
 * without a message. Any other error gets the standard report and then either returns Reported or
 * ends the program through the caller's callback. Two smaller helpers report and then end the
 * program, or drop a read's failure without a word.
 */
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
        // Only DbError is caught, so any other exception passes through to the caller untouched.
        switch (RefusalOf(e)) {
        case Refusal::Locked:
            if (rules.warnOfLock)
                ShowLockWarning(services);
            return DbStep::Locked;
        case Refusal::Referenced:
            if (rules.refusalIsExpected)
                return DbStep::Refused;
            // An unexpected refusal falls through to the standard report, as any other error does.
            break;
        default:
            break;
        }
        ReportError(services, e, rules.complement);
        if (!rules.errorEndsProgram)
            return DbStep::Reported;
        // Without a callback the answer is still Ended, so the caller must stop the screen on that
        // answer itself.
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

bool PassedOverQuietly(const DbError& error)
{
    const Refusal refusal = RefusalOf(error);
    return refusal == Refusal::Locked || refusal == Refusal::Referenced;
}

// Whatever the read assigned before it threw stays assigned, because nothing is rolled back.
void PassingOverFailure(const std::function<void()>& read)
{
    try {
        read();
    } catch (const DbError&) {
        // Passed over on purpose: what the read would have given stays as it was.
    }
}

/*
 * Checks EmailRules on both engines. Queue writes a queued mail and the given follow-up statements
 * together, and reports Queued, EntryTaken when the follow-up of that minute already exists, or
 * Locked when another connection holds what it needs. In each non-Queued case the counts show that
 * nothing was written. AttachmentFolder reads the PARAMIMPEMAIL folder paths.
 */
#include "core/DbKind.h"
#include "db/DbError.h"
#include "email/EmailRules.h"
#include "occurrences/FollowUpSql.h"
#include "support/DatabaseTestBase.h"
#include "support/OpenOccurrenceRows.h"

#include <gtest/gtest.h>

namespace {

class EmailRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(OpenOccurrenceRows());
    }

    // Builds the follow-up insert for the open occurrence of OpenOccurrenceRows at 10/12/2026
    // 09:30, the minute that row() queues at.
    QString followUp() const
    {
        FollowUpSql::Entry e;
        e.key = {QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
        e.date = QStringLiteral("10122026");
        e.time = QStringLiteral("0930");
        e.status = QStringLiteral("CT");
        e.userId = QStringLiteral("DEMO");
        e.contact = QStringLiteral("ENVIO OCORRENCIA POR EMAIL");
        e.value = QStringLiteral("0");
        e.today = QStringLiteral("10122026");
        return FollowUpSql::Insert(e, kind());
    }

    EmailQueueSql::Row row() const
    {
        EmailQueueSql::Row r;
        r.from = QStringLiteral("eu@x.com");
        r.to = QStringLiteral("voce@x.com");
        r.queuedAt = QDateTime(QDate(2026, 12, 10), QTime(9, 30, 15));
        return r;
    }
};

// The queued mail and the follow-up that records it are written together or not at all.
TEST_P(EmailRulesTest, TheMailAndItsRecordingAreOneTransaction)
{
    using EmailRules::Queued;
    EXPECT_EQ(EmailRules::Queue(*db, row(), kind(), {followUp()}), Queued::Queued);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 1);
    // The seconds of queuedAt (15) are not kept: 09:30:15 is stored as 09:30:00.
    EXPECT_EQ(stored(QStringLiteral("SELECT DATAENVIO FROM GRLAEVML")), QStringLiteral("2026-12-10 09:30:00"));
    // The same minute again: the follow-up exists, so the mail is not queued either.
    EXPECT_EQ(EmailRules::Queue(*db, row(), kind(), {followUp()}), Queued::EntryTaken);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML")), 1);

    auto other = target->connect();
    {
        Transaction holding(*other);
        // On PostgreSQL a table lock blocks the queue insert. On the other engine the uncommitted
        // delete holds the HISTOCOR rows.
        other->execute(GetParam() == TestEngine::Postgresql ? QStringLiteral("LOCK TABLE GRLAEVML IN EXCLUSIVE MODE")
                                                            : QStringLiteral("DELETE FROM HISTOCOR"));
        // This call passes no follow-up, so the lock alone decides the outcome.
        EXPECT_EQ(EmailRules::Queue(*db, row(), kind()), Queued::Locked);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML")), 1);
    // Neither the other connection's delete nor any write of Queue remains after the block.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 1);
}

TEST_P(EmailRulesTest, TheAttachmentFolderIsReadCollapsedAndTrimmed)
{
    // With no parameter row, stored is false.
    EXPECT_FALSE(EmailRules::AttachmentFolder(*db, QStringLiteral("1")).stored);
    // The SQL text carries doubled backslashes and trailing spaces; the read value is expected
    // with single backslashes and no trailing spaces.
    db->write(QStringLiteral("INSERT INTO PARAMIMPEMAIL (LOCALEMAIL, LOCALANEXO) VALUES ('C:\\\\mail\\\\saida   ', ' ')"));
    const EmailRules::Folder first = EmailRules::AttachmentFolder(*db, QStringLiteral("1"));
    EXPECT_TRUE(first.stored);
    EXPECT_EQ(first.path, QStringLiteral("C:\\mail\\saida"));
    // Selector "2" yields an empty path here.
    EXPECT_EQ(EmailRules::AttachmentFolder(*db, QStringLiteral("2")).path, QString());
}

INSTANTIATE_ON_BOTH_ENGINES(EmailRulesTest);

}  // namespace

/*
 * Checks OccurrenceEmailRules::Send on both engines. Send writes a summary file into a temporary
 * folder, queues the mail with that file as ANEXO1, and adds the statements returned by
 * recordSending. It returns Queued, EntryTaken when the follow-up of that minute exists, or
 * FileNotWritten. It throws DbError when the queue insert fails, and in every outcome except
 * Queued it leaves no file, queue row or follow-up behind. The rest of the file reads an
 * occurrence, its description and a status name as they are stored.
 */
#include "db/DbError.h"
#include "email/OccurrenceEmailRules.h"
#include "occurrences/FollowUpSql.h"
#include "support/DatabaseTestBase.h"
#include "support/OpenOccurrenceRows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using OccurrenceEmailRules::Result;

// An occurrence whose sending is recorded as a follow-up, and an e-mail folder for the summary files.
class OccurrenceEmailRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        // A temporary folder that could not be created would make every file count meaningless.
        ASSERT_TRUE(folder.isValid());
        db->write(OpenOccurrenceRows());
    }

    OccurrenceEmailRules::Sending sending()
    {
        OccurrenceEmailRules::Sending s;
        s.facts.companyType = QStringLiteral("C");
        s.facts.companyCode = QStringLiteral("00001");
        s.facts.number = QStringLiteral("0000000001");
        s.facts.description = QStringLiteral("Ocorrencia");
        s.folder = folder.path();
        s.now = QDateTime(QDate(2026, 12, 10), QTime(9, 30, 15));
        s.workstation = QTime(9, 30, 16);
        s.from = QStringLiteral("eu@x.com");
        s.to = QStringLiteral("voce@x.com");
        s.subject = QStringLiteral("Assunto");
        s.status = QStringLiteral("CT");
        s.userId = QStringLiteral("DEMO");
        s.dbKind = kind();
        // Counts its calls and turns the MailSending date, time, status and user into a follow-up
        // insert for occurrence C/00001/0000000001. Send runs the returned statements with its
        // queue insert.
        s.recordSending = [this](const MailSending& m) {
            ++recordings;
            FollowUpSql::Entry e;
            e.key = {QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
            e.date = m.date;
            e.time = m.time;
            e.status = m.status;
            e.userId = m.userId;
            e.contact = QStringLiteral("ENVIO OCORRENCIA POR EMAIL");
            e.value = QStringLiteral("0");
            e.today = m.date;
            return QStringList{FollowUpSql::Insert(e, kind())};
        };
        return s;
    }

    // Counts only the files in the folder, the summaries written by Send.
    qsizetype summaryFiles() const { return QDir(folder.path()).entryList(QDir::Files).size(); }
    long long queued() { return count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML")); }
    long long followUps() { return count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")); }

    QTemporaryDir folder;
    int recordings = 0;
};

TEST_P(OccurrenceEmailRulesTest, TheMailItsSummaryAndItsFollowUpAreWrittenTogether)
{
    const OccurrenceEmailRules::Outcome outcome = OccurrenceEmailRules::Send(*db, sending());
    ASSERT_EQ(outcome.result, Result::Queued);
    EXPECT_EQ(summaryFiles(), 1);
    EXPECT_TRUE(QFileInfo::exists(outcome.path));
    EXPECT_EQ(queued(), 1);
    // ANEXO1 holds the summary's path enclosed in double quotes.
    EXPECT_EQ(stored(QStringLiteral("SELECT ANEXO1 FROM GRLAEVML")).trimmed(), QLatin1Char('"') + outcome.path + QLatin1Char('"'));
    EXPECT_EQ(followUps(), 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT STATUS FROM HISTOCOR")).trimmed(), QStringLiteral("CT"));

    // Without a recording the mail alone is queued.
    OccurrenceEmailRules::Sending plain = sending();
    // With no recordSending, Send writes no follow-up, so the follow-up count stays at 1.
    plain.recordSending = nullptr;
    plain.workstation = QTime(9, 30, 17);
    EXPECT_EQ(OccurrenceEmailRules::Send(*db, plain).result, Result::Queued);
    EXPECT_EQ(queued(), 2);
    EXPECT_EQ(followUps(), 1);
}

// A sending the database refuses or fails leaves neither a queued mail, nor a follow-up, nor a summary
// file behind; a summary that cannot be written stops the sending before any write.
TEST_P(OccurrenceEmailRulesTest, ASendingThatIsNotQueuedLeavesNothingBehind)
{
    ASSERT_EQ(OccurrenceEmailRules::Send(*db, sending()).result, Result::Queued);

    // The same minute again: the follow-up of that minute exists.
    EXPECT_EQ(OccurrenceEmailRules::Send(*db, sending()).result, Result::EntryTaken);
    // The second summary was not kept: still one file.
    EXPECT_EQ(summaryFiles(), 1);
    EXPECT_EQ(queued(), 1);
    EXPECT_EQ(followUps(), 1);

    // A failure of the queue's own insert, after the summary was written: thrown on, the file gone.
    OccurrenceEmailRules::Sending failing = sending();
    // The next minute frees the follow-up key, so the queue insert is the part that fails.
    failing.now = failing.now.addSecs(60);
    db->write(QStringLiteral("DROP TABLE GRLAEVML"));
    // The DbError reaches the caller, and the summary written for this sending is removed again.
    EXPECT_THROW(OccurrenceEmailRules::Send(*db, failing), DbError);
    EXPECT_EQ(summaryFiles(), 1);
    EXPECT_EQ(followUps(), 1);

    recordings = 0;
    OccurrenceEmailRules::Sending unwritable = sending();
    // A subfolder that does not exist makes the summary unwritable.
    unwritable.folder = folder.filePath(QStringLiteral("missing"));
    const OccurrenceEmailRules::Outcome outcome = OccurrenceEmailRules::Send(*db, unwritable);
    EXPECT_EQ(outcome.result, Result::FileNotWritten);
    EXPECT_FALSE(outcome.error.isEmpty());
    // recordSending was never called: the file failure stops Send before any database write.
    EXPECT_EQ(recordings, 0);
    EXPECT_EQ(followUps(), 1);
}

TEST_P(OccurrenceEmailRulesTest, TheOccurrenceAndTheStatusAreReadAsStoredNow)
{
    // The name comes from the status register in OpenOccurrenceRows; an unknown code gives an
    // empty result.
    EXPECT_EQ(OccurrenceEmailRules::FollowUpStatusName(*db, QStringLiteral("CT")), QStringLiteral("Contato"));
    EXPECT_FALSE(OccurrenceEmailRules::FollowUpStatusName(*db, QStringLiteral("ZZ")));

    SummaryFileRules::Occurrence facts = sending().facts;
    // ReadOccurrence fills the facts from the stored occurrence row and returns false when no row
    // has that key.
    ASSERT_TRUE(OccurrenceEmailRules::ReadOccurrence(*db, facts));
    EXPECT_EQ(facts.clientResponsible.trimmed(), QStringLiteral("Joao"));
    EXPECT_EQ(facts.statusCode, QStringLiteral("AB"));
    EXPECT_EQ(facts.registered, QStringLiteral("01/12/2026 08:00"));
    EXPECT_EQ(OccurrenceEmailRules::OccurrenceDescription(*db, QStringLiteral("C"), QStringLiteral("00001"),
                                                          QStringLiteral("0000000001"))
                  .value_or(QString())
                  .trimmed(),
              QStringLiteral("Ocorrencia"));
    facts.number = QStringLiteral("0000000002");
    EXPECT_FALSE(OccurrenceEmailRules::ReadOccurrence(*db, facts));
}

INSTANTIATE_ON_BOTH_ENGINES(OccurrenceEmailRulesTest);

}  // namespace

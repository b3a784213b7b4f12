#pragma once

#include <QDate>
#include <QString>

struct DemoContext;

// The suite's e-mail queue as the mailbox query reads it: occurrence e-mails of the responsible
// users, free e-mails of the demo user and e-mails addressed to the demo user, some delivered,
// some still waiting. Occurrence e-mails carry their summary file, written into the e-mail folder
// when it exists.
class MailQueueGenerator {
public:
    explicit MailQueueGenerator(DemoContext& context) : c_(context) {}
    void run();

private:
    void mail(int sender, const QString& to, const QString& blindCopy, const QString& subject, const QString& body,
              const QString& attachment, const QDate& day, bool delivered);
    QString summaryFile(const QString& name, const QStringList& lines);

    DemoContext& c_;
    int table_ = -1;
};

#pragma once

#include "SummaryFileRules.h"

#include <QString>
#include <QStringList>

#include <functional>

// What a screen of the occurrence's life hands to the occurrence or response e-mail it opens through
// the screen registry ("frmMovXaEmail", "frmMovXaEmaiR").

// The sending as the e-mail records it on the occurrence: when, under which status, with which
// subject and summary file.
struct MailSending {
    QString date;        // DDMMYYYY, the server's
    QString time;        // HHMM
    QString status;      // the status typed on the e-mail screen (the occurrence e-mail)
    QString subject;
    QString attachment;  // the summary file as the queue stores it
    QString userId;
};

// The occurrence as the calling screen shows it (the key, the company's name and the description
// always; the other facts when the register shows them), the responsible user and, for a response,
// the response as its screen shows it.
struct EmailRequest {
    SummaryFileRules::Occurrence occurrence;
    bool fromRegister = true;  // false: the facts are read from the occurrence row when the mail is sent
    QString responsible;       // the calling screen's responsible user (matrícula)
    QString callerForm;        // the response screen that called: "frmMovXaRes" or "frmMovXaMRes"
    SummaryFileRules::Response response;
    QString deliveryDigits;    // the response's delivery date, DDMMYYYY
    // The statements that record the sending as a follow-up or response of the occurrence, written in
    // the transaction that queues the mail. The caller owns those tables; empty records nothing.
    std::function<QStringList(const MailSending&)> recordSending;
};

// The e-mail screens take their request through this face.
class OccurrenceMailForm {
public:
    virtual ~OccurrenceMailForm() = default;
    virtual void setRequest(const EmailRequest& request) = 0;
};

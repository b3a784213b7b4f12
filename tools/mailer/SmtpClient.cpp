#include "SmtpClient.h"

#include <QFile>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

struct Upload {
    const QByteArray* data;
    qsizetype offset = 0;
};

size_t ReadChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t left = size_t(upload->data->size() - upload->offset);
    const size_t n = std::min(left, size * count);
    std::memcpy(buffer, upload->data->constData() + upload->offset, n);
    upload->offset += qsizetype(n);
    return n;
}

// The server's first refusal in a transfer (a 4xx or 5xx answer) with the command it answered, caught from
// libcurl's trace so that the reason names the refused address and the server's own words. Of the
// commands only MAIL, RCPT and DATA are kept: the login's lines never are.
struct Conversation {
    QByteArray command;
    QByteArray refusal;
    QByteArray refusedCommand;
};

int Trace(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* talk = static_cast<Conversation*>(user);
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    const QByteArray line = QByteArray(data, qsizetype(std::min<size_t>(size, 300))).trimmed();
    if (type == CURLINFO_HEADER_OUT) {
        const bool kept = line.startsWith("MAIL FROM:") || line.startsWith("RCPT TO:") || line == "DATA";
        talk->command = kept ? line : QByteArray();
    } else if (talk->refusal.isEmpty() && (line.startsWith('4') || line.startsWith('5'))) {
        talk->refusal = line;
        talk->refusedCommand = talk->command;
    }
    return 0;
}

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Answers about the login or the session itself, not about one mail.
bool SessionCode(long code)
{
    return code == 421 || code == 454 || code == 530 || code == 534 || code == 535 || code == 538;
}

}  // namespace

struct SmtpClient::Impl {
    explicit Impl(const MailerSettings& settings) : settings(settings) {}

    MailerSettings settings;
    CURL* curl = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    Conversation talk;
};

SmtpClient::SmtpClient(const MailerSettings& settings) : d(new Impl(settings))
{
    GlobalInit();
}

SmtpClient::~SmtpClient()
{
    if (d->curl)
        curl_easy_cleanup(d->curl);
    delete d;
}

SmtpClient::Result SmtpClient::send(const QString& fromAddress, const QStringList& recipients, const QByteArray& message)
{
    // One handle for the client's life: libcurl keeps the connection open and sends the next mail on it.
    if (!d->curl) {
        d->curl = curl_easy_init();
        if (!d->curl)
            return {Outcome::ServerDown, QStringLiteral("libcurl could not start")};
    }
    CURL* c = d->curl;
    const MailerSettings& s = d->settings;
    const QByteArray url = s.url().toUtf8();
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(s.caFile);
    const QByteArray from = '<' + fromAddress.toLatin1() + '>';

    curl_slist* rcpt = nullptr;
    for (const QString& r : recipients)
        rcpt = curl_slist_append(rcpt, ('<' + r.toLatin1() + '>').constData());

    Upload upload{&message};
    d->error[0] = 0;
    d->talk = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::min(s.timeoutSeconds, 30)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(s.timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_USE_SSL, s.tls == MailerSettings::Tls::StartTls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    if (!s.caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (!s.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadChunk);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d->error);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, Trace);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &d->talk);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

    const CURLcode rc = curl_easy_perform(c);
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(rcpt);
    if (rc == CURLE_OK)
        return {Outcome::Sent, QString::number(code)};

    const QString description = QString::fromUtf8(d->error[0] ? d->error : curl_easy_strerror(rc));
    QString detail = description;
    if (!d->talk.refusal.isEmpty())
        detail += QStringLiteral(" (server answered \"%1\"%2)")
                      .arg(QString::fromUtf8(d->talk.refusal),
                           d->talk.refusedCommand.isEmpty() ? QString() : QStringLiteral(" to ") + QString::fromUtf8(d->talk.refusedCommand));
    else if (code)
        detail += QStringLiteral(" (server answered %1)").arg(code);
    // A broken transfer leaves the connection in an unknown state: the next mail starts a new one.
    curl_easy_cleanup(c);
    d->curl = nullptr;
    // Only an answer to this mail's own commands (MAIL, RCPT, DATA, the end of the text) is about the
    // mail; anything else (no connection, the greeting, TLS, the login) is about the server.
    const bool aboutTheMail = (rc == CURLE_SEND_ERROR ||
                               (rc == CURLE_WEIRD_SERVER_REPLY && !description.startsWith(QLatin1String("Got unexpected")))) &&
                              !SessionCode(code);
    if (aboutTheMail && code >= 500 && code <= 599)
        return {Outcome::Refused, detail};
    if (aboutTheMail && code >= 400 && code <= 499)
        return {Outcome::MailDeferred, detail};
    return {Outcome::ServerDown, detail};
}

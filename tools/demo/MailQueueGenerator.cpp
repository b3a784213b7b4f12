/*
 * Fills the suite's e-mail queue table with three groups of messages. The first group is one
 * occurrence e-mail per sample left in world.mailSamples. The second is up to 12 messages from the
 * demo user to clients, and the third up to 15 messages from other active users to the demo user.
 * Every message goes through mail, which writes one fixed-width row and leaves the delivery column
 * NULL for messages still waiting. The first 40 occurrence e-mails also try to write a text
 * summary through summaryFile. That yields an attachment path only when the configured folder
 * exists and the file opens.
 */
#include "MailQueueGenerator.h"

#include "DemoContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Counted by attempts: the counter rises even when summaryFile writes nothing, so only the first
// 40 samples ever try.
constexpr int AttachedSummaries = 40;  // occurrence e-mails that carry a summary file

}  // namespace

void MailQueueGenerator::run()
{
    table_ = c_.writer.table(QStringLiteral("GRLAEVML"), QStringLiteral("DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, "
                                                                        "MENSAGEM, ANEXO1, ANEXO2, DOCUMENTO, NUMERO, DATAEFE"));
    DemoRandom& r = c_.random;
    const DemoWorld& world = c_.world;
    // Used both as an occasional blind copy and as the recipient of the third group.
    const QString demoAddress = world.users[world.demoUser].email;

    // Occurrence e-mails sent by the responsible users to the client's addresses.
    int attached = 0;
    // mailSamples is filled by OccurrenceGenerator::write, so that generator has to run first on
    // the same world for this loop to send anything.
    for (const DemoWorld::OccurrenceRef& o : world.mailSamples) {
        const DemoWorld::Company& client = world.companies[o.client];
        // A responsible user without an address cannot be the sender, so the demo user sends
        // instead.
        const int sender = world.users[o.responsible].email.isEmpty() ? world.demoUser : o.responsible;
        // Sent 0 to 3 days after the occurrence was registered, never after today.
        const QDate day = std::min(o.registered.addDays(r.between(0, 3)), world.today);
        const QString number = QString::number(o.number).rightJustified(10, QLatin1Char('0'));
        const QString code = QString::number(client.code).rightJustified(5, QLatin1Char('0'));
        const QString subject = QStringLiteral("C %1 - %2 - %3").arg(code, number, o.description);
        const QStringList lines = {QStringLiteral("Ocorrência: C %1 - %2").arg(code, number),
                                   QStringLiteral("Cliente: %1").arg(client.legalName),
                                   QStringLiteral("Descrição: %1").arg(o.description),
                                   QStringLiteral("Cadastrada em: %1").arg(o.registered.toString(QStringLiteral("dd/MM/yyyy"))),
                                   QStringLiteral("Responsável: %1").arg(world.users[sender].name)};
        QString attachment;
        if (attached < AttachedSummaries) {
            ++attached;
            // The file name is A, then the send day as ddMMyy, then 8 + attached % 10 and attached
            // as two digits each, then attached % 60 as two digits. For the third file the part
            // after the date is 1103 followed by 03.
            attachment = summaryFile(QStringLiteral("A%1%2.txt")
                                         .arg(day.toString(QStringLiteral("ddMMyy")) + QString::asprintf("%02d%02d", 8 + attached % 10, attached))
                                         .arg(attached % 60, 2, 10, QLatin1Char('0')),
                                     lines);
        }
        // At most the client's first two addresses, joined with semicolons; a client without
        // addresses gives an empty recipient.
        const QStringList to = client.emails.mid(0, 2);
        // Messages sent more than two days before today count as delivered; more recent ones are
        // delivered 40% of the time.
        mail(sender, to.join(QLatin1Char(';')), r.chance(0.3) ? demoAddress : QString(), subject,
             lines.join(QLatin1Char('\n')), attachment, day, day < world.today.addDays(-2) || r.chance(0.4));
    }

    // Free e-mails of the demo user, and e-mails addressed to the demo user.
    const QStringList subjects = {QStringLiteral("Escala de plantão do fim de semana"),
                                  QStringLiteral("Reunião de alinhamento do suporte"),
                                  QStringLiteral("Cliente solicitou retorno urgente"),
                                  QStringLiteral("Atualização da base de conhecimento"),
                                  QStringLiteral("Fechamento do mês: ocorrências pendentes"),
                                  QStringLiteral("Treinamento da nova versão")};
    // Clients without an address are skipped, so this group can hold fewer than 12 messages.
    // Iterations 0, 4 and 8 stay undelivered.
    for (int i = 0; i < 12 && !world.clients.empty(); ++i) {
        const DemoWorld::Company& client = world.companies[r.pick(world.clients)];
        if (client.emails.isEmpty())
            continue;
        const QDate day = world.today.addDays(-r.between(0, 60));
        mail(world.demoUser, client.emails.last(), QString(), QStringLiteral("Retorno sobre o atendimento - %1").arg(client.shortName),
             QStringLiteral("Prezados,\nSegue o retorno sobre o atendimento solicitado.\nAtenciosamente,\n%1")
                 .arg(world.users[world.demoUser].name),
             QString(), day, i % 4 != 0);
    }
    // Picks that land on the demo user or on a user without an address are skipped. Every third
    // message also goes to another random active user, and iterations 0, 5 and 10 stay
    // undelivered.
    for (int i = 0; i < 15; ++i) {
        int sender = r.pick(world.activeUsers);
        if (sender == world.demoUser || world.users[sender].email.isEmpty())
            continue;
        const QDate day = world.today.addDays(-r.between(0, 45));
        const QString to = i % 3 == 0 ? demoAddress + QLatin1Char(';') + world.users[r.pick(world.activeUsers)].email : demoAddress;
        mail(sender, to, QString(), subjects[i % subjects.size()],
             QStringLiteral("Olá,\nFavor verificar o assunto acima.\nObrigado,\n%1").arg(world.users[sender].name), QString(), day,
             i % 5 != 0);
    }
    c_.writer.commit();
}

void MailQueueGenerator::mail(int sender, const QString& to, const QString& blindCopy, const QString& subject, const QString& body,
                              const QString& attachment, const QDate& day, bool delivered)
{
    const DemoWorld::User& user = c_.world.users[sender];
    // Sent between 08:00 and 18:00 and delivered 1 to 30 minutes later; the 23:59 cap keeps the
    // delivery on the same day.
    const int minute = c_.random.between(8 * 60, 18 * 60);
    // A NULL in the last column (DATAEFE) is what marks a message as still waiting.
    const int deliveredMinute = std::min(minute + c_.random.between(1, 30), 23 * 60 + 59);
    // Every text column full width; paths in double quotes.
    c_.writer.row(table_, {DemoSql::padded(user.email, 50), DemoSql::padded(user.name, 40), DemoSql::padded(to, 250), DemoSql::blanks(40),
                           c_.sql.dateTime(day, minute), DemoSql::padded(blindCopy, 250), DemoSql::blanks(250),
                           DemoSql::padded(subject, 80), DemoSql::padded(body, 2000),
                           attachment.isEmpty() ? DemoSql::blanks(150) : DemoSql::padded(QLatin1Char('"') + attachment + QLatin1Char('"'), 150),
                           DemoSql::blanks(150), DemoSql::blanks(10), DemoSql::blanks(10),
                           delivered ? c_.sql.dateTime(day, deliveredMinute) : DemoSql::null()});
}

QString MailQueueGenerator::summaryFile(const QString& name, const QStringList& lines)
{
    const QString folder = c_.options.mailFolder;
    // An empty return means no attachment, so a missing or unset folder silently leaves ANEXO1
    // blank.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // Truncate overwrites an earlier file of the same name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // Lines end with CRLF, including the last, and the text is written as UTF-8.
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return QDir::toNativeSeparators(path);
}

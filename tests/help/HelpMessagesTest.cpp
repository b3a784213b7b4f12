#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's text as its string literals read: adjacent literals joined ("a " "b" is "a b").
QString ProgramText()
{
    QString text;
    QDirIterator files(QStringLiteral(MIRT_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        text += ReadAll(files.next()) + u'\n';
    return text.remove(QRegularExpression(QStringLiteral("\"\\s+\"")));
}

// Every message a help topic quotes (the first cell of a row of its messages table) is a text of the
// program, word for word: the help never promises a message the program does not show. The parts a
// topic writes as placeholders ("DD/MM/AAAA", "HH:MM", "…" for a value or a line break) are left out.
TEST(HelpMessagesTest, EveryQuotedMessageIsOneTheProgramShows)
{
    const QString program = ProgramText();
    ASSERT_FALSE(program.isEmpty());
    const QRegularExpression quotedRow(QStringLiteral("^\\| \"(.+)\" \\|"), QRegularExpression::MultilineOption);
    const QRegularExpression placeholder(QStringLiteral("DD/MM/AAAA|HH:MM|…"));
    int quoted = 0;
    const QDir topics(QStringLiteral(MIRT_SOURCE_DIR "/help"));
    for (const QString& topic : topics.entryList({QStringLiteral("*.md")}, QDir::Files)) {
        auto rows = quotedRow.globalMatch(ReadAll(topics.filePath(topic)));
        while (rows.hasNext()) {
            const QString message = rows.next().captured(1);
            ++quoted;
            for (const QString& piece : message.split(placeholder, Qt::SkipEmptyParts)) {
                if (!piece.trimmed().isEmpty()) {
                    EXPECT_TRUE(program.contains(piece.trimmed()))
                        << topic.toStdString() << ": \"" << message.toStdString() << "\"";
                }
            }
        }
    }
    EXPECT_GT(quoted, 200);  // the topics' tables were read
}

}  // namespace

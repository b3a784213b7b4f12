/*
 * Checks that ApplyProgramLook gives the application a window icon that can be drawn. It also
 * checks that Qt's standard button and file dialog texts come out in Portuguese. The file dialog
 * is forced non-native, so its labels and buttons exist as Qt widgets whose texts can be collected
 * and searched.
 */
#include "widgets/ProgramLook.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's own dialogs speak the program's language, and its windows carry its icon.
TEST(ProgramLookTest, QtsOwnTextsArePortugueseAndTheWindowsCarryTheIcon)
{
    // Must run before the widgets below are built, since their texts are read as they are created.
    ASSERT_TRUE(ApplyProgramLook(*qApp));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());  // drawn, not only named

    QDialogButtonBox question(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(question.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(question.button(QDialogButtonBox::No)->text(), QStringLiteral("&Não"));
    EXPECT_EQ(question.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));

    QFileDialog files;
    // Only the non-native dialog has QLabel and QPushButton children to inspect.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (QLabel* label : files.findChildren<QLabel*>())
        texts << label->text();
    for (QPushButton* button : files.findChildren<QPushButton*>())
        texts << button->text();
    // Each wanted text only has to appear among the collected texts; the message lists them all on
    // failure.
    for (const QString& wanted : {QStringLiteral("Procurar em:"), QStringLiteral("&Nome do arquivo:"),
                                  QStringLiteral("&Abrir"), QStringLiteral("Cancelar")})
        EXPECT_TRUE(texts.contains(wanted)) << wanted.toStdString() << " in " << texts.join(u'|').toStdString();
}

/*
 * Runs the modal password-change dialog opened from the login window: the current password,
 * pre-filled by the caller, is checked against the one stored for the name, then the new one
 * against the length, letter, digit and character rules, and only then is Confirma enabled. Enter
 * in either field runs its own check through eventFilter; Confirma runs both again in order with
 * checkingAll_ set, which stops the checks from moving the focus, and writes the new cipher with
 * the server's date as the renewal date. Going back to the current-password field disables the new
 * one, so the current one must pass again first. newPasswordText hands the new field's text back
 * to the caller after exec.
 */
#include "frmAltSen.h"

#include "LoginSql.h"
#include "core/Dates.h"
#include "core/Characters.h"
#include "core/PasswordCipher.h"
#include "core/ProgramKeys.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FocusHints.h"
#include "widgets/OneLineText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Upper case, apostrophes as blanks, padded to the 8 positions of a password.
QString preparedPassword(const QString& typed)
{
    return Characters::PadRight(StripQuotes(typed).toUpper(), 8);
}

// The "show the password" button's picture, drawn here: a character such as U+1F441 is missing from
// many fonts and shows as an empty box.
QIcon EyeIcon(int size)
{
    // The pixmap is twice the requested size; for a size of 16 it is 32 pixels wide, the outline
    // runs from x 1.92 to 30.08 with a pen of 2.24, and the pupil has a radius of 4.8.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = pixmap.width();
    QPainterPath outline;
    // Two quadratic curves meeting at the left and right middle points form the almond outline,
    // the first bending up toward the control point at 8% of the height, the second down toward
    // 92%.
    outline.moveTo(s * 0.06, s * 0.5);
    outline.quadTo(s * 0.5, s * 0.08, s * 0.94, s * 0.5);
    outline.quadTo(s * 0.5, s * 0.92, s * 0.06, s * 0.5);
    painter.setPen(QPen(QColor(40, 40, 40), s * 0.07));
    painter.drawPath(outline);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.15, s * 0.15);
    return QIcon(pixmap);
}

}  // namespace

frmAltSen::frmAltSen(Services& services, const QString& name, const QString& currentPassword, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services),
      name_(name),
      focusHints_(new FocusHints(this))
{
    NameControl(this, QStringLiteral("frmAltSen"));
    setWindowTitle(QStringLiteral("Alterar Senha"));
    setModal(true);

    // The current password arrives in its 8-position form from the login window; the new one stays
    // disabled until checkCurrentPassword passes.
    txtSenhaAnterior = new QLineEdit(currentPassword, this);
    NameControl(txtSenhaAnterior, QStringLiteral("txtSenhaAnterior"), QStringLiteral("Senha Atual"));
    txtSenhaAtual = new QLineEdit(this);
    NameControl(txtSenhaAtual, QStringLiteral("txtSenhaAtual"), QStringLiteral("Nova Senha"));
    for (QLineEdit* edit : {txtSenhaAnterior, txtSenhaAtual}) {
        OneLineText::Apply(edit, 8);
        edit->setEchoMode(QLineEdit::Password);
    }
    txtSenhaAtual->setEnabled(false);
    cmdVerSN = new QPushButton(this);
    cmdVerSN->setIcon(EyeIcon(cmdVerSN->fontMetrics().height()));
    NameControl(cmdVerSN, QStringLiteral("cmdVerSN"), QStringLiteral("Mostrar senha"));
    // Without focus, clicking the eye button leaves the focus in the field being typed.
    cmdVerSN->setFocusPolicy(Qt::NoFocus);
    cmdConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    NameControl(cmdConfirma, QStringLiteral("cmdConfirma"), cmdConfirma->text());
    cmdFim = new QPushButton(QStringLiteral("&Fim"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    lblComentario = CreateStatusLabel(this);
    focusHints_->setStatusLabel(lblComentario);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Senha Atual"), this), 0, 0);
    fields->addWidget(txtSenhaAnterior, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Nova Senha"), this), 1, 0);
    fields->addWidget(txtSenhaAtual, 1, 1);
    fields->addWidget(cmdVerSN, 1, 2);
    auto* rules = new QVBoxLayout;
    for (const char* rule : {"A senha deverá:", "- Ter o mínimo de oito posições", "- Possuir caráteres alfabéticos e numéricos"}) {
        auto* label = new QLabel(QString::fromUtf8(rule), this);
        label->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
        rules->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConfirma);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(rules);
    layout->addLayout(buttons);
    layout->addWidget(lblComentario);
    setFixedSize(sizeHint().expandedTo(QSize(360, 220)));

    focusHints_->registerField(txtSenhaAnterior, QStringLiteral("Informe a Senha atual do Usuário "));
    focusHints_->registerField(txtSenhaAtual, QStringLiteral("Informe a nova senha"));
    focusHints_->registerField(cmdConfirma, QStringLiteral("Alterar senha do usuário"));
    for (QWidget* w : {static_cast<QWidget*>(txtSenhaAnterior), static_cast<QWidget*>(txtSenhaAtual)})
        w->installEventFilter(this);

    connect(cmdVerSN, &QPushButton::clicked, this, &frmAltSen::cmdVerSN_Click);
    connect(cmdConfirma, &QPushButton::clicked, this, &frmAltSen::cmdConfirma_Click);
    // Fim closes the dialog with accept, the same result as a completed change.
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::accept);

    BusyCursor busy;
    // Confirma stays disabled until checkNewPassword passes.
    cmdConfirma->setEnabled(false);
}

QString frmAltSen::newPasswordText() const
{
    return txtSenhaAtual->text();
}

bool frmAltSen::checkCurrentPassword()
{
    // The field is rewritten in its 8-position form before the comparison, which is made against
    // the stored value after PasswordCipher with mode "2", padded to 8.
    txtSenhaAnterior->setText(preparedPassword(txtSenhaAnterior->text()));
    auto fail = [this](const char* message) {
        ShowMessage(services_, QString::fromUtf8(message), MessageIcon::Warning);
        txtSenhaAnterior->setFocus();
        return false;
    };
    try {
        const ResultSet rows = DatabaseOf(services_).read(LoginSql::CurrentPassword(name_));
        // No row for the name is refused like a wrong password, leaving the focus in the
        // current-password field.
        if (rows.isEmpty())
            return fail("Matrícula não cadastrada, verifique e corrija.");
        const QString stored = PasswordCipher(rows.value(0, 0), QStringLiteral("2"));
        if (Characters::PadRight(stored, 8) != txtSenhaAnterior->text())
            return fail("Senha atual não confere");
    } catch (const DbError& e) {
        // A database error closes the whole dialog with reject.
        ReportError(services_, e);
        reject();
        return false;
    }
    txtSenhaAtual->setEnabled(true);
    // During Confirma the focus is left where it is, so the second check can follow without moving
    // it.
    if (!checkingAll_)
        txtSenhaAtual->setFocus();
    return true;
}

// Every refusal of the new password returns the focus to it and disables Confirma until a later
// check passes.
void frmAltSen::refuseNewPassword()
{
    txtSenhaAtual->setFocus();
    cmdConfirma->setEnabled(false);
}

bool frmAltSen::checkNewPassword()
{
    const QString password = preparedPassword(txtSenhaAtual->text());
    txtSenhaAtual->setText(password);
    const QString kind = Session().DbKind;
    // Blanks are removed before the length test, so padding counts against it: "ABC1" becomes
    // "ABC1" plus four blanks, its compact form has 4 characters and is refused as too short.
    QString compact = password;
    compact.remove(QLatin1Char(' '));
    // The letter and digit tests see the upper-cased password, so a typed lower-case letter counts
    // as a letter; only A–Z and 0–9 count.
    const bool hasLetter = std::any_of(password.begin(), password.end(),
                                       [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
    const bool hasDigit = std::any_of(password.begin(), password.end(),
                                      [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // Only the first rule broken is reported; the first-letter rule applies only for the DbKind
    // compared here.
    QString rule;
    if (compact.size() < 8)
        rule = QStringLiteral("A senha deverá ser de 8 posições.");
    else if (!hasLetter)
        rule = QStringLiteral("A senha deverá pelo menos um caráter alfabético.");
    else if (!hasDigit)
        rule = QStringLiteral("A senha deverá pelo menos um caráter numérico.");
    else if (kind == QLatin1String("XXXXXX") && !(password.at(0) >= QLatin1Char('A') && password.at(0) <= QLatin1Char('Z')))
        rule = QStringLiteral("A primeira posição deverá ser alfabética e maiúscula.");
    if (!rule.isEmpty()) {
        ShowMessage(services_, rule);
        refuseNewPassword();
        return false;
    }
    // The character check runs after the rules above and shows two messages, the second listing
    // the installed password alphabet.
    const QString characters = CheckPasswordCharacters(password, kind);
    if (!characters.isEmpty()) {
        ShowMessage(services_, characters, MessageIcon::Warning);
        ShowMessage(services_, QStringLiteral("Senha inválida, favor informe a senha de oito(8) posições usando (%1)")
                        .arg(ProgramKeys::Installed().PasswordAlphabet),
                    MessageIcon::Warning);
        refuseNewPassword();
        return false;
    }
    // The comparison is with the current password in its 8-position form; an equal new password is
    // cleared from the field.
    if (password == txtSenhaAnterior->text()) {
        ShowMessage(services_, QStringLiteral("A nova senha deverá ser diferente a atual, verifique e corrija"));
        txtSenhaAtual->clear();
        refuseNewPassword();
        return false;
    }
    cmdConfirma->setEnabled(true);
    if (!checkingAll_)
        cmdConfirma->setFocus();
    return true;
}

void frmAltSen::cmdVerSN_Click()
{
    // Switches only the new password between hidden and shown; the current one stays hidden.
    txtSenhaAtual->setEchoMode(txtSenhaAtual->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                                 : QLineEdit::Password);
    if (txtSenhaAtual->isEnabled())
        txtSenhaAtual->setFocus();
}

void frmAltSen::cmdConfirma_Click()
{
    // checkingAll_ is set for both checks, and && skips the new-password check when the current
    // one fails.
    checkingAll_ = true;
    const bool passed = checkCurrentPassword() && checkNewPassword();
    checkingAll_ = false;
    if (!passed)
        return;
    BusyCursor busy;
    // The renewal date is the server's date in the DayKey form, the date checkUser adds three
    // months to.
    const QString renewal = ServerNow(services_).date().toString(DateFormat::DayKey);
    try {
        DatabaseOf(services_).write(
            LoginSql::ChangePassword(name_, PasswordCipher(txtSenhaAtual->text(), QStringLiteral("1")), renewal));
    } catch (const DbError& e) {
        // A locked row gives the lock warning, any other error the error report; the dialog closes
        // with accept in every case, written or not.
        if (RefusalOf(e) == Refusal::Locked)
            ShowLockWarning(services_);
        else
            ReportError(services_, e);
    }
    accept();
}

bool frmAltSen::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the current-password field disables the new one until the current one passes again.
    if (watched == txtSenhaAnterior && event->type() == QEvent::FocusIn)
        txtSenhaAtual->setEnabled(false);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter runs the field's check and is consumed; other keys and events go on to the
        // dialog's filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtSenhaAnterior)
                checkCurrentPassword();
            else if (watched == txtSenhaAtual)
                checkNewPassword();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

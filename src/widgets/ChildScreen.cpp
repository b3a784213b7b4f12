/*
 * The shared behaviour of child screens. Construction names the widget and marks it to be deleted
 * on close. Each show installs the screen as event filter on the children it has, so eventFilter
 * sees their keys first and hands Enter, F1, F2, F3 and Esc to the virtual handlers. activated
 * records the screen in the session, rescales it once and fits it to the main window's area.
 * Database steps and fatal errors go through the shared policy, ending with
 * mainWindowCloseRequested. The button-group helpers find buttons by object name, so only buttons
 * with exactly those names are affected.
 */
#include "ChildScreen.h"

#include "AreaPlacement.h"
#include "ButtonFocus.h"
#include "ControlNames.h"
#include "RecordButtons.h"
#include "RescaleScreen.h"
#include "core/Dates.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "platform/HelpFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPushButton>
#include <QStyle>

ChildScreen::ChildScreen(const QString& formName, const QString& designCaption, int helpContext, Services& services,
                         QWidget* parent)
    : QWidget(parent),
      GivenServices(services),
      formName_(formName),
      designCaption_(designCaption),
      helpContext_(helpContext),
      focusHints_(new FocusHints(this))
{
    NameControl(this, formName);
    // Closing deletes the screen, so no pointer to it may be used after its close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(designCaption);
}

QLabel* ChildScreen::createStatusLabel()
{
    // The same label goes to the focus hints, so each registered field's hint shows in it.
    lblComentario_ = CreateStatusLabel(this);
    focusHints_->setStatusLabel(lblComentario_);
    return lblComentario_;
}

void ChildScreen::ShowSibling(ChildScreen* screen)
{
    // When a main window listens, placing and showing the screen is its job. Otherwise the screen
    // shows the other itself, at its own place if it has one, and runs activated as the main
    // window would.
    if (isSignalConnected(QMetaMethod::fromSignal(&ChildScreen::siblingOpened))) {
        emit siblingOpened(screen);
    } else {
        if (const std::optional<QPoint> place = screen->ownPlace())
            screen->move(*place);
        screen->show();
        screen->activated();
    }
}

bool ChildScreen::ShowDependentSibling(ChildScreen* screen, const std::function<void()>& onClosed)
{
    // A screen whose load fails is deleted, and this one stays enabled.
    if (!screen->load()) {
        screen->deleteLater();
        return false;
    }
    // Disabled only after a successful load. The other's closed signal, emitted from its
    // closeEvent, enables this screen again. The connection goes away when the other screen is
    // deleted.
    setEnabled(false);
    connect(screen, &ChildScreen::closed, this, [this, onClosed] {
        setEnabled(true);
        if (onClosed)
            onClosed();
    });
    ShowSibling(screen);
    return true;
}

void ChildScreen::ApplyStandardCaption()
{
    const SessionValues& s = Session();
    // For example, caption X, user "u1 " and company "Co" give "X - u1 (Co) - " followed by the
    // server time. The time is fixed when this runs and is not refreshed.
    const QString now = serverNow().toString(DateFormat::ShownSeconds);
    setWindowTitle(QStringLiteral("%1 - %2 (%3) - %4").arg(designCaption_, s.UserId.trimmed(), s.CompanyShortName, now));
    fitCaption();
}

DbStep ChildScreen::RunDbStep(const std::function<void()>& step, DbStepRules rules)
{
    // Only the way the program ends belongs to the screen: asking the main window to close.
    return RunDatabaseStep(services_, step, [this] { emit mainWindowCloseRequested(); }, rules);
}

void ChildScreen::EndProgram(const DbError& error)
{
    EndOnDatabaseError(services_, error, [this] { emit mainWindowCloseRequested(); });
}

// A narrow screen is widened until its caption shows whole in the child window's title bar.
void ChildScreen::fitCaption()
{
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // Room for three title-bar buttons, taken as three title-bar heights. For example, a 300 px
    // title with a 20 px height needs 360 px.
    const int buttons = 3 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int needed = title.horizontalAdvance(windowTitle()) + buttons;
    if (width() >= needed)
        return;
    // A fixed-width screen is fixed again at the new width; otherwise only its minimum grows, so
    // it can still widen.
    if (minimumWidth() == maximumWidth())
        setFixedWidth(needed);
    else
        setMinimumWidth(needed);
}

void ChildScreen::activated()
{
    // The session names the active screen at every activation. rescaled_ keeps RescaleScreen's
    // answer, so a rescale that reports false is tried again at the next activation.
    Session().ActiveScreenName = formName_;
    Session().ActiveScreenCaption = windowTitle();
    if (!rescaled_ && services_.desktop)
        rescaled_ = RescaleScreen(this, services_.desktop->screenSize(), Session().AdjustedResolution);
    fitToMainWindow();
}

// What is still out of sight (a screen whose layout needs more than the area) the area scrolls to.
void ChildScreen::fitToMainWindow()
{
    // Only a screen inside a sub-window of an MDI area is fitted; a screen shown on its own keeps
    // its size.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame || !frame->mdiArea())
        return;
    // The frame takes the screen's bounds (a rescale has just changed them) before it is measured.
    if (frame->layout())
        frame->layout()->activate();
    // What the frame adds around the screen. For example, a 640x480 frame around a 630x450 screen
    // gives 10x30.
    const QSize chrome = frame->size() - size();
    // For example, with an area of 800x500 and chrome of 10x30, a 900x400 screen is bounded to
    // 790x400. A minimum size hint of 820x300 then raises that to 820x400.
    const QSize fitted = size().boundedTo(frame->mdiArea()->contentsRect().size() - chrome).expandedTo(minimumSizeHint());
    if (fitted != size()) {
        // A layout that fixes the screen at its preferred size would undo the fit at its next pass.
        if (layout() && layout()->sizeConstraint() == QLayout::SetFixedSize)
            layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (minimumSize() == maximumSize())
            setFixedSize(fitted);
        else
            resize(fitted);
        // The frame's layout takes the new screen size before the frame is resized to it plus the
        // chrome.
        if (frame->layout())
            frame->layout()->activate();
        frame->resize(fitted + chrome);
    }
    // Runs even when nothing was resized, so a window moved past an edge also comes back.
    KeepInsideArea(frame);
}

void ChildScreen::takeKeyboard()
{
    // A candidate is a visible, enabled descendant that takes Tab focus.
    const auto canTake = [this](QWidget* w) {
        return w && w != this && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus);
    };
    // Nothing to do when a control of this screen already has the keyboard.
    if (isAncestorOf(QApplication::focusWidget()))
        return;
    // The child that last had the focus within this screen is tried first, so the user comes back
    // where they left off.
    if (canTake(focusWidget())) {
        focusWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Otherwise the focus chain is walked until it comes back round to the screen. If no control
    // qualifies, the focus stays where it was.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (canTake(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

QAbstractButton* ChildScreen::accessKeyButton(const QKeyEvent* key) const
{
    // Only Alt alone with a key code from Key_0 to Key_Z counts; Alt+Shift or a function key gives
    // null.
    if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    // When two buttons share an access key, the first found wins. Hidden or disabled buttons are
    // skipped, so their key is not taken from the main menu.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    return nullptr;
}

void ChildScreen::registerRecordButtonHints(const RecordButtons& buttons, const EditHints& edits)
{
    RegisterField(buttons.cmdAnterior, QStringLiteral("Exibir o registro anterior"));
    RegisterField(buttons.cmdProximo, QStringLiteral("Exibir o próximo registro"));
    // Only the edit buttons' hints differ from screen to screen; the others use the same words
    // everywhere.
    RegisterField(buttons.cmdIncluir, edits.add);
    RegisterField(buttons.cmdExcluir, edits.remove);
    RegisterField(buttons.cmdAlterar, edits.change);
    RegisterField(buttons.cmdLimpar, QStringLiteral("Cancelar a operação em andamento"));
    RegisterField(buttons.cmdFim, QStringLiteral("Terminar a execução do programa"));
}

void ChildScreen::DisableEditButtons()
{
    // A screen that lacks one of these names is skipped without notice.
    for (const char* name : {"cmdIncluir", "cmdAlterar", "cmdExcluir"})
        if (auto* button = findChild<QPushButton*>(QString::fromUtf8(name)))
            button->setEnabled(false);
}

void ChildScreen::SetNavigationButtons(bool enabled, bool arrows)
{
    QStringList names{QStringLiteral("cmdLimpar"), QStringLiteral("cmdFim")};
    // With arrows false, the previous and next buttons keep whatever state they have.
    if (arrows)
        names << QStringLiteral("cmdAnterior") << QStringLiteral("cmdPróximo");
    for (const QString& name : names)
        if (auto* button = findChild<QPushButton*>(name))
            button->setEnabled(enabled);
}

void ChildScreen::SetQueryButtons(bool enabled)
{
    for (const char* name : {"cmdConsultar", "cmdImprimir", "cmdGeraArq"})
        if (auto* button = findChild<QPushButton*>(QString::fromUtf8(name)))
            button->setEnabled(enabled);
}

bool ChildScreen::enterPressed(QWidget*)
{
    return false;
}

bool ChildScreen::f2Pressed(QWidget*)
{
    return false;
}

bool ChildScreen::f3Pressed(QWidget*)
{
    return false;
}

bool ChildScreen::escapePressed()
{
    return false;
}

void ChildScreen::f1Pressed()
{
    // No help for a context of 0 or less, or without a desktop service. A help file that is not
    // found gives no message; only a found file that fails to open is reported.
    if (helpContext_ <= 0 || !services_.desktop)
        return;
    const QString file = HelpFiles::Find(services_.desktop->programFolder(), HelpFiles::TopicOfHelpContext(helpContext_));
    if (!file.isEmpty() && !services_.desktop->openWithDefaultProgram(file))
        ReportError(services_, ErrorInfo{53, QStringLiteral("Não foi possível abrir %1").arg(file), QStringLiteral("Ajuda")},
                    QStringLiteral("Erro na Instalação do Aplicativo"));
}

void ChildScreen::showEvent(QShowEvent* event)
{
    // Runs at each show, so children created before a later show are also previewed.
    installKeyPreview();
    QWidget::showEvent(event);
}

void ChildScreen::installKeyPreview()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);  // installing twice keeps one filter
}

void ChildScreen::closeEvent(QCloseEvent* event)
{
    // closed is emitted before the event is passed on. The base accepts the event, so the screen
    // closes and is then deleted.
    emit closed(formName_);
    QWidget::closeEvent(event);
}

bool ChildScreen::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The screen's access keys come before the main menu's while the screen has the keyboard
        // (Alt+C is "&Consultar" here, not "10.3- &Consultas"): the key then arrives as a key press.
        if (accessKeyButton(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        if (QAbstractButton* button = accessKeyButton(static_cast<QKeyEvent*>(event))) {
            // A button that takes no focus is clicked without moving the focus. animateClick shows
            // the press and clicks shortly after.
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
        // A key a field leaves alone travels on to its containers: handle it once, at the field.
        if (!widget || widget->focusPolicy() == Qt::NoFocus)
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = widget;
        switch (key->key()) {
        // When the screen leaves Enter alone and the field is not an enabled button, the key
        // reaches the field as usual.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter moves on along the screen's own path and, on a button, presses it.
            return enterPressed(focus) || PressIfEnabledButton(focus);
        case Qt::Key_F1:
            f1Pressed();
            return true;
        case Qt::Key_F2:
            // Lookups or a copy of the grid's selection; the key itself never reaches a field.
            f2Pressed(focus);
            return true;
        case Qt::Key_F3:
            // F3 and Esc reach the field unless the screen handles them; here in the base, both
            // answer false.
            return f3Pressed(focus);
        case Qt::Key_Escape:
            return escapePressed();
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    // Unhandled events go on to the watched control.
    return QWidget::eventFilter(watched, event);
}

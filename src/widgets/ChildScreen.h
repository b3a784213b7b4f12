#pragma once

#include "FocusHints.h"
#include "core/DatabaseStep.h"
#include "GivenServices.h"
#include "ScreenControlsFwd.h"
#include "core/Services.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class Database;
class DbError;
struct ErrorInfo;
class QAbstractButton;
class QKeyEvent;
struct EditHints;
struct RecordButtons;

// The base of every child window of the main window: the standard caption, the active-screen values,
// the one-time rescale, the focus colour and status-line hint, key preview (Enter, F1, F2, F3, Esc
// dispatched to the screen), the button groups and the status label along the bottom.
class ChildScreen : public QWidget, public GivenServices {
    Q_OBJECT
public:
    // Where the screen places itself in the main window's area, when its description says so; else
    // the main window cascades it or puts it at the top-left.
    std::optional<QPoint> ownPlace() const { return ownPlace_; }
    ChildScreen(const QString& formName, const QString& designCaption, int helpContext, Services& services,
                QWidget* parent = nullptr);

    const QString& formName() const { return formName_; }
    const QString& designCaption() const { return designCaption_; }

    // Reads what the screen shows at load. False when the screen must not be shown after all.
    virtual bool load() { return true; }

    // Run by the main window whenever the screen becomes the active child window.
    void activated();

    // Gives the keyboard to the screen when none of its controls has it: the control it last had, or
    // else the first that takes the focus. Without it, the screen's access keys went to the main menu.
    void takeKeyboard();

    // A screen larger than the main window's free area (a small or scaled desktop, or a cascade that
    // gave it the size it would like) shrinks to it, never below what its layout needs, and moves back
    // inside the area where it ran past an edge.
    void fitToMainWindow();

    QLabel* statusLabel() const { return lblComentario_; }

    // The button groups, addressed by the buttons' names.
    void DisableEditButtons();                            // cmdIncluir, cmdAlterar, cmdExcluir
    void SetNavigationButtons(bool enabled, bool arrows);  // cmdLimpar, cmdFim (+ cmdAnterior, cmdPróximo)
    void SetQueryButtons(bool enabled);                   // cmdConsultar, cmdImprimir, cmdGeraArq

signals:
    void closed(const QString& formName);
    // The screen met an error after which the program cannot go on: the main window closes.
    void mainWindowCloseRequested();
    // Another screen, loaded by this one, to be shown beside it as a child window.
    void siblingOpened(ChildScreen* screen);

protected:
    // "{design caption} - {user} ({company short name}) - {server date and time}".
    void ApplyStandardCaption();

    // The module's error policy for a database step of this screen (see DatabaseStep.h): Ended after
    // the standard error message, the main window closing.
    DbStep RunDbStep(const std::function<void()>& step, DbStepRules rules = {});
    void EndProgram(const DbError& error);
    void fitCaption();

    // A control that colours itself and shows its hint in the status label while it has the focus.
    void RegisterField(QWidget* control, const QString& hint) { focusHints_->registerField(control, hint); }
    // The hints of the record buttons (RecordButtons.h): the screen's words for its edits.
    void registerRecordButtonHints(const RecordButtons& buttons, const EditHints& edits);
    void MarkFocus(QWidget* control, const QString& hint) { focusHints_->MarkFocus(control, hint); }
    void UnmarkFocus(QWidget* control) { focusHints_->UnmarkFocus(control); }
    void setClearHintOnFocusOut(bool clear) { focusHints_->setClearOnFocusOut(clear); }

    void setOwnPlace(QPoint place) { ownPlace_ = place; }
    // Shows a screen this one loaded beside it (on its own when there is no main window).
    void ShowSibling(ChildScreen* screen);
    // Loads a screen this one created and shows it beside it, this one disabled until the other closes
    // and then running `onClosed`. A screen whose load says it must not be shown is dropped: false.
    bool ShowDependentSibling(ChildScreen* screen, const std::function<void()>& onClosed = {});

    // Lays the status label along the bottom of the screen's own layout.
    QLabel* createStatusLabel();

    // Key preview. Return true when the key was handled (it then goes no further). F2 is discarded
    // whatever f2Pressed answers: a field that offers a list opens it with Lookup::Show.
    virtual bool enterPressed(QWidget* field);
    virtual bool f2Pressed(QWidget* field);
    virtual bool f3Pressed(QWidget* field);
    virtual bool escapePressed();
    virtual void f1Pressed();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The enabled, visible button of this screen whose access key the key is (Alt+letter), if any.
    QAbstractButton* accessKeyButton(const QKeyEvent* key) const;
    void installKeyPreview();

    QString formName_;
    QString designCaption_;
    int helpContext_;
    QLabel* lblComentario_ = nullptr;
    FocusHints* focusHints_;
    bool rescaled_ = false;
    std::optional<QPoint> ownPlace_;
};

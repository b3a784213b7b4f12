#include "FocusHints.h"

#include "ControlNames.h"
#include "core/Values.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The text of an enabled control; a disabled one keeps the style's grey, also after it had the focus.
void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, colour);
    control->setPalette(palette);
}

}  // namespace

QLabel* CreateStatusLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    NameControl(label, QStringLiteral("lblComentário"));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumHeight(22);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // one line, whatever room is left
    return label;
}

void FocusHints::registerField(QWidget* control, const QString& hint)
{
    if (hints_.isEmpty())
        firstField_ = control;
    hints_.insert(control, hint);
    control->installEventFilter(this);
}

void FocusHints::MarkFocus(QWidget* control, const QString& hint)
{
    setTextColour(control, QColor(0, 0, 192));
    if (status_)
        status_->setText(hint);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Fields after the first lose their trailing blanks when entered, so that typing appends.
        if (control != firstField_ && edit->inputMask().isEmpty()) {
            const QString text = edit->text();
            const QStringView trimmed = TrimmedRight(text);
            if (trimmed.size() != text.size())
                edit->setText(trimmed.toString());
        }
        // After the mouse press that may have given the focus has placed the cursor.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
}

void FocusHints::UnmarkFocus(QWidget* control)
{
    setTextColour(control, Qt::black);
    if (clearOnFocusOut_ && status_)
        status_->clear();
}

bool FocusHints::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && hints_.contains(widget)) {
        if (event->type() == QEvent::FocusIn)
            MarkFocus(widget, hints_.value(widget));
        else if (event->type() == QEvent::FocusOut)
            UnmarkFocus(widget);
    }
    return QObject::eventFilter(watched, event);
}

void FocusHints::setStatusLabel(QLabel* label)
{
    status_ = label;
}

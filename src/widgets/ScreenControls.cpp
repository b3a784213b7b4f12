/*
 * Builds the labels, fields and layouts the screens share, and sizes text boxes and fields from
 * their own font. FitColumns and FitText attach a FontFollower to the control. The follower marks
 * the control with SizedByOwnFont, sizes it at once, and sizes it again on each font change. The
 * mark tells the rescale to leave that control's size alone. The other helpers each create and
 * name a control, or set up a layout, in a single call.
 */
#include "ScreenControls.h"

#include "ControlNames.h"
#include "FlexGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

namespace {

void SizeToColumns(QTextEdit* box, int columns, int lines)
{
    const QFontMetrics fixed(box->font());
    // One "M" more than the column count leaves room so that a full line of wide characters does
    // not wrap; 40 columns measure as 41 "M"s.
    const int text = fixed.horizontalAdvance(QString(columns + 1, QLatin1Char('M')));
    const int frame = 2 * box->frameWidth() + 2 * int(box->document()->documentMargin());
    // The width adds the vertical scroll bar's size hint so the bar never covers text; the height
    // is lines times the line spacing, plus the frame and document margin on both sides.
    box->setFixedSize(text + frame + box->verticalScrollBar()->sizeHint().width(), lines * fixed.lineSpacing() + frame);
}

void SizeToText(QLineEdit* field, const QString& widest)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QMargins margins = field->textMargins() + field->contentsMargins();
    // 2 pixels each side are the line edit's own margin, 1 is the caret after the last character.
    const QSize text(field->fontMetrics().horizontalAdvance(widest) + 5 + margins.left() + margins.right(),
                     field->fontMetrics().height());
    // The style adds its frame and padding to the text size, which gives the exact fixed width for
    // the current font.
    field->setFixedWidth(field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width());
}

// Sizes a control again as soon as its font changes. The rescale to the desktop sets every font first
// and then measures what the layout needs, and leaves the size of a control marked so alone.
class FontFollower : public QObject {
public:
    // The follower is parented to the control, so it is deleted along with it and needs no
    // separate delete.
    FontFollower(QWidget* control, std::function<void()> fit) : QObject(control), fit_(std::move(fit))
    {
        control->setProperty(SizedByOwnFont, true);
        control->installEventFilter(this);
        fit_();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a font change on the control itself refits it; the event is never consumed and
        // still reaches the control.
        if (watched == parent() && event->type() == QEvent::FontChange)
            fit_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fit_;
};

}  // namespace

QLabel* CaptionLabel(QWidget* parent, const QString& text, const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    if (!objectName.isEmpty())
        NameControl(label, objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* DisplayLabel(QWidget* parent, const QString& objectName, int minimumWidth)
{
    auto* label = new QLabel(parent);
    NameControl(label, objectName);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(minimumWidth);
    return label;
}

void ShowOnly(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
}

QLabel* DateLabel(QWidget* parent, const QString& objectName)
{
    QLabel* label = DisplayLabel(parent, objectName);
    // Measured in the label's own font, with a space on each side and the frame on both sides;
    // this replaces DisplayLabel's default minimum width.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral(" 99/99/9999 ")) +
                           2 * label->frameWidth());
    return label;
}

MaskedEdit* MaskedField(QWidget* parent, MaskedEdit::Kind kind, const QString& objectName, const QString& label)
{
    auto* field = new MaskedEdit(kind, parent);
    NameControl(field, objectName, label);
    FitText(field, kind == MaskedEdit::Kind::Date ? QStringLiteral("99/99/9999") : QStringLiteral("99:99"));
    return field;
}

void MarkCaption(QLabel* caption, bool marked)
{
    // An empty style sheet brings back the inherited colour.
    caption->setStyleSheet(marked ? QStringLiteral("color: red;") : QString());
}

RecordForm MakeRecordForm(QWidget* screen)
{
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    auto* box = new QGroupBox(screen);
    auto* fields = new QGridLayout(box);
    fields->setContentsMargins(6, 4, 6, 4);
    fields->setVerticalSpacing(3);
    column->addWidget(box);
    return {column, box, fields};
}

void LayOutGridWindow(QWidget* window, FlexGrid* grid, QPushButton* button, QLabel* status)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);
}

void FitColumns(QTextEdit* box, int columns, int lines)
{
    new FontFollower(box, [box, columns, lines] { SizeToColumns(box, columns, lines); });
}

void FitText(QLineEdit* field, const QString& widest)
{
    new FontFollower(field, [field, widest] { SizeToText(field, widest); });
}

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
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void SizeToColumns(QTextEdit* box, int columns, int lines)
{
    const QFontMetrics fixed(box->font());
    const int text = fixed.horizontalAdvance(QString(columns + 1, QLatin1Char('M')));
    const int frame = 2 * box->frameWidth() + 2 * int(box->document()->documentMargin());
    box->setFixedSize(text + frame + box->verticalScrollBar()->sizeHint().width(), lines * fixed.lineSpacing() + frame);
}

// Sizes the box again once a change of its font has settled (a rescale sets its width after its font).
class ColumnsKeeper : public QObject {
public:
    ColumnsKeeper(QTextEdit* box, int columns, int lines) : QObject(box), box_(box), columns_(columns), lines_(lines)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FontChange)
            QTimer::singleShot(0, box_, [this] { SizeToColumns(box_, columns_, lines_); });
        return QObject::eventFilter(watched, event);
    }

private:
    QTextEdit* box_;
    int columns_;
    int lines_;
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
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral(" 99/99/9999 ")) +
                           2 * label->frameWidth());
    return label;
}

MaskedEdit* MaskedField(QWidget* parent, MaskedEdit::Kind kind, const QString& objectName, const QString& label)
{
    auto* field = new MaskedEdit(kind, parent);
    NameControl(field, objectName, label);
    field->setMaximumWidth(kind == MaskedEdit::Kind::Date ? 90 : 55);
    return field;
}

void MarkCaption(QLabel* caption, bool marked)
{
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
    SizeToColumns(box, columns, lines);
    new ColumnsKeeper(box, columns, lines);
}

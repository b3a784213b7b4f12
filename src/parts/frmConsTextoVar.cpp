/*
 * Shows one stored text in a read-only, always-scrolling, monospaced box inside a fixed-size modal
 * window. Both public constructors delegate to the protected one, which takes the window's control
 * name and whether control characters are blanked. frmConsTextoVarEm is that blanking variant
 * under its own name. load runs the statement and can be repeated, because it clears the box
 * first.
 */
#include "frmConsTextoVar.h"

#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/ControlNames.h"
#include "widgets/FocusHints.h"
#include "widgets/RescaleScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmConsTextoVar::frmConsTextoVar(Services& services, const QString& title, const QString& sql, QWidget* parent)
    : frmConsTextoVar(services, QStringLiteral("frmConsTextoVar"), title, sql, false, parent)
{
}

frmConsTextoVar::frmConsTextoVar(Services& services, const QString& formName, const QString& title,
                                 const QString& sql, bool blankControlChars, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services),
      sql_(sql),
      blankControlChars_(blankControlChars),
      focusHints_(new FocusHints(this))
{
    NameControl(this, formName);
    setWindowTitle(title);
    setModal(true);
    txtObservacoes = new QPlainTextEdit(this);
    NameControl(txtObservacoes, QStringLiteral("txtObservações"), title);
    txtObservacoes->setReadOnly(true);
    txtObservacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The monospace style hint lets Qt choose another fixed-pitch font when Courier New is absent,
    // so the text keeps its column alignment.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(8.25);
    txtObservacoes->setFont(font);
    cmdFim = new QPushButton(QStringLiteral("&Voltar"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());
    cmdFim->setDefault(true);
    QLabel* status = CreateStatusLabel(this);
    focusHints_->setStatusLabel(status);
    focusHints_->registerField(txtObservacoes, QStringLiteral(" "));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtObservacoes, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);
    setFixedSize(560, 360);
    connect(cmdFim, &QPushButton::clicked, this, &QDialog::accept);  // Esc closes it as well (reject)
}

void frmConsTextoVar::load()
{
    BusyCursor busy;
    // Rescaling runs on every load, against the session's adjusted resolution. Without a desktop,
    // the window keeps its built size and place.
    if (services_.desktop)
        RescaleScreen(this, services_.desktop->screenSize(), Session().AdjustedResolution);
    if (services_.desktop) {
        const int top = (services_.desktop->screenSize().height() - height()) / 2;
        move(top, top);
    }
    // The box is cleared before the read, so an empty result or a failed read leaves it blank
    // instead of showing the previous text.
    txtObservacoes->clear();
    try {
        const ResultSet rows = DatabaseOf(services_).read(sql_);
        // Only the cell at row 0, column 0 is used; further rows and columns are ignored. A result
        // with no rows or no columns leaves the box empty.
        if (!rows.isEmpty() && rows.columnCount() > 0) {
            const QString text = rows.value(0, 0);
            txtObservacoes->setPlainText(blankControlChars_ ? BlankControlChars(text) : text);
        }
    } catch (const DbError& e) {
        ReportError(services_, e);
    }
}

QString frmConsTextoVar::shownText() const
{
    return txtObservacoes->toPlainText();
}

frmConsTextoVarEm::frmConsTextoVarEm(Services& services, const QString& title, const QString& sql, QWidget* parent)
    : frmConsTextoVar(services, QStringLiteral("frmConsTextoVarEm"), title, sql, true, parent)
{
}

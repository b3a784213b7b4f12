/*
 * Lets the user view and change two per-user screen settings, window cascading and screen
 * rescaling, which are stored as "S"/"N" flags in the database. load reads each setting, and when
 * the user has no row yet it checks the box and inserts a default row. cmdAlterar_Click writes
 * both settings back and copies them into the session. Every database step goes through RunDbStep,
 * and writeOrClose turns a lock into closing the screen.
 */
#include "frmTabAmb.h"

#include "TabAmbSql.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/ControlNames.h"

#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmTabAmb::frmTabAmb(Services& services, QWidget* parent)
    : ChildScreen(QStringLiteral("frmTabAmb"), QStringLiteral("Parâmetros para Telas"), 0, services, parent)
{
    chkAmbTelas = new QCheckBox(QStringLiteral("Organiza telas automaticamente"), this);
    NameControl(chkAmbTelas, QStringLiteral("chkAmbTelas"), chkAmbTelas->text());
    chkResAju = new QCheckBox(QStringLiteral("Ajusta Resolução das telas"), this);
    NameControl(chkResAju, QStringLiteral("chkResAju"), chkResAju->text());
    cmdAlterar = new QPushButton(QStringLiteral("&Alterar"), this);
    NameControl(cmdAlterar, QStringLiteral("cmdAlterar"), cmdAlterar->text());
    cmdFim = new QPushButton(QStringLiteral("&Fim"), this);
    NameControl(cmdFim, QStringLiteral("cmdFim"), cmdFim->text());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAlterar);
    buttons->addWidget(cmdFim);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkAmbTelas);
    layout->addWidget(chkResAju);
    layout->addLayout(buttons);
    layout->addWidget(createStatusLabel());
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    connect(cmdAlterar, &QPushButton::clicked, this, &frmTabAmb::cmdAlterar_Click);
    connect(cmdFim, &QPushButton::clicked, this, &QWidget::close);
}

bool frmTabAmb::load()
{
    ApplyStandardCaption();
    // Alterar stays disabled until both settings have been read or created, so a half-loaded
    // screen cannot write.
    cmdAlterar->setEnabled(false);
    const QString user = Session().UserId;
    if (!readOrInsert(TabAmbSql::ReadArrangement(user), TabAmbSql::InsertArrangement(user), QStringLiteral("AmbTelas"),
                      chkAmbTelas))
        return false;
    if (!readOrInsert(TabAmbSql::ReadRescale(user), TabAmbSql::InsertRescale(user), QStringLiteral("ResAjustada"),
                      chkResAju))
        return false;
    cmdAlterar->setEnabled(true);
    return true;
}

// A row found sets the box from its column, checked only when the trimmed value is exactly "S".
// With no row the setting is new, so the box is checked and the insert runs, which makes the
// default on.
bool frmTabAmb::readOrInsert(const QString& readSql, const QString& insertSql, const QString& column, QCheckBox* box)
{
    ResultSet rows;
    if (RunDbStep([&] { rows = database().read(readSql); }) != DbStep::Done)
        return false;
    if (!rows.isEmpty()) {
        box->setChecked(rows.value(0, column).trimmed() == QLatin1String("S"));
        return true;
    }
    box->setChecked(true);
    return writeOrClose(insertSql);
}

bool frmTabAmb::writeOrClose(const QString& sql)
{
    switch (RunDbStep([this, &sql] { database().write(sql); })) {
    case DbStep::Done:
        return true;
    case DbStep::Locked:
        close();  // after the lock warning
        return false;
    default:
        return false;
    }
}

void frmTabAmb::cmdAlterar_Click()
{
    const QString user = Session().UserId;
    const bool cascade = chkAmbTelas->isChecked();
    const bool rescale = chkResAju->isChecked();
    // Each session flag is set only after its own write succeeds, so the session never holds a
    // value whose write failed; a failed first write leaves both flags untouched.
    if (!writeOrClose(TabAmbSql::UpdateArrangement(user, cascade)))
        return;
    Session().CascadeWindows = cascade ? QStringLiteral("S") : QStringLiteral("N");
    if (!writeOrClose(TabAmbSql::UpdateRescale(user, rescale)))
        return;
    Session().AdjustedResolution = rescale ? QStringLiteral("S") : QStringLiteral("N");
    // The screen closes only when both writes have gone through.
    close();
}

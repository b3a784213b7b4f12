/*
 * A one-row editor for a company key, made of a one-letter type and a five-character code, with a
 * label for the company name. normalise writes the cleaned key back into the fields. check
 * normalises the key, validates the type letter and the digits, then looks the company up through
 * OccurrenceRules. It fills in the name on success and resets the code to "00000" otherwise. Edits
 * of either field raise keyEdited, and setConfirmed marks the captions red.
 */
#include "CompanyHeader.h"

#include "OccurrenceRules.h"
#include "core/Characters.h"
#include "core/SqlQuote.h"
#include "widgets/ControlNames.h"
#include "widgets/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

const QString InvalidCompany = QStringLiteral("Empresa inválida, não pode estar em branco.");
const QString UnknownCompany = QStringLiteral("Empresa não cadastrada, verifique e corrija.");

}  // namespace

CompanyHeader::CompanyHeader(Captions captions, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // lblTipo is created only for the TypeAndCode layout, which is why setConfirmed tests it
    // before use.
    if (captions == Captions::TypeAndCode) {
        lblTipo = CaptionLabel(this, QStringLiteral("Tipo"));
        row->addWidget(lblTipo);
    }
    lblEmpresaCaption = CaptionLabel(this, QStringLiteral("Empresa"));
    txtTipoEmpresaInicial = NamedLineEdit(this, QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("Tipo"), 1);
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    txtTipoEmpresaInicial->setMaximumWidth(30);
    txtCodigoEmpresaInicial =
        NamedLineEdit(this, QStringLiteral("txtCódigoEmpresaInicial"), QStringLiteral("Empresa"), 5);
    txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
    txtCodigoEmpresaInicial->setMaximumWidth(70);
    lblEmpresa = new QLabel(this);
    NameControl(lblEmpresa, QStringLiteral("lblEmpresa"));
    lblEmpresa->setFrameShape(QFrame::Panel);
    lblEmpresa->setFrameShadow(QFrame::Sunken);
    lblEmpresa->setMinimumWidth(40);
    lblEmpresa->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // TypeAndCode puts the type field before the company caption; the other layout puts the
    // caption first.
    if (captions == Captions::TypeAndCode) {
        row->addWidget(txtTipoEmpresaInicial);
        row->addWidget(lblEmpresaCaption);
    } else {
        row->addWidget(lblEmpresaCaption);
        row->addWidget(txtTipoEmpresaInicial);
    }
    row->addWidget(txtCodigoEmpresaInicial);
    row->addWidget(lblEmpresa, 1);

    connect(txtTipoEmpresaInicial, &QLineEdit::textChanged, this, &CompanyHeader::keyEdited);
    connect(txtCodigoEmpresaInicial, &QLineEdit::textChanged, this, &CompanyHeader::keyEdited);
}

QString CompanyHeader::type() const
{
    const QString type = Characters::Left(StripQuotes(txtTipoEmpresaInicial->text()), 1);
    // An empty result becomes a single blank, so the type always has one character.
    return type.isEmpty() ? QStringLiteral(" ") : type;
}

QString CompanyHeader::code() const
{
    return Sql::PadLeftZeros(txtCodigoEmpresaInicial->text(), 5);
}

void CompanyHeader::normalise()
{
    const QString t = type();
    const QString c = code();
    // A field is set again only when its text differs, so an already clean field is left alone.
    if (txtTipoEmpresaInicial->text() != t)
        txtTipoEmpresaInicial->setText(t);
    if (txtCodigoEmpresaInicial->text() != c)
        txtCodigoEmpresaInicial->setText(c);
}

void CompanyHeader::setKey(const QString& type, const QString& code, const QString& name)
{
    txtTipoEmpresaInicial->setText(type);
    txtCodigoEmpresaInicial->setText(code);
    lblEmpresa->setText(name);
}

void CompanyHeader::clear()
{
    txtTipoEmpresaInicial->setText(QStringLiteral("C"));
    // Clearing leaves the code empty and the type at "C", and drops the red mark.
    txtCodigoEmpresaInicial->clear();
    lblEmpresa->clear();
    setConfirmed(false);
}

void CompanyHeader::setEditable(bool editable)
{
    txtTipoEmpresaInicial->setEnabled(editable);
    txtCodigoEmpresaInicial->setEnabled(editable);
}

void CompanyHeader::setConfirmed(bool confirmed)
{
    const QString style = confirmed ? QStringLiteral("color: red;") : QString();
    if (lblTipo)
        lblTipo->setStyleSheet(style);
    lblEmpresaCaption->setStyleSheet(style);
}

CompanyHeader::Checked CompanyHeader::check(Database& db)
{
    normalise();
    const QString t = type();
    const QString c = code();
    // Every character of the normalised code must be a digit.
    const bool numeric = std::all_of(c.cbegin(), c.cend(), [](QChar ch) { return ch.isDigit(); });
    Checked checked;
    // The type must be one of C, F, R, O or T. A blank type fails both because " " is not in that
    // set and because of the trimmed test.
    if (!QStringLiteral("CFROT").contains(t) || t.trimmed().isEmpty() || !numeric) {
        checked.outcome = Check::Invalid;
        checked.message = InvalidCompany;
    } else {
        checked.company = OccurrenceRules::Company(db, t, c);
        // An empty result from OccurrenceRules::Company means no such company.
        checked.outcome = checked.company.isEmpty() ? Check::Unknown : Check::Found;
        if (checked.outcome == Check::Unknown)
            checked.message = UnknownCompany;
    }
    if (checked.outcome == Check::Found) {
        lblEmpresa->setText(checked.company.value(0, u"AEMPR_RAZAO_SOCIAL"));
    } else {
        // An invalid or unknown key resets the code to "00000" and clears the name, while the type
        // stays as typed.
        txtCodigoEmpresaInicial->setText(QStringLiteral("00000"));
        lblEmpresa->clear();
    }
    return checked;
}

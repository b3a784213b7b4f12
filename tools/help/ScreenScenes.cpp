/*
 * Plays scripted user actions on a screen. A table of scenes gives, for each form, an optional
 * query for a demo row and the steps to take. A step types one of that row's columns into a field,
 * optionally pressing Enter, clicks a button or picks a list's first entry. Play reads the row's
 * first record before any step, then runs the steps in order and stops at the first failure, with
 * the reason in `error`. Events are processed after each focus change, key and step, so the screen
 * reacts as it would for a user.
 */
#include "ScreenScenes.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/ChildScreen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <vector>

namespace {

// One user action: a column of the scene's row typed into a field (and Enter pressed in it), a button
// clicked, or the first entry of a list chosen.
struct Step {
    enum class Kind { Type, TypeAndEnter, Click, PickFirst };
    Kind kind;
    const char* control;
    // The index of the value typed, in the scene's row; it stays -1 for Click and PickFirst, and a
    // typing step left at -1 is refused by RunStep.
    int column = -1;
};

struct Scene {
    const char* form;
    const char* rowSql;  // the demo row the steps type; empty when they type nothing
    std::vector<Step> steps;
};

using K = Step::Kind;

// The client's type and code and the occurrence's number, typed from the row's first three columns.
std::vector<Step> OccurrenceKey()
{
    return {{K::Type, "txtTipoEmpresaInicial", 0}, {K::TypeAndEnter, "txtCódigoEmpresaInicial", 1},
            {K::TypeAndEnter, "txtOcorrencia", 2}};
}

// A pending occurrence without time entries (loading one with entries warns about them) of the client
// with most occurrences; follow-ups and responses of the occurrence with most of them; a concluded
// occurrence; the time entries of an open contract; the busiest rows of the tables.
const std::vector<Scene>& Scenes()
{
    // Built once, on the first call. Each query's ORDER BY COUNT(*) DESC picks the key with the
    // most rows, and ties are broken by the key columns, so a given database yields the same row
    // on every run.
    static const std::vector<Scene> scenes{
        {"frmMovXaOcor",
         "SELECT c.TipoEmpresa, c.CodigoEmpresa, MIN(c.Ocorrencia) FROM CADOCOR c WHERE c.Conclusao IS NULL AND "
         "NOT EXISTS (SELECT * FROM HORASRECOCOR h WHERE h.TipoEmpresa = c.TipoEmpresa AND h.CodigoEmpresa = "
         "c.CodigoEmpresa AND h.Ocorrencia = c.Ocorrencia) GROUP BY c.TipoEmpresa, c.CodigoEmpresa "
         "ORDER BY COUNT(*) DESC, 1, 2",
         OccurrenceKey()},
        {"frmMovXaMAco",
         "SELECT TipoEmpresa, CodigoEmpresa, Ocorrencia FROM HISTOCOR GROUP BY TipoEmpresa, CodigoEmpresa, "
         "Ocorrencia ORDER BY COUNT(*) DESC, 1, 2, 3",
         OccurrenceKey()},
        {"frmMovXaMRes",
         "SELECT r.TipoEmpresa, r.CodigoEmpresa, r.Ocorrencia FROM RESPOCOR r, CADOCOR c WHERE c.TipoEmpresa = "
         "r.TipoEmpresa AND c.CodigoEmpresa = r.CodigoEmpresa AND c.Ocorrencia = r.Ocorrencia AND c.Conclusao IS "
         "NULL GROUP BY r.TipoEmpresa, r.CodigoEmpresa, r.Ocorrencia ORDER BY COUNT(*) DESC, 1, 2, 3",
         OccurrenceKey()},
        {"frmMovXaApo",
         "SELECT c.Aplicacao, c.Ocorrencia FROM HORASRECOCOR h, CADOCOR c, GRLAAPLC a WHERE c.TipoEmpresa = "
         "h.TipoEmpresa AND c.CodigoEmpresa = h.CodigoEmpresa AND c.Ocorrencia = h.Ocorrencia AND c.Conclusao IS "
         "NULL AND a.AAPLC_CODIGO = c.Aplicacao AND a.AAPLC_ENCERRADA <> 'S' GROUP BY c.Aplicacao, c.Ocorrencia "
         "ORDER BY COUNT(*) DESC, 1, 2",
         {{K::TypeAndEnter, "txtAplicação", 0}, {K::TypeAndEnter, "txtOcorrencia", 1}}},
        {"frmMovXaAbr",
         "SELECT TipoEmpresa, CodigoEmpresa, MIN(Ocorrencia) FROM CADOCOR WHERE Conclusao IS NOT NULL "
         "GROUP BY TipoEmpresa, CodigoEmpresa ORDER BY COUNT(*) DESC, 1, 2",
         OccurrenceKey()},
        {"frmMovXaAcc", "SELECT COD_EMPRESA FROM VNDAACOM GROUP BY COD_EMPRESA ORDER BY COUNT(*) DESC, 1",
         {{K::TypeAndEnter, "txtCódigoEmpresaInicial", 0}}},
        {"frmTabXaApT", "SELECT Aplicacao FROM APLTIPOOCOR GROUP BY Aplicacao ORDER BY COUNT(*) DESC, 1",
         {{K::TypeAndEnter, "txtAplicação", 0}}},
        {"frmTabXaEEm",
         "SELECT TIPOEMPRESA, CODIGOEMPRESA FROM InfoEmailCFT GROUP BY TIPOEMPRESA, CODIGOEMPRESA "
         "ORDER BY COUNT(*) DESC, 1, 2",
         {{K::TypeAndEnter, "txtTipoEmpresa", 0}, {K::TypeAndEnter, "txtCódigoEmpresa", 1}}},
        {"frmConXaTap", "", {{K::Click, "cmdConsultar"}}},
        {"frmConXaTad", "", {{K::Click, "cmdConsultar"}}},
        {"frmConXaAco",
         "SELECT TipoEmpresa, CodigoEmpresa FROM HISTOCOR GROUP BY TipoEmpresa, CodigoEmpresa "
         "ORDER BY COUNT(*) DESC, 1, 2",
         {{K::Type, "txtTipoEmpresaInicial", 0}, {K::TypeAndEnter, "txtCódigoEmpresaInicial", 1},
          {K::Click, "cmdConsultar"}}},
        {"frmConXaApB", "", {{K::PickFirst, "CmbOrdenação"}, {K::Click, "cmdConsultar"}}},
        {"frmConXaStO", "", {{K::Click, "cmdConsultar"}}},
    };
    return scenes;
}

void PressEnter(QWidget* field)
{
    // Only a key press is sent. Processing events right after it lets the screen handle Enter
    // before the next step sets another field.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::processEvents();
}

bool RunStep(ChildScreen& screen, const Step& step, const ResultSet& row, QString* error)
{
    // The control is looked up by object name anywhere under the screen; a missing or disabled
    // control fails the scene rather than giving a picture without it.
    QWidget* control = screen.findChild<QWidget*>(QString::fromUtf8(step.control));
    if (!control || !control->isEnabled()) {
        *error = QStringLiteral("%1 has no usable %2").arg(screen.formName(), QString::fromUtf8(step.control));
        return false;
    }
    // Focus moves first, as it does for a tabbing user, so whatever the screen does on focus
    // happens before the value arrives.
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The control's type and the step's kind must agree. A button only clicks, and a combo box
    // picks its first entry for PickFirst or, when editable, takes typed text. Any other pairing
    // falls through to the error.
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && step.kind == K::Click) {
        button->click();
    } else if (auto* list = qobject_cast<QComboBox*>(control); list && step.kind == K::PickFirst) {
        list->setCurrentIndex(0);
    } else if (list && list->isEditable() && step.column >= 0) {
        list->setEditText(row.value(0, step.column).trimmed());
        // Enter goes to the combo box's own line edit, where typed text is confirmed.
        if (step.kind == K::TypeAndEnter)
            PressEnter(list->lineEdit());
    } else if (auto* field = qobject_cast<QLineEdit*>(control); field && step.column >= 0) {
        field->setText(row.value(0, step.column).trimmed());
        if (step.kind == K::TypeAndEnter)
            PressEnter(field);
    } else {
        *error = QStringLiteral("%1: %2 cannot take this step").arg(screen.formName(), QString::fromUtf8(step.control));
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

}  // namespace

bool ScreenScenes::Play(ChildScreen& screen, Database& db, QString* error)
{
    // Every scene whose form matches is run, in table order; a screen without a scene is left
    // untouched and answers true.
    for (const Scene& scene : Scenes()) {
        if (screen.formName() != QLatin1String(scene.form))
            continue;
        ResultSet row;
        // An empty query means the steps type nothing, so the row stays empty and the database is
        // not read.
        if (*scene.rowSql) {
            try {
                // Only the first record is kept; the steps read their columns from record 0.
                row = db.readFirst(QString::fromUtf8(scene.rowSql));
            } catch (const DbError& e) {
                *error = QStringLiteral("%1: %2").arg(screen.formName(), e.message());
                return false;
            }
            // Without a row the typing steps would have nothing to enter, so the screen fails here
            // instead.
            if (row.isEmpty()) {
                *error = QStringLiteral("the demo database has no row for %1").arg(screen.formName());
                return false;
            }
        }
        // The steps run in order, and the first one that fails ends the scene, leaving its reason
        // in `error`.
        for (const Step& step : scene.steps)
            if (!RunStep(screen, step, row, error))
                return false;
    }
    return true;
}

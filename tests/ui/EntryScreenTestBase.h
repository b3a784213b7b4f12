/*
 * Base fixture for the occurrence follow-up and response screen tests. SetUp seeds companies,
 * occurrence statuses, types and follow-up statuses, then stores three occurrences with
 * fixed-width keys. A test calls openRegister to load an occurrence by its keys, then
 * openFromRegister or openFromMenu to open the entry screen. That stores it in screen, which
 * field, button, type, click, enabledButtons and gridRows all read. Input goes key by key through
 * typeIn and enterIn, so the screens' own key handling runs.
 */
#pragma once

#include "ScreenTestBase.h"
#include "occurrences/OccurrenceEntryScreen.h"
#include "occurrences/frmMovXaOcor.h"
#include "support/ScriptedDialogs.h"
#include "support/Typing.h"
#include "widgets/FlexGrid.h"
#include "widgets/MaskedEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

// The follow-up and response screens against a database with clients C 00001 (occurrences 0000000001,
// registered on 01/12/2026 08:00, and 0000000002) and C 00002 (occurrence 0000000001), and the
// follow-up statuses CT and RE. The clock stands at 10/12/2026 09:30.
class EntryScreenTestBase : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        Session().DecimalSeparator = QStringLiteral(".");
        // File dialogs answer from a script, so no real dialog opens.
        services.fileDialogs = &dialogs;
        auto db = target->connect();
        // The type code is padded to ten characters and status AB is used, matching the values
        // store writes. Supplier 00003 gets no occurrences.
        db->write(QStringList{
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES "
                           "('C', '00001', 'Cliente Um Ltda')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES "
                           "('C', '00002', 'Cliente Dois')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES "
                           "('F', '00003', 'Fornecedor Sem Ocorrencias')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CT', 'Contato feito', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('RE', 'Retorno', 'S')")});
        store(QStringLiteral("C00001"), QStringLiteral("0000000001"));
        store(QStringLiteral("C00001"), QStringLiteral("0000000002"));
        store(QStringLiteral("C00002"), QStringLiteral("0000000001"));
        QApplication::setActiveWindow(window.get());
    }

    // An occurrence stored as another workstation would.
    void store(const QString& client, const QString& number, const QString& conclusion = QStringLiteral("NULL"))
    {
        auto db = target->connect();
        db->write(QStringLiteral(
                      "INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, "
                      "Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                      "DataAtual, CodigoMatricula) VALUES ('%1', '%2', '%3', 'Ocorrencia %2/%3', 'Joao', 'SUP       ', "
                      "'AB', '2026-12-01 08:00:00', '2026-12-03 08:00:00', %4, 'DEMO           ', 'CTR1           ', "
                      "'01', '0001    ', 'DEMO           ', '               ', '2026-12-01 00:00:00', 'DEMO           ')")
                      .arg(client.left(1), client.mid(1), number, conclusion));
    }

    // Runs one SQL statement on a fresh connection.
    void execute(const QString& sql)
    {
        auto db = target->connect();
        db->write(sql);
    }

    // The register with the occurrence loaded by the keys.
    frmMovXaOcor* openRegister(const QString& code, const QString& number)
    {
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions only work in functions
        // returning void.
        window->action(QStringLiteral("mnuMovXaOcor"))->trigger();
        register_ = qobject_cast<frmMovXaOcor*>(window->openScreen(QStringLiteral("frmMovXaOcor")));
        EXPECT_TRUE(register_);
        if (!register_)
            return nullptr;
        // Enter after each key moves the register on and loads the occurrence.
        enterIn(register_, QStringLiteral("txtCódigoEmpresaInicial"), code);
        enterIn(register_, QStringLiteral("txtOcorrencia"), number);
        return register_;
    }

    // Opens a screen from the register's button or from the menu.
    OccurrenceEntryScreen* openFromRegister(const QString& buttonName, const QString& formName)
    {
        // Reads register_, so openRegister must run first.
        QTest::mouseClick(register_->findChild<QPushButton*>(buttonName), Qt::LeftButton);
        // Stores the opened screen in screen for the field helpers.
        screen = qobject_cast<OccurrenceEntryScreen*>(window->openScreen(formName));
        return screen;
    }
    OccurrenceEntryScreen* openFromMenu(const QString& actionName, const QString& formName)
    {
        window->action(actionName)->trigger();
        screen = qobject_cast<OccurrenceEntryScreen*>(window->openScreen(formName));
        return screen;
    }

    template <typename T = QLineEdit>
    T* field(const QString& name) const
    {
        // A missing screen or name fails the check and returns null.
        T* found = screen ? screen->findChild<T*>(name) : nullptr;
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    QPushButton* button(const QString& name) const { return field<QPushButton>(name); }
    QString text(const QString& name) const { return field(name)->text(); }
    QString digits(const QString& name) const { return field<MaskedEdit>(name)->digits(); }

    // Types the text over what the field holds, key by key, and presses Enter there.
    static void typeIn(QWidget* parent, const QString& name, const QString& value)
    {
        auto* w = parent->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        w->setFocus();
        // Selecting all makes the typed keys replace the old text. An empty value needs Delete,
        // since typing nothing would leave the selection in place.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->selectAll();
            if (value.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
        } else if (auto* box = qobject_cast<QTextEdit*>(w)) {
            box->selectAll();
        }
        TypeText(w, value);
    }
    static void enterIn(QWidget* parent, const QString& name, const QString& value)
    {
        typeIn(parent, name, value);
        // The widget is looked up again because a failed ASSERT in typeIn returns only from
        // typeIn.
        if (auto* w = parent->findChild<QWidget*>(name))
            QTest::keyClick(w, Qt::Key_Return);
    }
    void type(const QString& name, const QString& value) { typeIn(screen, name, value); }
    void enter(const QString& name, const QString& value) { enterIn(screen, name, value); }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Lists the enabled buttons without their cmd prefix, for example "Incluir Alterar".
    QString enabledButtons() const
    {
        QStringList on;
        for (const char* name : {"cmdIncluir", "cmdAlterar", "cmdExcluir", "cmdEmail"})
            if (auto* b = screen->findChild<QPushButton*>(QString::fromLatin1(name)); b && b->isEnabled())
                on << QString::fromLatin1(name).mid(3);
        return on.join(QLatin1Char(' '));
    }

    // Returns an empty string when no message was shown.
    QString lastMessage() const { return messages.shown.isEmpty() ? QString() : messages.shown.last().text; }

    // The grid's data rows, one text per row: the cells of the given columns joined by "|".
    QStringList gridRows(std::initializer_list<int> cols) const
    {
        QStringList rows;
        const FlexGrid& g = screen->grid();
        for (int r = 1; r < g.rows(); ++r) {
            QStringList cells;
            for (int c : cols)
                cells << g.textMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    ScriptedFileDialogs dialogs;
    // Set by openRegister; null until then.
    frmMovXaOcor* register_ = nullptr;
    OccurrenceEntryScreen* screen = nullptr;
};

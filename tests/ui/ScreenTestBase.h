#pragma once

#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "mainwindow/AllScreens.h"
#include "mainwindow/mdiMain.h"
#include "support/FakeDesktop.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDateTime>

// A message service that fails the test it is used in: the program's installed services stand in
// the place of a screen's own, which a screen must never reach past.
class StrayMessageService : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon, MessageButtons, const QString&) override
    {
        ADD_FAILURE() << "a message went past the screen's services: " << text.toStdString();
        return MessageAnswer::Ok;
    }
};

// A fresh suite database on the engine of the test and the services the screens are given: recording
// ones and the test's own connection. The program's installed services are left without a database and
// with a message service that fails the test, so that a screen reaching past what it was given fails.
// The user DEMO may work for suite company 01.
class ScreenTestBase : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        saved = AppServices();
        AppServices() = Services{};
        AppServices().messages = &strayMessages;
        AppServices().database = &unopened;
        SKIP_WITHOUT_SERVER(GetParam());
        InstallTestKeys();
        target = std::make_unique<TestDatabase>(GetParam());
        {
            auto db = target->connect();
            target->loadSchema(*db);
            db->write(QStringList{
                QStringLiteral("INSERT INTO Empresa (Codigo, Nome, NomeAbrev) VALUES ('01', 'Matriz Ltda', 'MATRIZ')"),
                QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_STS_ATIVA) VALUES "
                               "('DEMO           ', 'Usuario de Teste', 'S')"),
                QStringLiteral("INSERT INTO Permissao (Matricula, CodigoEmp, Prioridade) VALUES ('DEMO           ', "
                               "'01', 1)")});
        }
        services.messages = &messages;
        services.clock = &clock;
        services.desktop = &desktop;
        services.database = &session;
        Session() = SessionValues{};
        Session().DbKind = target->dbKind();
        Session().UserId = QStringLiteral("DEMO           ");
        Session().CascadeWindows = QStringLiteral("S");
        Session().AdjustedResolution = QStringLiteral("N");
    }

    void TearDown() override
    {
        session.close();
        AppServices() = saved;
    }

    void openSessionDatabase()
    {
        session.setLockWait(TestLockWait);
        session.open(target->connectString());
    }

    // Read on a connection of their own, as another workstation sees what the screen saved.
    QString stored(const QString& sql) { return FirstCell(*target->connect(), sql); }
    long long count(const QString& sql) { return NumberIn(*target->connect(), sql); }

    std::unique_ptr<TestDatabase> target;
    Database session;  // the session's connection, as the screens are given it
    RecordingMessageService messages;
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(9, 30))};
    FakeDesktop desktop;
    Services services;

private:
    StrayMessageService strayMessages;
    Database unopened;
    Services saved;
};

// The session's database open and the main window shown, with every screen of the program registered.
class MainWindowTestBase : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        openSessionDatabase();
        AllScreens::Register();
        window = std::make_unique<mdiMain>(services);
        window->resize(1000, 700);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        ScreenTestBase::TearDown();
    }

    std::unique_ptr<mdiMain> window;
};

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

// A fresh suite database on the engine of the test, the session's connection open on it, and the
// services replaced by recording ones. The user DEMO may work for suite company 01.
class ScreenTestBase : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        saved = AppServices();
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
        AppServices().messages = &messages;
        AppServices().clock = &clock;
        AppServices().desktop = &desktop;
        Session() = SessionValues{};
        Session().DbKind = target->dbKind();
        Session().UserId = QStringLiteral("DEMO           ");
        Session().CascadeWindows = QStringLiteral("S");
        Session().AdjustedResolution = QStringLiteral("N");
    }

    void TearDown() override
    {
        SessionDatabase().close();
        AppServices() = saved;
    }

    void openSessionDatabase()
    {
        SessionDatabase().setLockWait(TestLockWait);
        SessionDatabase().open(target->connectString());
    }

    long long count(const QString& sql)
    {
        auto db = target->connect();
        return db->read(sql).value(0, 0).toLongLong();
    }

    std::unique_ptr<TestDatabase> target;
    RecordingMessageService messages;
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(9, 30))};
    FakeDesktop desktop;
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
        window = std::make_unique<mdiMain>(AppServices());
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

#define INSTANTIATE_ON_BOTH_ENGINES(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(TestEngine::Sqlite, TestEngine::Postgresql),     \
                             [](const auto& info) { return EngineName(info.param); })

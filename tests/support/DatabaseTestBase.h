#pragma once

#include "core/Services.h"
#include "db/Database.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh database on the engine of the test, with the suite's tables unless the suite makes its own,
// and `db` connected to it. The program's installed services show their messages to `messages`, so
// that a rule that shows one instead of leaving it to its screen can be caught. Suites add their own
// rows in their SetUp, after this one.
class DatabaseTestBase : public ::testing::TestWithParam<TestEngine> {
protected:
    enum class Tables { Suite, None };
    explicit DatabaseTestBase(Tables tables = Tables::Suite) : tables_(tables) {}

    void SetUp() override
    {
        saved_ = AppServices();
        AppServices().messages = &messages;
        SKIP_WITHOUT_SERVER(GetParam());
        target = std::make_unique<TestDatabase>(GetParam());
        db = target->connect();
        if (tables_ == Tables::Suite)
            target->loadSchema(*db);
    }
    void TearDown() override { AppServices() = saved_; }

    QString kind() const { return target->dbKind(); }

    // Read on `db`: no connection of their own to open for each look at what the rules wrote.
    QString stored(const QString& sql) { return FirstCell(*db, sql); }
    long long count(const QString& sql) { return NumberIn(*db, sql); }

    RecordingMessageService messages;
    std::unique_ptr<TestDatabase> target;
    std::unique_ptr<Database> db;

private:
    Tables tables_;
    Services saved_;
};

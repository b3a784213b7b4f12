#include "commercial/CommercialActionSql.h"
#include "email/CompanyEmailSql.h"
#include "occurrences/OccurrenceEntrySql.h"
#include "occurrences/OccurrenceSql.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Every walk that reads the neighbouring client (or occurrence) by its key: the rows it gives are the
// rows whose joined key text comes after (or before) the joined start, in key order, wherever the start
// falls: before every key, on a stored key, between two, after every key.
class KeyWalkOnEnginesTest : public DatabaseTestBase {
protected:
    KeyWalkOnEnginesTest() : DatabaseTestBase(Tables::None) {}

    struct Walk {
        const char* name;
        QString table;
        QStringList keyColumns;
        bool forwards;
        // The statement from a start key given column by column.
        std::function<QString(const QString& dbKind, const QStringList& from)> statement;
    };

    // The walked tables with their key columns only; three client kinds, codes and numbers around the
    // starts below.
    void createTables()
    {
        const QString client3 = QStringLiteral("TIPOEMPRESA VARCHAR(1), CODIGOEMPRESA VARCHAR(5), OCORRENCIA VARCHAR(10)");
        db->write(QStringLiteral("CREATE TABLE CADOCOR (%1, PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA))").arg(client3));
        for (const QString& table : {QStringLiteral("HISTOCOR"), QStringLiteral("RESPOCOR")})
            db->write(QStringLiteral("CREATE TABLE %1 (%2, REGISTRO VARCHAR(8), PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, "
                                     "OCORRENCIA, REGISTRO))").arg(table, client3));
        db->write(QStringLiteral("CREATE TABLE VNDAACOM (TIPO_EMPRESA VARCHAR(1), COD_EMPRESA VARCHAR(5), DT_ACAO_COMER_INI "
                                 "VARCHAR(8), PRIMARY KEY (TIPO_EMPRESA, COD_EMPRESA, DT_ACAO_COMER_INI))"));
        db->write(QStringLiteral("CREATE TABLE InfoEmailCFT (TIPOEMPRESA VARCHAR(1), CODIGOEMPRESA VARCHAR(5), EMAIL "
                                 "VARCHAR(50), PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, EMAIL))"));
        for (const QString& type : {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("T")})
            for (const QString& code : {QStringLiteral("00001"), QStringLiteral("00100"), QStringLiteral("00101"), QStringLiteral("99999")})
                for (const QString& number : {QStringLiteral("0000000001"), QStringLiteral("0000000012")}) {
                    const QString key = QStringLiteral("'%1', '%2', '%3'").arg(type, code, number);
                    db->write(QStringLiteral("INSERT INTO CADOCOR VALUES (%1)").arg(key));
                    db->write(QStringLiteral("INSERT INTO HISTOCOR VALUES (%1, '20261210')").arg(key));
                    db->write(QStringLiteral("INSERT INTO RESPOCOR VALUES (%1, '20261211')").arg(key));
                    const QString client = QStringLiteral("'%1', '%2', '%3'").arg(type, code, number.right(8));
                    db->write(QStringLiteral("INSERT INTO VNDAACOM VALUES (%1)").arg(client));
                    db->write(QStringLiteral("INSERT INTO InfoEmailCFT VALUES (%1)").arg(client));
                }
    }

    // The key columns of the rows the statement gives, each row joined.
    QStringList walked(const QString& sql, int keyWidth)
    {
        const ResultSet rows = db->read(sql);
        QStringList keys;
        for (qsizetype r = 0; r < rows.rowCount(); ++r) {
            QString key;
            for (int c = 0; c < keyWidth; ++c)
                key += rows.value(r, c);
            keys << key;
        }
        return keys;
    }

    // What the joined-text comparison gives: every stored key beyond the joined start, in walk order.
    QStringList expected(const Walk& walk, const QStringList& from)
    {
        const QString start = from.join(QString()).left(walk.keyColumns.size() == 3 ? 16 : 6);
        QStringList keys = walked(QStringLiteral("SELECT %1 FROM %2").arg(walk.keyColumns.join(QStringLiteral(", ")), walk.table),
                                  int(walk.keyColumns.size()));
        keys.erase(std::remove_if(keys.begin(), keys.end(),
                                  [&](const QString& k) { return walk.forwards ? !(k > start) : !(k < start); }),
                   keys.end());
        std::sort(keys.begin(), keys.end());
        if (!walk.forwards)
            std::reverse(keys.begin(), keys.end());
        return keys;
    }
};

TEST_P(KeyWalkOnEnginesTest, EveryWalkGivesTheRowsBeyondItsStartInKeyOrder)
{
    createTables();
    using OD = OccurrenceSql::Direction;
    using CD = CommercialActionSql::Direction;
    const QStringList client3{QStringLiteral("TIPOEMPRESA"), QStringLiteral("CODIGOEMPRESA"), QStringLiteral("OCORRENCIA")};
    const QStringList client2 = client3.mid(0, 2);
    const auto register_ = [](OD d) {
        return [d](const QString& k, const QStringList& f) { return OccurrenceSql::Neighbour(d, k, f[0], f[1]); };
    };
    const auto entries = [](OccurrenceEntrySql::Table t, OD d) {
        return [t, d](const QString& k, const QStringList& f) {
            return OccurrenceEntrySql::Neighbour(t, d, k, {f[0], f[1], f[2]});
        };
    };
    const auto actions = [](CD d) {
        return [d](const QString& k, const QStringList& f) { return CommercialActionSql::Neighbour(d, k, f[0], f[1]); };
    };
    const std::vector<Walk> walks = {
        {"register next", "CADOCOR", client2, true, register_(OD::Next)},
        {"register previous", "CADOCOR", client2, false, register_(OD::Previous)},
        {"follow-ups next", "HISTOCOR", client3, true, entries(OccurrenceEntrySql::Table::FollowUps, OD::Next)},
        {"follow-ups previous", "HISTOCOR", client3, false, entries(OccurrenceEntrySql::Table::FollowUps, OD::Previous)},
        {"responses next", "RESPOCOR", client3, true, entries(OccurrenceEntrySql::Table::Responses, OD::Next)},
        {"responses previous", "RESPOCOR", client3, false, entries(OccurrenceEntrySql::Table::Responses, OD::Previous)},
        {"commercial actions next", "VNDAACOM", {QStringLiteral("TIPO_EMPRESA"), QStringLiteral("COD_EMPRESA")}, true,
         actions(CD::Next)},
        {"commercial actions previous", "VNDAACOM", {QStringLiteral("TIPO_EMPRESA"), QStringLiteral("COD_EMPRESA")},
         false, actions(CD::Previous)},
        {"company e-mail next", "InfoEmailCFT", client2, true,
         [](const QString& k, const QStringList& f) { return CompanyEmailSql::Next(k, f[0], f[1]); }},
        {"company e-mail previous", "InfoEmailCFT", client2, false,
         [](const QString& k, const QStringList& f) { return CompanyEmailSql::Previous(k, f[0], f[1]); }},
    };
    const QList<QStringList> starts = {
        {QStringLiteral("C"), QStringLiteral("00000"), QStringLiteral("          ")},  // before every key
        {QStringLiteral("C"), QStringLiteral("00100"), QStringLiteral("0000000001")},  // on a stored key
        {QStringLiteral("F"), QStringLiteral("00100"), QStringLiteral("0000000005")},  // between two numbers
        {QStringLiteral("F"), QStringLiteral("00050"), QStringLiteral("0000000012")},  // between two clients
        {QStringLiteral("T"), QStringLiteral("99999"), QStringLiteral("0000000012")},  // on the last key
        {QStringLiteral("Z"), QStringLiteral("99999"), QStringLiteral("ZZZZZZZZZZ")},  // after every key
    };
    for (const Walk& walk : walks)
        for (const QStringList& from : starts) {
            SCOPED_TRACE(std::string(walk.name) + " from " + from.join(QLatin1Char('/')).toStdString());
            // Rows of one client keep the statement's own order beyond the key (a date, say): the key
            // sequence is what the walk decides.
            EXPECT_EQ(walked(walk.statement(kind(), from), int(walk.keyColumns.size())), expected(walk, from));
        }
}

INSTANTIATE_ON_BOTH_ENGINES(KeyWalkOnEnginesTest);

}  // namespace

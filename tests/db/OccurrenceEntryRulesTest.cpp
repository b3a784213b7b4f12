#include "core/DbKind.h"
#include "db/Database.h"
#include "occurrences/OccurrenceEntryRules.h"
#include "occurrences/OccurrenceRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

using namespace OccurrenceEntryRules;

// One client with its occurrence 0000000001 and the follow-up status "CT".
class OccurrenceEntryRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CT', 'Contato', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, CodigoMatricula) "
                           "VALUES ('C', '00001', '0000000001', 'Gravada antes', 'x', 'SUP       ', 'AB', 'DEMO', 'CTR1', "
                           "'01', '0001', 'DEMO', ' ', 'DEMO')")});
    }

    FollowUpSql::Entry followUp(const QString& time) const
    {
        FollowUpSql::Entry e;
        e.key = key;
        e.date = QStringLiteral("10122026");
        e.time = time;
        e.status = QStringLiteral("CT");
        e.userId = QStringLiteral("DEMO");
        e.contact = QStringLiteral("Maria");
        e.subject = QStringLiteral("Impressora");
        e.value = QStringLiteral("0.00");
        e.history = QString(4499, u'h') + QStringLiteral("Z");
        e.document = QStringLiteral("/tmp/anexo.pdf");
        e.concluded = true;
        e.today = QStringLiteral("10122026");
        return e;
    }

    ResponseSql::Entry response(const QString& time) const
    {
        ResponseSql::Entry e;
        e.key = key;
        e.date = QStringLiteral("10122026");
        e.time = time;
        e.responsible = QStringLiteral("DEMO");
        e.delivery = QStringLiteral("15122026");
        e.response = QStringLiteral("Trocado o cartucho");
        e.today = QStringLiteral("10122026");
        e.userId = QStringLiteral("DEMO");
        return e;
    }

    const OccurrenceEntrySql::Key key{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
};

TEST_P(OccurrenceEntryRulesTest, AFollowUpIsStoredInItsFixedWidthsChangedAndDeleted)
{
    ASSERT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Saved);
    const QString history = stored(QStringLiteral("SELECT HISTORICO FROM HISTOCOR"));
    EXPECT_EQ(history.size(), 5000);
    EXPECT_EQ(history.left(4500), QString(4499, u'h') + QStringLiteral("Z"));  // whole on this engine
    EXPECT_EQ(stored(QStringLiteral("SELECT DOCUMENTO FROM HISTOCOR")), QStringLiteral("/tmp/anexo.pdf").leftJustified(80));
    EXPECT_EQ(stored(QStringLiteral("SELECT CONTATO FROM HISTOCOR")), QStringLiteral("Maria").leftJustified(55));
    EXPECT_EQ(stored(QStringLiteral("SELECT CONCLUIDO FROM HISTOCOR")), QStringLiteral("S"));
    EXPECT_EQ(stored(QStringLiteral("SELECT MATRICULA FROM HISTOCOR")), QStringLiteral("DEMO").leftJustified(15));
    EXPECT_EQ(stored(QStringLiteral("SELECT REGISTRO FROM HISTOCOR")), QStringLiteral("2026-12-10 00:00:00"));
    // A second entry at the same moment is refused, whoever added the first.
    EXPECT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Taken);

    FollowUpSql::Entry changed = followUp(QStringLiteral("1430"));
    changed.subject = QStringLiteral("Outro assunto");
    changed.value = QStringLiteral("12.50");
    changed.document.clear();
    EXPECT_EQ(Update(*db, changed, kind()), Written::Saved);
    EXPECT_EQ(stored(QStringLiteral("SELECT ASSUNTO FROM HISTOCOR")).trimmed(), QStringLiteral("Outro assunto"));
    EXPECT_EQ(stored(QStringLiteral("SELECT DOCUMENTO FROM HISTOCOR")), QString(80, u' '));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("SELECT VALOR FROM HISTOCOR")).toDouble(), 12.5);

    EXPECT_EQ(DeleteFollowUp(*db, key, QStringLiteral("10122026"), QStringLiteral("1430"), kind()), Written::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
}

TEST_P(OccurrenceEntryRulesTest, AChangeOrDeleteOfAnEntryDeletedMeanwhileSaysItIsGone)
{
    EXPECT_EQ(Update(*db, followUp(QStringLiteral("0900")), kind()), Written::Gone);
    EXPECT_EQ(DeleteFollowUp(*db, key, QStringLiteral("10122026"), QStringLiteral("0900"), kind()), Written::Gone);
    EXPECT_EQ(Update(*db, response(QStringLiteral("0900")), kind()), Written::Gone);
    EXPECT_EQ(DeleteResponse(*db, key, QStringLiteral("10122026"), QStringLiteral("0900"), kind()), Written::Gone);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")) + count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")),
              0);
}

TEST_P(OccurrenceEntryRulesTest, ALockHeldByAnotherWorkstationWritesNothing)
{
    ASSERT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Saved);
    ASSERT_EQ(Insert(*db, response(QStringLiteral("1430")), kind()), Written::Saved);
    {
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE HISTOCOR SET ASSUNTO = 'Outro' WHERE HORA = '1430'"));
        other->execute(QStringLiteral("UPDATE RESPOCOR SET RESPOSTA = 'Outra' WHERE HORA = '1430'"));
        FollowUpSql::Entry changed = followUp(QStringLiteral("1430"));
        changed.subject = QStringLiteral("Meu assunto");
        EXPECT_EQ(Update(*db, changed, kind()), Written::Locked);
        EXPECT_EQ(DeleteResponse(*db, key, QStringLiteral("10122026"), QStringLiteral("1430"), kind()), Written::Locked);
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT ASSUNTO FROM HISTOCOR")).trimmed(), QStringLiteral("Impressora"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")), 1);
}

TEST_P(OccurrenceEntryRulesTest, DeletingTheLastResponseLetsTheOccurrenceBeDeleted)
{
    ASSERT_EQ(Insert(*db, response(QStringLiteral("1430")), kind()), Written::Saved);
    EXPECT_EQ(stored(QStringLiteral("SELECT DATARESP FROM RESPOCOR")), QStringLiteral("2026-12-15 00:00:00"));
    EXPECT_EQ(stored(QStringLiteral("SELECT RESPOSTA FROM RESPOCOR")).size(), 5000);
    EXPECT_EQ(stored(QStringLiteral("SELECT CONCLUIDO FROM RESPOCOR")), QStringLiteral("N"));
    ResponseSql::Entry changed = response(QStringLiteral("1430"));
    changed.concluded = true;
    changed.delivery = QStringLiteral("20122026");
    EXPECT_EQ(Update(*db, changed, kind()), Written::Saved);
    EXPECT_EQ(stored(QStringLiteral("SELECT DATARESP FROM RESPOCOR")), QStringLiteral("2026-12-20 00:00:00"));
    EXPECT_EQ(stored(QStringLiteral("SELECT CONCLUIDO FROM RESPOCOR")), QStringLiteral("S"));

    EXPECT_EQ(OccurrenceRules::Delete(*db, key), OccurrenceRules::Deletion::HasResponses);
    EXPECT_EQ(DeleteResponse(*db, key, QStringLiteral("10122026"), QStringLiteral("1430"), kind()), Written::Saved);
    EXPECT_EQ(OccurrenceRules::Delete(*db, key), OccurrenceRules::Deletion::Deleted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 0);
}

TEST_P(OccurrenceEntryRulesTest, AnEntryForAnOccurrenceDeletedMeanwhileWritesNothing)
{
    db->write(QStringLiteral("DELETE FROM CADOCOR"));
    EXPECT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::OccurrenceGone);
    EXPECT_EQ(Insert(*db, response(QStringLiteral("1430")), kind()), Written::OccurrenceGone);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")) + count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")),
              0);
}

INSTANTIATE_ON_BOTH_ENGINES(OccurrenceEntryRulesTest);

}  // namespace

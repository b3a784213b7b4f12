/*
 * Builds the SQL text for the login queries: users, their companies and passwords, the connection
 * rows and the notifications. User ids and the module id are padded to 15 characters by
 * Sql::Padded before they go into a WHERE clause. Other values are quoted with Sql::Text, and
 * ready-made date-time literals go in unchanged. Nothing here runs a query; the callers pass the
 * text to the database.
 */
#include "LoginSql.h"

#include "core/SessionValues.h"
#include "core/SqlQuote.h"

namespace {

QString user(const QString& userId)
{
    // Every user key below is padded to 15 characters this way, except in NotificationsAsHeld.
    return Sql::Padded(userId, 15);
}

QString module15()
{
    // Together with the user key, the module id picks the one InfoConex row this program owns.
    return Sql::Padded(ProgramInfo::ModuleId, 15);
}

}  // namespace

QString LoginSql::UserCompanies(const QString& name)
{
    // The user's company codes, in code order.
    return QStringLiteral("SELECT CodigoEmp FROM Permissao WHERE Matricula = %1 ORDER BY CodigoEmp ").arg(user(name));
}

QString LoginSql::User(const QString& name)
{
    return QStringLiteral("SELECT AMATR_MATRICULA AS NOME, AMATR_SENHA AS SENHA, AMATR_RENOVA AS DATARENOVA FROM "
                          "GRLAMATR WHERE AMATR_MATRICULA = %1 ")
        .arg(user(name));
}

QString LoginSql::UserExists(const QString& userId)
{
    return QStringLiteral("SELECT AMATR_MATRICULA FROM GRLAMATR WHERE AMATR_MATRICULA = %1 ").arg(user(userId));
}

QString LoginSql::PermittedCompaniesByPriority(const QString& name)
{
    return QStringLiteral(
               "SELECT Permissao.CodigoEmp AS CODIGO, Permissao.Prioridade AS NIVEL , Empresa.Nome AS NOME, "
               "Empresa.NomeAbrev AS NOMEABREV, Empresa.MOEDAPADRAO AS MOEDAPADRAO, Empresa.ENDCOBRANCA AS "
               "ENDCOBRANCA, Empresa.ENDPAGAMENTO AS ENDPAGAMENTO, Empresa.USASAI AS USASAI, Empresa.TipoEmpresa AS "
               "TipoEmpresa, Empresa.CodigoEmpresa AS CodigoEmpresa FROM Permissao, Empresa WHERE Permissao.Matricula "
               "= %1 AND Permissao.CodigoEmp = Empresa.Codigo ORDER BY 1 ")
        .arg(user(name));
}

QString LoginSql::CurrentPassword(const QString& name)
{
    return QStringLiteral("SELECT AMATR_SENHA FROM GRLAMATR WHERE AMATR_MATRICULA = %1 ORDER BY AMATR_MATRICULA")
        .arg(user(name));
}

QString LoginSql::ChangePassword(const QString& name, const QString& cipher, const QString& renewalYyyymmdd)
{
    // The cipher and the renewal value are quoted as text; the user key is padded.
    return QStringLiteral("UPDATE GRLAMATR SET AMATR_SENHA = %1, AMATR_RENOVA = %2 WHERE AMATR_MATRICULA = %3")
        .arg(Sql::Text(cipher), Sql::Text(renewalYyyymmdd), user(name));
}

QString LoginSql::FindConnection(const QString& userId)
{
    return QStringLiteral("SELECT * FROM InfoConex WHERE CodigoMatricula = %1 AND Aplicacao = %2 ")
        .arg(user(userId), module15());
}

QString LoginSql::UpdateConnection(const QString& userId, const QString& address, const QString& dateTimeLiteral)
{
    // The address is padded to 15 characters, while dateTimeLiteral is inserted as given and must
    // already be a literal of the database's dialect.
    return QStringLiteral("UPDATE InfoConex SET Conexao  = %1,         DataAtual =  %2  WHERE CodigoMatricula = %3 "
                          "AND Aplicacao = %4 ")
        .arg(Sql::Padded(address, 15), dateTimeLiteral, user(userId), module15());
}

// The same four values as UpdateConnection, for a user and module that have no row yet.
QString LoginSql::InsertConnection(const QString& userId, const QString& address, const QString& dateTimeLiteral)
{
    return QStringLiteral("INSERT INTO InfoConex ( CodigoMatricula,  Aplicacao,  Conexao,  DataAtual) VALUES (  %1, "
                          "%2,  %3,   %4)")
        .arg(user(userId), module15(), Sql::Padded(address, 15), dateTimeLiteral);
}

QString LoginSql::DeleteConnection(const QString& userId)
{
    // Deletes only this module's row for the user.
    return QStringLiteral("DELETE FROM InfoConex WHERE CodigoMatricula = %1 AND Aplicacao = %2 ")
        .arg(user(userId), module15());
}

QString LoginSql::Notifications(const QString& userId)
{
    return QStringLiteral("SELECT NOTIFICACAO FROM NOTIFICACOES WHERE Matricula = %1 ").arg(user(userId));
}

QString LoginSql::NotificationsAsHeld(const QString& userId)
{
    // Unlike Notifications, the id goes through Sql::Text as given instead of being padded to 15
    // characters.
    return QStringLiteral("SELECT  NOTIFICACAO FROM NOTIFICACOES WHERE Matricula = %1 ").arg(Sql::Text(userId));
}

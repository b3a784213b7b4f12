/*
 * Builds the SQL text for the e-mail screens' reads. Each function formats its arguments into one
 * statement through the Sql quoting helpers, so callers pass the typed values as they are and run
 * the returned text on a Database. The functions share no state and may be called in any order.
 */
#include "EmailSql.h"

#include "core/SqlQuote.h"

namespace EmailSql {

QString Sender(const QString& userId)
{
    return QStringLiteral("SELECT * FROM GRLAMATR WHERE AMATR_MATRICULA = %1 ORDER BY AMATR_MATRICULA ")
        .arg(Sql::Padded(userId, 15));
}

QString Responsible(const QString& userId)
{
    return QStringLiteral(" SELECT AMATR_NOME AS NOME, AMATR_EMAIL AS EMAIL FROM GRLAMATR WHERE AMATR_MATRICULA = %1 ")
        .arg(Sql::Padded(userId, 15));
}

QString FollowUpStatus(const QString& code)
{
    return QStringLiteral("SELECT * FROM STATUSHOCOR WHERE CODIGO = %1 ").arg(Sql::Padded(code, 2));
}

QString FollowUpStatusList()
{
    return QStringLiteral("SELECT Codigo AS CODIGO, Descricao AS NOME FROM STATUSHOCOR ORDER BY CODIGO ");
}

QString Occurrence(const QString& type, const QString& code, const QString& number)
{
    // The same three formattings (Padded 1, ZeroPadded 5, Padded 10) are used by Observations, so
    // both reads address the same occurrence key.
    return QStringLiteral("SELECT * FROM CADOCOR WHERE TIPOEMPRESA = %1 AND CODIGOEMPRESA = %2 AND Ocorrencia = %3 ")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5), Sql::Padded(number, 10));
}

QString Observations(const QString& type, const QString& code, const QString& number)
{
    return QStringLiteral("SELECT OBSERVACAO FROM OBSOCOR WHERE TipoEmpresa = %1 AND CodigoEmpresa = %2 AND "
                          "Ocorrencia = %3 ORDER BY LINHA ")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5), Sql::Padded(number, 10));
}

QString UserBook()
{
    // Rows whose address equals an empty value passed through Sql::Padded with width 50 are left
    // out, so users with a blank stored address do not reach the book.
    return QStringLiteral(" SELECT AMATR_NOME, AMATR_EMAIL FROM GRLAMATR  WHERE  AMATR_EMAIL  <> %1 ")
        .arg(Sql::Padded({}, 50));
}

QString CompanyBook(const QString& kind, const QString& code, bool responses)
{
    // %3 is always one of two fixed column names picked by the flag and never typed text: RESPOSTA
    // for responses, ENVIO otherwise.
    return QStringLiteral(" SELECT NOME, EMAIL FROM InfoEmailCFT  WHERE TIPOEMPRESA   = %1   AND  CODIGOEMPRESA = %2 "
                          "  AND  %3 = 'S' ")
        .arg(Sql::Padded(kind, 1), Sql::ZeroPadded(code, 5),
             responses ? QStringLiteral("RESPOSTA") : QStringLiteral("ENVIO"));
}

}  // namespace EmailSql

/*
 * Builds the start-up statements as text, passing every value through the SqlQuote helpers; user
 * and module keys are padded to the widths of their stored columns so they compare equal to the
 * blank-padded values.
 */
#include "StartupSql.h"

#include "SessionValues.h"
#include "SqlQuote.h"

namespace {

QString module10()
{
    // Ten characters here for DocNumero's code; AdjustedResolution pads the same module id to
    // fifteen.
    return Sql::Padded(ProgramInfo::ModuleId, 10);
}

}  // namespace

QString StartupSql::PermittedCompanies(const QString& userId)
{
    // ORDER BY 1 sorts by company code, so the first row, which LoadSessionParameters takes, is
    // the lowest permitted code.
    return QStringLiteral(
               "SELECT Permissao.CodigoEmp AS CODIGO, '0' AS NIVEL , Empresa.Nome AS NOME, Empresa.NomeAbrev AS "
               "NOMEABREV, Empresa.MOEDAPADRAO AS MOEDAPADRAO, Empresa.ENDCOBRANCA AS ENDCOBRANCA, "
               "Empresa.ENDPAGAMENTO AS ENDPAGAMENTO, Empresa.USASAI AS USASAI, Empresa.TipoEmpresa AS TipoEmpresa, "
               "Empresa.CodigoEmpresa AS CodigoEmpresa FROM Permissao, Empresa WHERE Permissao.Matricula = %1 AND "
               "Permissao.CodigoEmp = Empresa.Codigo ORDER BY 1")
        .arg(Sql::Padded(userId, 15));
}

QString StartupSql::CascadeWindows(const QString& userId)
{
    return QStringLiteral("SELECT AMBTELAS FROM PARAMAMB WHERE USUARIO = %1 ").arg(Sql::Padded(userId, 15));
}

QString StartupSql::AdjustedResolution(const QString& userId)
{
    return QStringLiteral("SELECT RESAJUSTADA FROM PARAMAMBMR WHERE USUARIO = %1 AND MODULO = %2 ")
        .arg(Sql::Padded(userId, 15), Sql::Padded(ProgramInfo::ModuleId, 15));
}

QString StartupSql::FindVersionStamp(const QString& companyCode)
{
    return QStringLiteral("SELECT * FROM DocNumero WHERE CodigoEmp = %1 AND Codigo = %2")
        .arg(Sql::Text(companyCode), module10());
}

QString StartupSql::UpdateVersionStamp(const QString& companyCode)
{
    // The version text, "6.4 Rev. 3" with the present numbers, is padded to ten characters.
    return QStringLiteral("UPDATE DocNumero SET Numero = %1 WHERE CodigoEmp = %2 AND Codigo = %3")
        .arg(Sql::Padded(ProgramInfo::VersionText(), 10), Sql::Text(companyCode), module10());
}

QString StartupSql::InsertVersionStamp(const QString& companyCode)
{
    // No column list, so the three values go into DocNumero's columns by position.
    return QStringLiteral("INSERT INTO DocNumero VALUES ( %1, %2, %3) ")
        .arg(Sql::Text(companyCode), module10(), Sql::Padded(ProgramInfo::VersionText(), 10));
}

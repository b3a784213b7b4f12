/*
 * Builds the INSERT statements of the occurrence fixture described below for a given engine. Three
 * builders render an occurrence, a response and a follow-up with their fixed columns filled in,
 * and Statements() lists them after the company, status and type rows whose codes they use, ending
 * with one occurrence's observation lines. Every date passes through SqlDate or SqlDateTime with
 * the engine kind, so the same list loads on SQLite and PostgreSQL. The caller runs the list in
 * order.
 */
#pragma once

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "db/Database.h"

#include <QStringList>

// A small set of occurrences for the occurrence query and the occurrence situation, seen on Thursday
// 10/12/2026 09:30 (the tests' clock):
//
//   C00001 0000000001 "Falha na REDE local"  REDE, active, registered Fri 04/12 10:00, due 11/12 10:00, open;
//                                             responses of 07/12 14:30 (concluded) and 08/12 09:15 (not),
//                                             a follow-up of 09/12 10:00 with an attachment and a long text.
//   C00001 0000000002 "Impressora da REDE"    REDE, active, due Wed 09/12 08:00, open: late, no children.
//   C00001 0000000003 "Backup"                SUPORTE, active, registered Fri 27/11 10:00, due Mon 30/11 10:00,
//                                             concluded Mon 30/11: on time, 1,00 business day; one response.
//   C00001 0000000004 "Senha na REDE"         REDE, inactive status, open, due 14/12; one follow-up.
//   C00002 0000000001 "REDE"                  SUPORTE, active, registered Tue 08/12 09:00, due 14/12, open.
//   C00002 0000000002 "Troca de monitor"      SUPORTE, active, registered 08/12 11:00, due 15/12, open;
//                                             concluded late in the "Retorno" sense: none (still open).
// Descriptions and texts are stored blank-padded, as the register stores them.
namespace OccurrenceQueryFixture {

// Appends zero seconds to a twelve-digit DDMMYYYYHHMM moment, giving the fourteen-digit
// DDMMYYYYHHMMSS form SqlDateTime takes.
inline QString moment(const QString& ddmmyyyyhhnn, const QString& kind)
{
    return SqlDateTime(ddmmyyyyhhnn + QStringLiteral("00"), kind);
}

// number is zero-padded to ten digits, so "1" is stored as 0000000001, the key the observation
// rows and the response and follow-up builders also use; the occurrence type is padded to ten,
// matching the blank-padded codes of TIPOOCOR.
inline QString occurrence(const QString& type, const QString& code, const QString& number, const QString& description,
                          const QString& occurrenceType, const QString& status, const QString& registered,
                          const QString& due, const QString& concluded, const QString& kind)
{
    // An empty concluded leaves Conclusao NULL, meaning still open; otherwise it is an eight-digit
    // DDMMYYYY date through SqlDate. The remaining columns take the same literals in every row,
    // with MatrConc blank and DataAtual NULL.
    return QStringLiteral(
               "INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, "
               "Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
               "DataAtual, CodigoMatricula) VALUES (") +
           Sql::Text(type) + QLatin1Char(',') + Sql::Text(code) + QLatin1Char(',') + Sql::ZeroPadded(number, 10) +
           QLatin1Char(',') + Sql::Padded(description, 80) + QStringLiteral(", 'Carla Cliente       ', ") +
           Sql::Padded(occurrenceType, 10) + QLatin1Char(',') + Sql::Text(status) + QLatin1Char(',') +
           moment(registered, kind) + QLatin1Char(',') + moment(due, kind) + QLatin1Char(',') +
           (concluded.isEmpty() ? QStringLiteral("NULL") : SqlDate(concluded, kind)) +
           QStringLiteral(", 'DEMO           ', 'CTR1           ', '01', 'MATRIZ  ', 'DEMO           ', "
                          "'               ', NULL, 'DEMO           ')");
}

// Responses are always of company type C. delivered fills both DATARESP and DATAATUAL, while date
// goes to REGISTRO with hhmm in HORA; done is the concluded flag, S or N, the text is padded to
// 5000 and DOCUMENTO is blank.
inline QString response(const QString& code, const QString& number, const QString& date, const QString& hhmm,
                        const QString& delivered, const QString& text, const QString& done, const QString& kind)
{
    return QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                          "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES ('C', ") +
           Sql::Text(code) + QLatin1Char(',') + Sql::ZeroPadded(number, 10) + QLatin1Char(',') + SqlDate(date, kind) +
           QLatin1Char(',') + Sql::Text(hhmm) + QStringLiteral(", 'DEMO           ', ") + SqlDate(delivered, kind) +
           QLatin1Char(',') + Sql::Padded(text, 5000) + QLatin1Char(',') + Sql::Padded(QString(), 80) +
           QLatin1Char(',') + Sql::Text(done) + QLatin1Char(',') + SqlDate(delivered, kind) +
           QStringLiteral(", 'DEMO           ')");
}

// Follow-ups are always of company type C with status CT, the code of the one STATUSHOCOR row in
// the list, and always marked concluded with S; date fills both REGISTRO and DATAATUAL.
inline QString followUp(const QString& code, const QString& number, const QString& date, const QString& hhmm,
                        const QString& subject, const QString& text, const QString& attachment, const QString& kind)
{
    // The contact is fixed and padded to 55 like the subject, VALOR is zero, the text is padded to
    // 5000 and the attachment to 80, so no attachment stores blanks only.
    return QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                          "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES ('C', ") +
           Sql::Text(code) + QLatin1Char(',') + Sql::ZeroPadded(number, 10) + QLatin1Char(',') + SqlDate(date, kind) +
           QLatin1Char(',') + Sql::Text(hhmm) + QStringLiteral(", 'CT', 'DEMO           ', ") +
           Sql::Padded(QStringLiteral("Ana"), 55) + QLatin1Char(',') + Sql::Padded(subject, 55) + QStringLiteral(", 0, ") +
           Sql::Padded(text, 5000) + QLatin1Char(',') + Sql::Padded(attachment, 80) + QStringLiteral(", 'S', ") +
           SqlDate(date, kind) + QLatin1Char(')');
}

// The long follow-up text: 100 characters, printed as a piece of 90 and one of 10.
inline QString LongText()
{
    return QStringLiteral("Cliente informou que a rede voltou a cair no periodo da tarde; ") +
           QStringLiteral("tecnico agendado para sexta-feira.");
}

// Reference rows come first, then the occurrences, then their responses, follow-ups and
// observations. Only the rows built by occurrence, response and followUp carry dates, so kind
// matters only for them.
inline QStringList Statements(const QString& kind)
{
    return {
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES "
                       "('C', '00001', 'Alfa Comercio Ltda', 'ALFA')"),
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES "
                       "('C', '00002', 'Beta Servicos SA', 'BETA')"),
        QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
        QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('IN', 'Inativa', 'N')"),
        QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CT', 'Contato', 'S')"),
        QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('REDE      ', 'Rede', 'S')"),
        QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUPORTE   ', 'Suporte', 'S')"),
        occurrence("C", "00001", "1", "Falha na REDE local", "REDE", "AB", "041220261000", "111220261000", {}, kind),
        occurrence("C", "00001", "2", "Impressora da REDE", "REDE", "AB", "071220260800", "091220260800", {}, kind),
        occurrence("C", "00001", "3", "Backup", "SUPORTE", "AB", "271120261000", "301120261000", "30112026", kind),
        occurrence("C", "00001", "4", "Senha na REDE", "REDE", "IN", "081220261000", "141220261000", {}, kind),
        occurrence("C", "00002", "1", "REDE", "SUPORTE", "AB", "081220260900", "141220260900", {}, kind),
        occurrence("C", "00002", "2", "Troca de monitor", "SUPORTE", "AB", "081220261100", "151220261100", {}, kind),
        response("00001", "1", "07122026", "1430", "07122026", "Primeira resposta ao cliente", "S", kind),
        response("00001", "1", "08122026", "0915", "09122026", "Segunda resposta", "N", kind),
        response("00001", "3", "30112026", "0900", "30112026", "Backup refeito", "S", kind),
        followUp("00001", "1", "09122026", "1000", "Retorno por telefone", LongText(),
                 QStringLiteral("\\\\\\\\srv\\\\anexos\\\\foto.png"), kind),
        followUp("00001", "4", "09122026", "1100", "Senha trocada", QStringLiteral("Feito"), QString(), kind),
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000001', '01', 'Rede cai toda tarde')"),
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000001', '02', '                    ')"),
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000001', '03', 'Switch do andar 2')"),
    };
}

}  // namespace OccurrenceQueryFixture

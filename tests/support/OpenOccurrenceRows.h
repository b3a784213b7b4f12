#pragma once

#include <QStringList>

// An open occurrence of client C00001 (type SUP, status AB, registered on 01/12/2026) and the follow-up
// status CT: what the e-mail rules find for an occurrence's mail.
inline QStringList OpenOccurrenceRows()
{
    return {
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00001', 'Um')"),
        QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
        QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
        QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                   "Status, Cadastro, Prevista, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                   "DataAtual, CodigoMatricula) VALUES ('C', '00001', '0000000001', 'Ocorrencia', 'Joao', "
                   "'SUP       ', 'AB', '2026-12-01 08:00:00', '2026-12-03 08:00:00', 'DEMO           ', "
                   "'CTR1           ', '01', '0001    ', 'DEMO           ', '               ', "
                   "'2026-12-01 00:00:00', 'DEMO           ')"),
        QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CT', 'Contato', 'S')"),
    };
}

#!/bin/bash
# Creates a suite database for grid_fill_bench: the schema, the code tables and as many occurrences
# (CADOCOR rows) as asked, with texts of realistic length and accents. Deterministic: the same count
# gives the same rows.
#   bash bench/make_bench_db.sh FILE [OCCURRENCES]      (default 100000)
set -euo pipefail

file=${1:?usage: make_bench_db.sh FILE [OCCURRENCES]}
count=${2:-100000}
schema="$(cd "$(dirname "$0")/.." && pwd)/schema/sqlite.sql"

rm -f "$file"
sqlite3 "$file" <<SQL
.read $schema
BEGIN;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_EMAIL, AMATR_STS_ATIVA)
SELECT printf('%-15s', 'USU' || printf('%03d', i)),
       (SELECT v FROM (SELECT 0 k, 'João' v UNION ALL SELECT 1, 'Maria' UNION ALL SELECT 2, 'José'
                       UNION ALL SELECT 3, 'Ângela' UNION ALL SELECT 4, 'Sebastião') WHERE k = i % 5)
         || ' ' ||
       (SELECT v FROM (SELECT 0 k, 'da Conceição Araújo' v UNION ALL SELECT 1, 'Gonçalves'
                       UNION ALL SELECT 2, 'Simões de Magalhães' UNION ALL SELECT 3, 'Lopes'
                       UNION ALL SELECT 4, 'Brandão Figueiredo' UNION ALL SELECT 5, 'Azevedo') WHERE k = i % 6),
       'usu' || i || '@empresa.com.br', 'S'
FROM n;

INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES
 ('ERRO      ', 'Erro de sistema', 'S'), ('DUVIDA    ', 'Dúvida de utilização', 'S'),
 ('MELHORIA  ', 'Solicitação de melhoria', 'S'), ('INSTAL    ', 'Instalação e configuração', 'S'),
 ('TREIN     ', 'Treinamento de usuários', 'S'), ('RELAT     ', 'Relatório personalizado', 'S'),
 ('INTEGR    ', 'Integração com terceiros', 'S'), ('LENTIDAO  ', 'Lentidão / desempenho', 'N');

INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES
 ('AB', 'Aberta', 'S'), ('AN', 'Em análise', 'S'), ('DS', 'Em desenvolvimento', 'S'),
 ('HM', 'Em homologação no cliente', 'S'), ('AG', 'Aguardando retorno', 'S'), ('CO', 'Concluída', 'N');

INSERT INTO Empresa (Codigo, Nome, NomeAbrev) VALUES
 ('01', 'Mirt Sistemas de Gestão Ltda', 'MIRT SP'), ('02', 'Mirt Sistemas Filial Rio', 'MIRT RJ'),
 ('03', 'Mirt Sistemas Filial Belo Horizonte', 'MIRT BH');

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
INSERT INTO Unidade (CodigoEmp, Codigo, Nome, NomeAbrev)
SELECT printf('%02d', i % 3 + 1), printf('%-8s', 'UN' || printf('%02d', i)),
       'Unidade de atendimento ' || i, 'Atendimento ' || printf('%02d', i)
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_CIDADE, AEMPR_ESTADO)
SELECT 'C', printf('%05d', i),
       (SELECT v FROM (SELECT 0 k, 'Comércio de Alimentos' v UNION ALL SELECT 1, 'Indústria Metalúrgica'
                       UNION ALL SELECT 2, 'Distribuidora de Peças' UNION ALL SELECT 3, 'Transportes e Logística'
                       UNION ALL SELECT 4, 'Construções e Incorporações') WHERE k = i % 5)
         || ' ' || (SELECT v FROM (SELECT 0 k, 'São Jorge' v UNION ALL SELECT 1, 'Boa Esperança'
                                   UNION ALL SELECT 2, 'Três Irmãos' UNION ALL SELECT 3, 'Paraná') WHERE k = i % 4)
         || ' Ltda', 'CLIENTE ' || printf('%05d', i),
       (SELECT v FROM (SELECT 0 k, 'São Paulo' v UNION ALL SELECT 1, 'Belo Horizonte' UNION ALL SELECT 2, 'Curitiba'
                       UNION ALL SELECT 3, 'Ribeirão Preto') WHERE k = i % 4), 'SP'
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_STATUS, AAPLC_ENCERRADA, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR)
SELECT printf('%-15s', 'CT' || printf('%06d', i)),
       (SELECT v FROM (SELECT 0 k, 'Contrato de manutenção do sistema de gestão' v
                       UNION ALL SELECT 1, 'Suporte técnico mensal' UNION ALL SELECT 2, 'Projeto de implantação fiscal'
                       UNION ALL SELECT 3, 'Consultoria em logística e expedição') WHERE k = i % 4),
       'CONTR ' || i, 'A', 'N', 'C', printf('%05d', (i - 1) % 5000 + 1)
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $count),
     problema(k, v) AS (VALUES (0, 'Falha na emissão da nota fiscal eletrônica'), (1, 'Erro ao gerar boleto'),
                               (2, 'Solicitação de novo relatório de vendas por região'), (3, 'Dúvida no fechamento'),
                               (4, 'Lentidão na consulta de títulos a receber'), (5, 'Integração bancária rejeitada'),
                               (6, 'Cálculo de impostos divergente'), (7, 'Usuário sem acesso')),
     detalhe(k, v) AS (VALUES (0, ''), (1, ' após atualização'), (2, ' no módulo financeiro'),
                              (3, ' — cliente pede urgência'), (4, ' desde a última versão instalada no servidor')),
     tipo(k, v) AS (SELECT row_number() OVER (ORDER BY CODIGO) - 1, CODIGO FROM TIPOOCOR),
     situacao(k, v) AS (SELECT row_number() OVER (ORDER BY CODIGO) - 1, CODIGO FROM STATUSOCOR)
INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, Status, Cadastro,
                     Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, DataAtual,
                     CodigoMatricula)
SELECT 'C', printf('%05d', (i - 1) % 5000 + 1), printf('%010d', (i - 1) / 5000 + 1),
       (SELECT v FROM problema WHERE k = i % 8) || (SELECT v FROM detalhe WHERE k = i % 5),
       (SELECT v FROM (SELECT 0 k, 'Sr. Antônio' v UNION ALL SELECT 1, 'Dona Cecília Ramos'
                       UNION ALL SELECT 2, 'Depto. Fiscal') WHERE k = i % 3),
       (SELECT v FROM tipo WHERE k = i % 8),
       (SELECT v FROM situacao WHERE k = i % 6),
       datetime('2022-01-03 08:00:00', '+' || (i % 1100) || ' days', '+' || (i % 9) || ' hours', '+' || (i % 60) || ' minutes'),
       datetime('2022-01-10 18:00:00', '+' || (i % 1100) || ' days'),
       CASE WHEN i % 3 = 0 THEN date('2022-01-08', '+' || (i % 1100) || ' days') || ' 00:00:00' END,
       printf('%-15s', 'USU' || printf('%03d', i % 200 + 1)),
       printf('%-15s', 'CT' || printf('%06d', i % 2000 + 1)),
       printf('%02d', i % 3 + 1), printf('%-8s', 'UN' || printf('%02d', (i % 4) * 3 + i % 3)),
       printf('%-15s', 'USU' || printf('%03d', i % 97 + 1)),
       printf('%-15s', CASE WHEN i % 3 = 0 THEN 'USU' || printf('%03d', i % 53 + 1) ELSE '' END),
       datetime('2022-01-12 00:00:00', '+' || (i % 1100) || ' days'),
       printf('%-15s', 'USU' || printf('%03d', i % 31 + 1))
FROM n;

COMMIT;
SQL
echo "$file: $(sqlite3 "$file" 'SELECT COUNT(*) FROM CADOCOR') occurrences"

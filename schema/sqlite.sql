-- Suite database, SQLite dialect.
-- Dates and date-times are stored as text 'YYYY-MM-DD HH:MM:SS' (a date at 00:00:00),
-- declared VARCHAR(19) so that they keep text affinity.
-- Text columns are VARCHAR: the program stores its values blank-padded to the width itself.
-- Digit dates (YYYYMMDD) and times (HHMM) are plain text columns of that width.
-- Same tables, columns and column order as the other dialect's file.

-- ========================================================================
-- Users and access
-- ========================================================================

-- users of the suite: registration code (matricula), password and rights
CREATE TABLE GRLAMATR (
    AMATR_MATRICULA VARCHAR(15) NOT NULL,
    -- password enciphered, up to 8 characters
    AMATR_SENHA     VARCHAR(8),
    -- date of the last password change YYYYMMDD, 00000000 forces a change
    AMATR_RENOVA    VARCHAR(8),
    AMATR_NOME      VARCHAR(40),
    AMATR_EMAIL     VARCHAR(50),
    -- S active user
    AMATR_STS_ATIVA VARCHAR(1),
    -- rights on register companies per kind, 1 allowed
    AMATR_EMPRESA_C VARCHAR(1),
    AMATR_EMPRESA_F VARCHAR(1),
    AMATR_EMPRESA_T VARCHAR(1),
    AMATR_EMPRESA_R VARCHAR(1),
    AMATR_EMPRESA_O VARCHAR(1),
    PRIMARY KEY (AMATR_MATRICULA)
);

-- suite companies a user may work for, one row per user and company
CREATE TABLE Permissao (
    Matricula  VARCHAR(15) NOT NULL,
    CodigoEmp  VARCHAR(2) NOT NULL,
    Prioridade INTEGER,
    PRIMARY KEY (Matricula, CodigoEmp)
);

-- ========================================================================
-- Suite companies and units
-- ========================================================================

-- the suite's own companies
CREATE TABLE Empresa (
    Codigo        VARCHAR(2) NOT NULL,
    Nome          VARCHAR(60),
    NomeAbrev     VARCHAR(20),
    MOEDAPADRAO   VARCHAR(3),
    ENDCOBRANCA   VARCHAR(80),
    ENDPAGAMENTO  VARCHAR(80),
    USASAI        VARCHAR(1),
    -- the company itself in the company register (SUPAEMPR)
    TipoEmpresa   VARCHAR(1),
    CodigoEmpresa VARCHAR(5),
    PRIMARY KEY (Codigo)
);

-- units (branches) of a suite company
CREATE TABLE Unidade (
    CodigoEmp VARCHAR(2) NOT NULL,
    Codigo    VARCHAR(8) NOT NULL,
    Nome      VARCHAR(50),
    NomeAbrev VARCHAR(20),
    PRIMARY KEY (CodigoEmp, Codigo)
);

-- ========================================================================
-- Company register: clients, suppliers, carriers, representatives, others
-- ========================================================================

-- company register, keyed by kind (C F T R O) and five-digit code
CREATE TABLE SUPAEMPR (
    -- C client, F supplier, T carrier, R representative, O other
    AEMPR_TIPO         VARCHAR(1) NOT NULL,
    -- zero-padded digits
    AEMPR_CODIGO       VARCHAR(5) NOT NULL,
    AEMPR_RAZAO_SOCIAL VARCHAR(55),
    AEMPR_NOME_ABREV   VARCHAR(20),
    -- a GRLASTEM code
    AEMPR_STATUS       VARCHAR(2),
    -- F person (CPF), anything else company (CNPJ)
    AEMPR_CGC_CPF      VARCHAR(1),
    -- CNPJ with a leading position that is not shown
    AEMPR_CGC          VARCHAR(15),
    AEMPR_CPF          VARCHAR(11),
    AEMPR_RUA_AV       VARCHAR(50),
    AEMPR_NRO          INTEGER,
    AEMPR_COMPL        VARCHAR(30),
    AEMPR_BAIRRO_DIST  VARCHAR(30),
    AEMPR_CIDADE       VARCHAR(30),
    AEMPR_ESTADO       VARCHAR(2),
    -- postal code digits, shown zero-padded to 8
    AEMPR_CEP          VARCHAR(8),
    AEMPR_PAIS         VARCHAR(20),
    AEMPR_INSC_MUN     VARCHAR(20),
    AEMPR_INSC_EST     VARCHAR(20),
    -- YYYYMMDD
    AEMPR_DT_CADASTRO  VARCHAR(8),
    -- YYYYMMDD
    AEMPR_DT_ULT_ATUAL VARCHAR(8),
    -- code of the sales representative (a row of kind R)
    AEMPR_REPR         VARCHAR(5),
    AEMPR_NOME_CONT1   VARCHAR(40),
    AEMPR_NOME_CONT2   VARCHAR(40),
    AEMPR_NOME_CONT3   VARCHAR(40),
    AEMPR_FONE_CONT1   VARCHAR(20),
    AEMPR_FONE_CONT2   VARCHAR(20),
    AEMPR_FONE_CONT3   VARCHAR(20),
    AEMPR_TELEX_CONT1  VARCHAR(20),
    AEMPR_TELEX_CONT2  VARCHAR(20),
    AEMPR_TELEX_CONT3  VARCHAR(20),
    AEMPR_FAX_CONT1    VARCHAR(20),
    AEMPR_FAX_CONT2    VARCHAR(20),
    PRIMARY KEY (AEMPR_TIPO, AEMPR_CODIGO)
);
CREATE INDEX IX_SUPAEMPR_NOME_ABREV ON SUPAEMPR (AEMPR_NOME_ABREV);
CREATE INDEX IX_SUPAEMPR_RAZAO_SOCIAL ON SUPAEMPR (AEMPR_RAZAO_SOCIAL);

-- alternative addresses of a register company
CREATE TABLE SUPAENDR (
    AENDR_TIPO_EMPR   VARCHAR(1) NOT NULL,
    AENDR_CODIGO      VARCHAR(5) NOT NULL,
    AENDR_NUM_ENDER   INTEGER NOT NULL,
    AENDR_RUA_AV      VARCHAR(50),
    AENDR_NRO         INTEGER,
    AENDR_COMPL       VARCHAR(30),
    AENDR_BAIRRO_DIST VARCHAR(30),
    AENDR_CEP         VARCHAR(8),
    AENDR_CIDADE      VARCHAR(30),
    AENDR_ESTADO      VARCHAR(2),
    AENDR_PAIS        VARCHAR(20),
    AENDR_CGC_CPF     VARCHAR(1),
    AENDR_CGC         VARCHAR(15),
    AENDR_CPF         VARCHAR(11),
    AENDR_INSC_EST    VARCHAR(20),
    PRIMARY KEY (AENDR_TIPO_EMPR, AENDR_CODIGO, AENDR_NUM_ENDER)
);

-- representative data: zone of work and commission type
CREATE TABLE SUPADREP (
    ADREP_TIPO      VARCHAR(1) NOT NULL,
    ADREP_CODIGO    VARCHAR(5) NOT NULL,
    -- a GRLAZONA code
    ADREP_ZONA_ATUA VARCHAR(2),
    -- a GRLATICO code
    ADREP_TIPO_COMI VARCHAR(1),
    PRIMARY KEY (ADREP_TIPO, ADREP_CODIGO)
);

-- holders of a register company
CREATE TABLE InfoExtCFT (
    TipoEmpresa   VARCHAR(1) NOT NULL,
    CodigoEmpresa VARCHAR(5) NOT NULL,
    NomeTitular1  VARCHAR(55),
    NomeTitular2  VARCHAR(55),
    NomeTitular3  VARCHAR(55),
    -- 00000000000000 when there is no holder CNPJ
    CGCTitular1   VARCHAR(15),
    CGCTitular2   VARCHAR(15),
    CGCTitular3   VARCHAR(15),
    -- 00000000000 when there is no holder CPF
    CPFTitular1   VARCHAR(11),
    CPFTitular2   VARCHAR(11),
    CPFTitular3   VARCHAR(11),
    -- 0000000000 followed by a blank when there is no telephone
    Telefone1     VARCHAR(11),
    Telefone2     VARCHAR(11),
    Telefone3     VARCHAR(11),
    EMail1        VARCHAR(50),
    EMail2        VARCHAR(50),
    PRIMARY KEY (TipoEmpresa, CodigoEmpresa)
);

-- collection bank data of a register company
CREATE TABLE InfoCobCFT (
    TipoEmpresa    VARCHAR(1) NOT NULL,
    CodigoEmpresa  VARCHAR(5) NOT NULL,
    CodigoBanco    VARCHAR(3),
    CodigoAgencia  VARCHAR(10),
    CodigoConta    VARCHAR(12),
    CodigoCarteira VARCHAR(3),
    PRIMARY KEY (TipoEmpresa, CodigoEmpresa)
);

-- payment bank data per suite company and unit
CREATE TABLE CPAAEMDF (
    AEMDF_EMPRESA    VARCHAR(2) NOT NULL,
    AEMDF_UNIDADE    VARCHAR(8) NOT NULL,
    AEMDF_TIPO       VARCHAR(1) NOT NULL,
    AEMDF_CODIGO     VARCHAR(5) NOT NULL,
    AEMDF_BANCO      VARCHAR(3),
    AEMDF_AGENCIA    VARCHAR(10),
    AEMDF_CONTA_CORR VARCHAR(12),
    AEMDF_FORMA_PGTO VARCHAR(2),
    PRIMARY KEY (AEMDF_EMPRESA, AEMDF_UNIDADE, AEMDF_TIPO, AEMDF_CODIGO)
);

-- PIX transfer key of a register company
CREATE TABLE INFOPIXCFT (
    TipoEmpresa   VARCHAR(1) NOT NULL,
    CodigoEmpresa VARCHAR(5) NOT NULL,
    CHAVEPIX      VARCHAR(77),
    PRIMARY KEY (TipoEmpresa, CodigoEmpresa)
);

-- credit situation, credit limit and market of a register company
CREATE TABLE InfoCredCFT (
    TipoEmpresa   VARCHAR(1) NOT NULL,
    CodigoEmpresa VARCHAR(5) NOT NULL,
    -- a SituacaoCred code
    SituacaoCred  VARCHAR(2),
    LimiteCred    NUMERIC(15,2),
    -- a GRLAMERC code
    Mercado       VARCHAR(3),
    PRIMARY KEY (TipoEmpresa, CodigoEmpresa)
);

-- ========================================================================
-- Suite code tables
-- ========================================================================

-- company statuses
CREATE TABLE GRLASTEM (
    ASTEM_CODIGO    VARCHAR(2) NOT NULL,
    ASTEM_DESCRICAO VARCHAR(30),
    ASTEM_ABREVIADA VARCHAR(10),
    -- S inactive, N active
    ASTEM_INATIVO   VARCHAR(1),
    PRIMARY KEY (ASTEM_CODIGO)
);

-- zones of work of the representatives
CREATE TABLE GRLAZONA (
    AZONA_CODIGO    VARCHAR(2) NOT NULL,
    AZONA_DESCRICAO VARCHAR(30),
    AZONA_ABREVIADA VARCHAR(10),
    PRIMARY KEY (AZONA_CODIGO)
);

-- commission types of the representatives
CREATE TABLE GRLATICO (
    ATICO_CODIGO    VARCHAR(1) NOT NULL,
    ATICO_DESCRICAO VARCHAR(30),
    ATICO_ABREVIADA VARCHAR(10),
    PRIMARY KEY (ATICO_CODIGO)
);

-- markets
CREATE TABLE GRLAMERC (
    AMERC_CODIGO    VARCHAR(3) NOT NULL,
    AMERC_DESCRICAO VARCHAR(30),
    AMERC_ABREVIADA VARCHAR(10),
    PRIMARY KEY (AMERC_CODIGO)
);

-- credit situations
CREATE TABLE SituacaoCred (
    Codigo VARCHAR(2) NOT NULL,
    Nome   VARCHAR(40),
    PRIMARY KEY (Codigo)
);

-- credit ranges: a range covers limits up to QtdReferencias times Referencia
CREATE TABLE TabLimCred (
    Codigo         VARCHAR(2) NOT NULL,
    Descricao      VARCHAR(40),
    QtdReferencias INTEGER,
    Referencia     NUMERIC(15,2),
    PRIMARY KEY (Codigo)
);

-- sales families
CREATE TABLE GRLAFAVE (
    AFAVE_CODIGO    VARCHAR(10) NOT NULL,
    AFAVE_DESCRICAO VARCHAR(40),
    PRIMARY KEY (AFAVE_CODIGO)
);

-- ========================================================================
-- Contracts and projects (Aplicacao)
-- ========================================================================

-- contracts and projects of the client companies
CREATE TABLE GRLAAPLC (
    AAPLC_CODIGO    VARCHAR(15) NOT NULL,
    AAPLC_DESCRICAO VARCHAR(80),
    AAPLC_ABREVIADA VARCHAR(20),
    -- dates YYYYMMDD, 00000000 when never filled
    AAPLC_DATA_CAD  VARCHAR(8),
    AAPLC_DATA_INI  VARCHAR(8),
    AAPLC_DATA_ATU  VARCHAR(8),
    AAPLC_DATA_ENC  VARCHAR(8),
    -- user who closed the contract
    AAPLC_MATR_ENC  VARCHAR(15),
    AAPLC_STATUS    VARCHAR(1),
    -- S closed, N open
    AAPLC_ENCERRADA VARCHAR(1),
    -- client company in SUPAEMPR
    AAPLC_TIPO_EMPR VARCHAR(1),
    AAPLC_COD_EMPR  VARCHAR(5),
    PRIMARY KEY (AAPLC_CODIGO)
);
CREATE INDEX IX_GRLAAPLC_EMPR ON GRLAAPLC (AAPLC_TIPO_EMPR, AAPLC_COD_EMPR);

-- per suite company and unit detail of a contract, with the areas allowed to use it
CREATE TABLE GRLAAPDT (
    AAPDT_APLICACAO   VARCHAR(15) NOT NULL,
    AAPDT_EMPRESA     VARCHAR(2) NOT NULL,
    AAPDT_UNIDADE     VARCHAR(8) NOT NULL,
    -- accounting centre
    AAPDT_CENTRO      VARCHAR(15),
    -- area flags S or N: payables, receivables, accounting, budget, fixed assets
    AAPDT_PERMITE_CPG VARCHAR(1),
    AAPDT_PERMITE_CRB VARCHAR(1),
    AAPDT_PERMITE_CTB VARCHAR(1),
    AAPDT_PERMITE_ORC VARCHAR(1),
    AAPDT_PERMITE_ATV VARCHAR(1),
    PRIMARY KEY (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE)
);

-- a row marks an application as a contract or project of a suite company
CREATE TABLE INFOCONTR (
    Aplicacao VARCHAR(15) NOT NULL,
    CodigoEmp VARCHAR(2) NOT NULL,
    PRIMARY KEY (Aplicacao, CodigoEmp)
);

-- ========================================================================
-- Financial documents (payables P, receivables R) and bank accounts
-- ========================================================================

-- payable documents
CREATE TABLE DocumentoP (
    CodigoEmp       VARCHAR(2) NOT NULL,
    CodigoUnidade   VARCHAR(8) NOT NULL,
    TipoEmpresa     VARCHAR(1) NOT NULL,
    CodigoEmpresa   VARCHAR(5) NOT NULL,
    CodigoDocumento VARCHAR(10) NOT NULL,
    Serie           VARCHAR(5) NOT NULL,
    Numero          VARCHAR(10) NOT NULL,
    Emissao         VARCHAR(19),
    Cadastro        VARCHAR(19),
    ValorTotal      NUMERIC(15,2),
    -- T  cancelled payable, C  cancelled receivable
    Status          VARCHAR(2),
    PRIMARY KEY (CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa, CodigoDocumento, Serie, Numero)
);
CREATE INDEX IX_DOCUMENTOP_EMPRESA ON DocumentoP (TipoEmpresa, CodigoEmpresa);

-- receivable documents (numbered per suite company and unit)
CREATE TABLE DocumentoR (
    CodigoEmp       VARCHAR(2) NOT NULL,
    CodigoUnidade   VARCHAR(8) NOT NULL,
    TipoEmpresa     VARCHAR(1) NOT NULL,
    CodigoEmpresa   VARCHAR(5) NOT NULL,
    CodigoDocumento VARCHAR(10) NOT NULL,
    Serie           VARCHAR(5) NOT NULL,
    Numero          VARCHAR(10) NOT NULL,
    Emissao         VARCHAR(19),
    Cadastro        VARCHAR(19),
    ValorTotal      NUMERIC(15,2),
    -- T  cancelled payable, C  cancelled receivable
    Status          VARCHAR(2),
    PRIMARY KEY (CodigoEmp, CodigoUnidade, CodigoDocumento, Serie, Numero)
);
CREATE INDEX IX_DOCUMENTOR_EMPRESA ON DocumentoR (TipoEmpresa, CodigoEmpresa);

-- installments of the payable documents
CREATE TABLE ParcelaP (
    CodigoEmp        VARCHAR(2) NOT NULL,
    CodigoUnidade    VARCHAR(8) NOT NULL,
    TipoEmpresa      VARCHAR(1) NOT NULL,
    CodigoEmpresa    VARCHAR(5) NOT NULL,
    CodigoDocumento  VARCHAR(10) NOT NULL,
    Serie            VARCHAR(5) NOT NULL,
    Numero           VARCHAR(10) NOT NULL,
    -- installment number within the document
    Parcela          VARCHAR(3) NOT NULL,
    -- settlement date, NULL while open
    Recebimento      VARCHAR(19),
    -- PAGPARCAN and RECPARCAN mark cancelled installments
    DoctoRecebimento VARCHAR(10),
    Valor            NUMERIC(15,2),
    ValorMulta       NUMERIC(15,2),
    ValorJuros       NUMERIC(15,2),
    ValorDesconto    NUMERIC(15,2),
    ValorIRRF        NUMERIC(15,2),
    ValorINSS        NUMERIC(15,2),
    ValorCSLL        NUMERIC(15,2),
    ValorCOFINS      NUMERIC(15,2),
    ValorPIS         NUMERIC(15,2),
    ValorISS         NUMERIC(15,2),
    ValorOutroD      NUMERIC(15,2),
    ValorOutroC      NUMERIC(15,2),
    ValorRURAL       NUMERIC(15,2),
    ValorRAT         NUMERIC(15,2),
    ValorSENAR       NUMERIC(15,2),
    PRIMARY KEY (CodigoEmp, CodigoUnidade, TipoEmpresa, CodigoEmpresa, CodigoDocumento, Serie, Numero, Parcela)
);

-- installments of the receivable documents
CREATE TABLE ParcelaR (
    CodigoEmp        VARCHAR(2) NOT NULL,
    CodigoUnidade    VARCHAR(8) NOT NULL,
    TipoEmpresa      VARCHAR(1),
    CodigoEmpresa    VARCHAR(5),
    CodigoDocumento  VARCHAR(10) NOT NULL,
    Serie            VARCHAR(5) NOT NULL,
    Numero           VARCHAR(10) NOT NULL,
    -- installment number within the document
    Parcela          VARCHAR(3) NOT NULL,
    -- settlement date, NULL while open
    Recebimento      VARCHAR(19),
    -- PAGPARCAN and RECPARCAN mark cancelled installments
    DoctoRecebimento VARCHAR(10),
    Valor            NUMERIC(15,2),
    ValorMulta       NUMERIC(15,2),
    ValorJuros       NUMERIC(15,2),
    ValorDesconto    NUMERIC(15,2),
    ValorIRRF        NUMERIC(15,2),
    ValorINSS        NUMERIC(15,2),
    ValorCSLL        NUMERIC(15,2),
    ValorCOFINS      NUMERIC(15,2),
    ValorPIS         NUMERIC(15,2),
    ValorISS         NUMERIC(15,2),
    ValorOutroD      NUMERIC(15,2),
    ValorOutroC      NUMERIC(15,2),
    PRIMARY KEY (CodigoEmp, CodigoUnidade, CodigoDocumento, Serie, Numero, Parcela)
);

-- default bank account of a suite company per kind (AD advances)
CREATE TABLE ContaPadrao (
    CodigoEmp     VARCHAR(2) NOT NULL,
    Tipo          VARCHAR(2) NOT NULL,
    CodigoBanco   VARCHAR(3),
    CodigoAgencia VARCHAR(10),
    CodigoConta   VARCHAR(12),
    PRIMARY KEY (CodigoEmp, Tipo)
);

-- bank accounts, Codigo is register kind, code and six blanks
CREATE TABLE Conta (
    CodigoEmp     VARCHAR(2) NOT NULL,
    CodigoBanco   VARCHAR(3) NOT NULL,
    CodigoAgencia VARCHAR(10) NOT NULL,
    Codigo        VARCHAR(12) NOT NULL,
    PRIMARY KEY (CodigoEmp, CodigoBanco, CodigoAgencia, Codigo)
);

-- ========================================================================
-- Sales orders and invoices (read for the client header of the occurrence register)
-- ========================================================================

-- sales orders, read only for the date of a client's last order
CREATE TABLE VNDAPECD (
    APECD_EMPRESA     VARCHAR(2),
    APECD_TIPO_CLI    VARCHAR(1),
    APECD_CLIENTE     VARCHAR(5),
    -- YYYYMMDD
    APECD_DATA_CADAST VARCHAR(8)
);
CREATE INDEX IX_VNDAPECD_CLIENTE ON VNDAPECD (APECD_TIPO_CLI, APECD_CLIENTE);

-- invoices, read only for the date of a client's last outgoing invoice
CREATE TABLE VNDANFCD (
    ANFCD_EMPRESA      VARCHAR(2),
    -- S outgoing
    ANFCD_TIPO_NOTA    VARCHAR(1),
    ANFCD_CLIENTE      VARCHAR(5),
    -- YYYYMMDD, 00000000 when not issued
    ANFCD_DATA_EMISSAO VARCHAR(8)
);
CREATE INDEX IX_VNDANFCD_CLIENTE ON VNDANFCD (ANFCD_CLIENTE);

-- ========================================================================
-- Per-user and per-module infrastructure
-- ========================================================================

-- per-user window arrangement
CREATE TABLE PARAMAMB (
    USUARIO  VARCHAR(15) NOT NULL,
    -- S arrange child windows in cascade
    AMBTELAS VARCHAR(1),
    PRIMARY KEY (USUARIO)
);

-- per-user, per-module rescale flag
CREATE TABLE PARAMAMBMR (
    USUARIO     VARCHAR(15) NOT NULL,
    -- module identifier blank-padded to 15
    MODULO      VARCHAR(15) NOT NULL,
    -- S rescale screens
    RESAJUSTADA VARCHAR(1),
    PRIMARY KEY (USUARIO, MODULO)
);

-- numbering rows of the suite, also the version stamp of each module
-- the module inserts without a column list: keep the order CodigoEmp, Codigo, Numero
CREATE TABLE DocNumero (
    CodigoEmp VARCHAR(2) NOT NULL,
    Codigo    VARCHAR(10) NOT NULL,
    Numero    VARCHAR(10),
    PRIMARY KEY (CodigoEmp, Codigo)
);

-- one row per user and module while the module runs
CREATE TABLE InfoConex (
    CodigoMatricula VARCHAR(15) NOT NULL,
    -- module identifier blank-padded to 15
    Aplicacao       VARCHAR(15) NOT NULL,
    -- workstation IPv4 address, 15 blanks when there is none
    Conexao         VARCHAR(15),
    DataAtual       VARCHAR(19),
    PRIMARY KEY (CodigoMatricula, Aplicacao)
);

-- messages for a user, written by other parts of the suite
CREATE TABLE NOTIFICACOES (
    Matricula   VARCHAR(15),
    NOTIFICACAO VARCHAR(1000)
);
CREATE INDEX IX_NOTIFICACOES_MATRICULA ON NOTIFICACOES (Matricula);

-- menu functions of every module of the suite
CREATE TABLE MirtMenuSel (
    -- D followed by the help context digits from the third on
    Funcao    VARCHAR(8) NOT NULL,
    Descricao VARCHAR(80),
    Nome      VARCHAR(80),
    Modulo    VARCHAR(80),
    PRIMARY KEY (Funcao)
);

-- default folders per company, user and option (EXPGRID, XATACOOCOR, XATACOROCO)
CREATE TABLE PARAMIMPINT (
    CodigoEmp       VARCHAR(2) NOT NULL,
    CodigoMatricula VARCHAR(15) NOT NULL,
    OPCAO           VARCHAR(10) NOT NULL,
    LOCALANEXO      VARCHAR(150),
    PRIMARY KEY (CodigoEmp, CodigoMatricula, OPCAO)
);

-- ========================================================================
-- Occurrence code tables and commercial action types
-- ========================================================================

-- occurrence statuses
CREATE TABLE STATUSOCOR (
    CODIGO    VARCHAR(2) NOT NULL,
    DESCRICAO VARCHAR(30) NOT NULL,
    -- S active, N the status marks inactivation
    ATIVO     VARCHAR(1) NOT NULL,
    PRIMARY KEY (CODIGO)
);

-- follow-up (history) statuses
CREATE TABLE STATUSHOCOR (
    CODIGO    VARCHAR(2) NOT NULL,
    DESCRICAO VARCHAR(30) NOT NULL,
    -- S active, N the status marks inactivation
    ATIVO     VARCHAR(1) NOT NULL,
    PRIMARY KEY (CODIGO)
);

-- occurrence types
CREATE TABLE TIPOOCOR (
    CODIGO    VARCHAR(10) NOT NULL,
    DESCRICAO VARCHAR(30) NOT NULL,
    -- S active, N inactive
    ATIVO     VARCHAR(1) NOT NULL,
    PRIMARY KEY (CODIGO)
);

-- commercial action types
CREATE TABLE GRLAACCO (
    ACAO_COMERCIAL   VARCHAR(2) NOT NULL,
    DESC_ACAO_COMER  VARCHAR(80),
    ABREV_ACAO_COMER VARCHAR(20),
    PRIMARY KEY (ACAO_COMERCIAL)
);

-- response hours per contract and occurrence type
-- the copy screen inserts with INSERT ... SELECT and no column list:
-- keep the column order Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, CODIGOMATRICULA
CREATE TABLE APLTIPOOCOR (
    Aplicacao       VARCHAR(15) NOT NULL,
    TipoOcor        VARCHAR(10) NOT NULL,
    -- whole hours, 0 to 100000
    HorasResp       INTEGER NOT NULL,
    Observacao      VARCHAR(30) NOT NULL,
    -- date of the last change, at 00:00:00
    DataAtual       VARCHAR(19),
    CODIGOMATRICULA VARCHAR(15) NOT NULL,
    PRIMARY KEY (Aplicacao, TipoOcor)
);

-- e-mail addresses of the register companies
-- statements sort by column position: the key stays in the first three columns
CREATE TABLE InfoEmailCFT (
    TIPOEMPRESA     VARCHAR(1) NOT NULL,
    CODIGOEMPRESA   VARCHAR(5) NOT NULL,
    EMAIL           VARCHAR(50) NOT NULL,
    NOME            VARCHAR(50) NOT NULL,
    -- S offered in the occurrence address book
    ENVIO           VARCHAR(1) NOT NULL,
    -- S offered in the response address book
    RESPOSTA        VARCHAR(1) NOT NULL,
    DATAATUAL       VARCHAR(19),
    CODIGOMATRICULA VARCHAR(15) NOT NULL,
    PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, EMAIL)
);

-- default attachment folders, at most one row (statements carry no key)
CREATE TABLE PARAMIMPEMAIL (
    -- first attachment and the summary files of the occurrence e-mails
    LOCALEMAIL VARCHAR(80) NOT NULL,
    -- second attachment
    LOCALANEXO VARCHAR(80) NOT NULL
);

-- ========================================================================
-- Commercial actions
-- ========================================================================

-- commercial actions per client, serving company and unit, promoter, type and period
CREATE TABLE VNDAACOM (
    EMPRESA           VARCHAR(2) NOT NULL,
    UNIDADE           VARCHAR(8) NOT NULL,
    -- client kind, always C
    TIPO_EMPRESA      VARCHAR(1) NOT NULL,
    COD_EMPRESA       VARCHAR(5) NOT NULL,
    -- promoter kind, always R
    TIPO_REP          VARCHAR(1) NOT NULL,
    REPRESENTANTE     VARCHAR(5) NOT NULL,
    ACAO_COMERCIAL    VARCHAR(2) NOT NULL,
    -- period YYYYMMDD
    DT_ACAO_COMER_INI VARCHAR(8) NOT NULL,
    DT_ACAO_COMER_FIN VARCHAR(8) NOT NULL,
    -- a GRLAFAVE code
    FAMILIA_VENDA     VARCHAR(10) NOT NULL,
    PRIMARY KEY (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, TIPO_REP, REPRESENTANTE, ACAO_COMERCIAL, DT_ACAO_COMER_INI),
    -- foreign key: an action type in use cannot be deleted
    CONSTRAINT FK_VNDAACOM_GRLAACCO FOREIGN KEY (ACAO_COMERCIAL) REFERENCES GRLAACCO (ACAO_COMERCIAL)
);
CREATE INDEX IX_VNDAACOM_CLIENTE ON VNDAACOM (TIPO_EMPRESA, COD_EMPRESA, DT_ACAO_COMER_INI);
CREATE INDEX IX_VNDAACOM_ACAO ON VNDAACOM (ACAO_COMERCIAL);

-- observation lines of a commercial action, 55 characters each
CREATE TABLE VNDAACOB (
    EMPRESA            VARCHAR(2) NOT NULL,
    UNIDADE            VARCHAR(8) NOT NULL,
    TIPO_EMPRESA       VARCHAR(1) NOT NULL,
    COD_EMPRESA        VARCHAR(5) NOT NULL,
    TIPO_REP           VARCHAR(1) NOT NULL,
    REPRESENTANTE      VARCHAR(5) NOT NULL,
    ACAO_COMERCIAL     VARCHAR(2) NOT NULL,
    DT_ACAO_COMER_INI  VARCHAR(8) NOT NULL,
    -- line number 01 to 99
    LN_OBS_ACAO_COMER  VARCHAR(2) NOT NULL,
    OBS_ACAO_COMERCIAL VARCHAR(55) NOT NULL,
    PRIMARY KEY (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, TIPO_REP, REPRESENTANTE, ACAO_COMERCIAL, DT_ACAO_COMER_INI, LN_OBS_ACAO_COMER)
);

-- ========================================================================
-- Occurrences
-- ========================================================================

-- occurrences, columns in the order in which the register inserts them
CREATE TABLE CADOCOR (
    -- client kind in SUPAEMPR
    TipoEmpresa     VARCHAR(1) NOT NULL,
    -- client code, zero-padded
    CodigoEmpresa   VARCHAR(5) NOT NULL,
    -- number within the client, zero-padded, from 0000000001
    Ocorrencia      VARCHAR(10) NOT NULL,
    Descricao       VARCHAR(80) NOT NULL,
    -- person responsible at the client, free text
    RespOcor        VARCHAR(20) NOT NULL,
    TipoOcor        VARCHAR(10) NOT NULL,
    Status          VARCHAR(2) NOT NULL,
    -- moment of registration, seconds 00
    Cadastro        VARCHAR(19),
    -- response deadline, seconds 00
    Prevista        VARCHAR(19),
    -- date of conclusion, NULL while the occurrence is open
    Conclusao       VARCHAR(19),
    -- user responsible for the occurrence
    Responsavel     VARCHAR(15) NOT NULL,
    Aplicacao       VARCHAR(15) NOT NULL,
    -- serving suite company
    CodigoEmp       VARCHAR(2) NOT NULL,
    Unidade         VARCHAR(8) NOT NULL,
    MatrCad         VARCHAR(15) NOT NULL,
    -- user who concluded it, 15 blanks while open
    MatrConc        VARCHAR(15) NOT NULL,
    DataAtual       VARCHAR(19),
    CodigoMatricula VARCHAR(15) NOT NULL,
    PRIMARY KEY (TipoEmpresa, CodigoEmpresa, Ocorrencia),
    -- foreign key: a status in use cannot be deleted
    CONSTRAINT FK_CADOCOR_STATUSOCOR FOREIGN KEY (Status) REFERENCES STATUSOCOR (CODIGO),
    -- foreign key: a type in use cannot be deleted
    CONSTRAINT FK_CADOCOR_TIPOOCOR FOREIGN KEY (TipoOcor) REFERENCES TIPOOCOR (CODIGO)
);
CREATE INDEX IX_CADOCOR_CONCLUSAO ON CADOCOR (Conclusao, Prevista);
CREATE INDEX IX_CADOCOR_PREVISTA ON CADOCOR (Prevista);
CREATE INDEX IX_CADOCOR_CADASTRO ON CADOCOR (Cadastro);
CREATE INDEX IX_CADOCOR_RESPONSAVEL ON CADOCOR (Responsavel);
CREATE INDEX IX_CADOCOR_APLICACAO ON CADOCOR (Aplicacao);
CREATE INDEX IX_CADOCOR_STATUS ON CADOCOR (Status);
CREATE INDEX IX_CADOCOR_TIPOOCOR ON CADOCOR (TipoOcor);

-- observation lines of an occurrence, 55 characters each, lines 01 to 99
CREATE TABLE OBSOCOR (
    TipoEmpresa   VARCHAR(1) NOT NULL,
    CodigoEmpresa VARCHAR(5) NOT NULL,
    Ocorrencia    VARCHAR(10) NOT NULL,
    Linha         VARCHAR(2) NOT NULL,
    Observacao    VARCHAR(55) NOT NULL,
    PRIMARY KEY (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha),
    -- foreign key: an occurrence with rows of its own cannot be deleted
    CONSTRAINT FK_OBSOCOR_CADOCOR FOREIGN KEY (TipoEmpresa, CodigoEmpresa, Ocorrencia) REFERENCES CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia)
);

-- follow-up history of an occurrence, one entry per date and time
CREATE TABLE HISTOCOR (
    TIPOEMPRESA   VARCHAR(1) NOT NULL,
    CODIGOEMPRESA VARCHAR(5) NOT NULL,
    OCORRENCIA    VARCHAR(10) NOT NULL,
    -- date of the contact, at 00:00:00
    REGISTRO      VARCHAR(19) NOT NULL,
    -- HHMM
    HORA          VARCHAR(4) NOT NULL,
    -- a STATUSHOCOR code
    STATUS        VARCHAR(2) NOT NULL,
    MATRICULA     VARCHAR(15) NOT NULL,
    CONTATO       VARCHAR(55) NOT NULL,
    ASSUNTO       VARCHAR(55) NOT NULL,
    VALOR         NUMERIC(15,2) NOT NULL,
    -- 5,000 characters, blank-padded
    HISTORICO     TEXT NOT NULL,
    -- attached file path or 80 blanks
    DOCUMENTO     VARCHAR(80) NOT NULL,
    CONCLUIDO     VARCHAR(1) NOT NULL,
    DATAATUAL     VARCHAR(19),
    PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA),
    -- foreign key: an occurrence with rows of its own cannot be deleted
    CONSTRAINT FK_HISTOCOR_CADOCOR FOREIGN KEY (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA) REFERENCES CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia)
);
CREATE INDEX IX_HISTOCOR_STATUS ON HISTOCOR (STATUS);
-- the occurrence listings read the entries in key order; every column they show except the text is
-- carried here, as the columns after HISTORICO lie on its overflow pages
CREATE INDEX IX_HISTOCOR_LISTA ON HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS,
    MATRICULA, CONTATO, ASSUNTO, DOCUMENTO, CONCLUIDO, DATAATUAL);

-- responses to an occurrence, one per date and time
CREATE TABLE RESPOCOR (
    TIPOEMPRESA     VARCHAR(1) NOT NULL,
    CODIGOEMPRESA   VARCHAR(5) NOT NULL,
    OCORRENCIA      VARCHAR(10) NOT NULL,
    -- date of registration, at 00:00:00
    REGISTRO        VARCHAR(19) NOT NULL,
    -- HHMM
    HORA            VARCHAR(4) NOT NULL,
    -- user responsible for the response
    MATRICULA       VARCHAR(15) NOT NULL,
    -- delivery date to the client
    DATARESP        VARCHAR(19),
    -- 5,000 characters, blank-padded
    RESPOSTA        TEXT NOT NULL,
    -- attached file path or 80 blanks
    DOCUMENTO       VARCHAR(80) NOT NULL,
    CONCLUIDO       VARCHAR(1) NOT NULL,
    DATAATUAL       VARCHAR(19),
    CODIGOMATRICULA VARCHAR(15) NOT NULL,
    PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA),
    -- foreign key: an occurrence with rows of its own cannot be deleted
    CONSTRAINT FK_RESPOCOR_CADOCOR FOREIGN KEY (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA) REFERENCES CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia)
);

-- resource time spent on an occurrence, mirrored into APONTAMENTO
-- addressed by client, resource, day and start: the occurrence is not part of the key
CREATE TABLE HORASRECOCOR (
    TIPOEMPRESA   VARCHAR(1) NOT NULL,
    CODIGOEMPRESA VARCHAR(5) NOT NULL,
    OCORRENCIA    VARCHAR(10) NOT NULL,
    RECURSO       VARCHAR(10) NOT NULL,
    -- day of the work, at 00:00:00
    DATAINI       VARCHAR(19) NOT NULL,
    -- HHMM
    INICIO        VARCHAR(4) NOT NULL,
    -- HHMM, 4 blanks for a plain quantity
    FIM           VARCHAR(4) NOT NULL,
    QUANTIDADE    NUMERIC(15,2) NOT NULL,
    -- HORA for a time range, else the unit of the resource group
    UNIDMEDIDA    VARCHAR(4) NOT NULL,
    ATIVIDADE     VARCHAR(3) NOT NULL,
    DESCRICAO     VARCHAR(55) NOT NULL,
    DATAATUAL     VARCHAR(19),
    MATRICULA     VARCHAR(15) NOT NULL,
    PRIMARY KEY (TIPOEMPRESA, CODIGOEMPRESA, RECURSO, DATAINI, INICIO),
    -- foreign key: an occurrence with rows of its own cannot be deleted
    CONSTRAINT FK_HORASRECOCOR_CADOCOR FOREIGN KEY (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA) REFERENCES CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia)
);
CREATE INDEX IX_HORASRECOCOR_OCORRENCIA ON HORASRECOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA);

-- ========================================================================
-- Resources and the suite's time entries
-- ========================================================================

-- resources of a suite company
CREATE TABLE CADRECURSOS (
    CODIGOEMP   VARCHAR(2) NOT NULL,
    RECURSO     VARCHAR(10) NOT NULL,
    DESCRICAO   VARCHAR(60),
    -- a GRUPORECURSO code of the same company
    GRUPO       VARCHAR(10),
    -- S accepts time entries
    APONTAMENTO VARCHAR(1),
    -- N active
    INATIVO     VARCHAR(1),
    PRIMARY KEY (CODIGOEMP, RECURSO)
);

-- resource groups and their unit of measure
CREATE TABLE GRUPORECURSO (
    CODIGOEMP  VARCHAR(2) NOT NULL,
    CODIGO     VARCHAR(10) NOT NULL,
    UNIDMEDIDA VARCHAR(4),
    PRIMARY KEY (CODIGOEMP, CODIGO)
);

-- activities and their overtime percentage
CREATE TABLE CADATIVIDADE (
    ATIVIDADE    VARCHAR(3) NOT NULL,
    DESCRICAO    VARCHAR(40),
    PERCENTUALHE NUMERIC(5,2),
    PRIMARY KEY (ATIVIDADE)
);

-- time entries of every module, ORIGEM XAT for the rows of the occurrence module
CREATE TABLE APONTAMENTO (
    CODIGOEMP  VARCHAR(2) NOT NULL,
    APLICACAO  VARCHAR(15) NOT NULL,
    RECURSO    VARCHAR(10) NOT NULL,
    -- day of the work, at 00:00:00
    DATAINI    VARCHAR(19) NOT NULL,
    -- HHMM
    INICIO     VARCHAR(4) NOT NULL,
    FIM        VARCHAR(4),
    QUANTIDADE NUMERIC(15,2),
    UNIDMEDIDA VARCHAR(4),
    ATIVIDADE  VARCHAR(3),
    DESCRICAO  VARCHAR(55),
    ORIGEM     VARCHAR(3),
    DATAATUAL  VARCHAR(19),
    MATRICULA  VARCHAR(15),
    PRIMARY KEY (CODIGOEMP, APLICACAO, RECURSO, DATAINI, INICIO)
);

-- ========================================================================
-- E-mail queue
-- ========================================================================

-- e-mail queue and mail log of the suite: DATAEFE stays NULL until delivery
-- every text column is blank-padded to its width, paths are stored in double quotes
CREATE TABLE GRLAEVML (
    DE        VARCHAR(50),
    DENOME    VARCHAR(40),
    -- addresses separated by semicolons
    PARA      VARCHAR(250),
    PARANOME  VARCHAR(40),
    -- moment the row was queued, seconds 00
    DATAENVIO VARCHAR(19),
    COPIAESC  VARCHAR(250),
    COPIA     VARCHAR(250),
    ASSUNTO   VARCHAR(80),
    -- body, lines separated by LF
    MENSAGEM  VARCHAR(2000),
    ANEXO1    VARCHAR(150),
    ANEXO2    VARCHAR(150),
    DOCUMENTO VARCHAR(10),
    NUMERO    VARCHAR(10),
    -- moment of delivery, NULL while waiting
    DATAEFE   VARCHAR(19)
);
CREATE INDEX IX_GRLAEVML_DATAENVIO ON GRLAEVML (DATAENVIO);
-- the rows still to deliver, oldest first, for the mail-delivery companion
CREATE INDEX IX_GRLAEVML_PENDENTE ON GRLAEVML (DATAENVIO) WHERE DATAEFE IS NULL;

-- queued mails the mail-delivery companion gave up (refused by the server, no valid recipient, an
-- attachment missing): a copy of the queue row's columns, which name the row, with the moment and the
-- reason. DATAEFE of the queue row stays NULL; deleting the copy puts the mail back in the queue.
CREATE TABLE XAEVMLFALHA (
    DE        VARCHAR(50),
    DENOME    VARCHAR(40),
    PARA      VARCHAR(250),
    COPIA     VARCHAR(250),
    COPIAESC  VARCHAR(250),
    ASSUNTO   VARCHAR(80),
    MENSAGEM  VARCHAR(2000),
    ANEXO1    VARCHAR(150),
    ANEXO2    VARCHAR(150),
    DATAENVIO VARCHAR(19),
    DATAFALHA VARCHAR(19) NOT NULL,
    MOTIVO    VARCHAR(250) NOT NULL
);
CREATE INDEX IX_XAEVMLFALHA_DATAENVIO ON XAEVMLFALHA (DATAENVIO);

-- ========================================================================
-- Fixed assets
-- ========================================================================

-- statuses of the fixed assets per company
CREATE TABLE STATUSBEM (
    CODIGOEMP VARCHAR(2) NOT NULL,
    CODIGO    VARCHAR(2) NOT NULL,
    -- S active assets, N inactive
    ATIVO     VARCHAR(1),
    PRIMARY KEY (CODIGOEMP, CODIGO)
);

-- fixed assets, each assigned to a contract at registration
CREATE TABLE CADBENS (
    CODIGOEMP     VARCHAR(2) NOT NULL,
    NUMEROBEM     VARCHAR(10) NOT NULL,
    -- a STATUSBEM code of the same company
    STATUS        VARCHAR(2),
    MARCA         VARCHAR(20),
    MODELO        VARCHAR(20),
    COMPLEMENTO   VARCHAR(55),
    DESCRICAO     VARCHAR(55),
    -- acquisition date
    INCORPORACAO  VARCHAR(19),
    -- warranty date, may be NULL
    GARANTIA      VARCHAR(19),
    APLICACAODEST VARCHAR(15),
    PRIMARY KEY (CODIGOEMP, NUMEROBEM)
);
CREATE INDEX IX_CADBENS_APLICACAODEST ON CADBENS (APLICACAODEST);

-- transfers of fixed assets to contracts
CREATE TABLE TRANSFBENS (
    CODIGOEMP     VARCHAR(2) NOT NULL,
    NUMEROBEM     VARCHAR(10) NOT NULL,
    APLICACAODEST VARCHAR(15),
    DATATRANSF    VARCHAR(19) NOT NULL,
    PRIMARY KEY (CODIGOEMP, NUMEROBEM, DATATRANSF)
);
CREATE INDEX IX_TRANSFBENS_APLICACAODEST ON TRANSFBENS (APLICACAODEST);

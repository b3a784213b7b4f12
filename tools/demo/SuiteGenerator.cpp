/*
 * Writes the suite's own data that the other generators build on: two suite companies with their
 * units and default accounts, the staff with enciphered passwords and company permissions,
 * notifications, menu entries of two other modules and the e-mail folders. run calls the steps in
 * a fixed order. companies fills c_.world.suiteCompanies, which users reads for the Permissao
 * rows. users fills c_.world.users, activeUsers and demoUser, which notifications reads and which
 * RegisterGenerator also reads. run ends with a single commit.
 */
#include "SuiteGenerator.h"

#include "DemoContext.h"

#include "core/PasswordCipher.h"
#include "core/ProgramKeys.h"

#include <QSet>

#include <stdexcept>

namespace {

// Staff e-mail addresses are the lowercase login at this domain.
const QString Domain = QStringLiteral("atlanticasistemas.com.br");

// One row of the fixed staff table; the five rights characters are copied one by one, in order,
// into the five AMATR_EMPRESA columns.
struct StaffMember {
    const char* id;
    const char* name;
    const char* password;
    int renewedDaysAgo;  // -1: "00000000", the password must be changed at the next login
    bool active;
    bool hasEmail;
    const char* rights;  // AMATR_EMPRESA_C, F, T, R, O
};

// The staff of the demo. Besides the demo login: a user who must change the password, one whose
// password expired, an inactive user and one without e-mail address.
const StaffMember Staff[] = {
    {SuiteGenerator::DemoUser, "Usuário Demonstração", SuiteGenerator::DemoPassword, 0, true, true, "11111"},
    {"ANA.RIBEIRO", "Ana Paula Ribeiro", "SUPORTE1", 12, true, true, "11111"},
    {"BRUNO.MARTINS", "Bruno Martins", "SUPORTE1", 30, true, true, "10001"},
    {"CAMILA.ALVES", "Camila Alves de Souza", "SUPORTE1", 45, true, true, "10000"},
    {"DIEGO.FERREIRA", "Diego Ferreira", "SUPORTE1", 5, true, true, "10000"},
    {"FERNANDA.LIMA", "Fernanda Lima", "SUPORTE1", 60, true, true, "11000"},
    {"GUSTAVO.ROCHA", "Gustavo Rocha", "SUPORTE1", 20, true, true, "10000"},
    {"HELENA.DIAS", "Helena Dias Cardoso", "SUPORTE1", 70, true, true, "10010"},
    {"RAFAEL.COSTA", "Rafael Costa", "SUPORTE1", 2, true, true, "10000"},
    {"JULIANA.MENDES", "Juliana Mendes", "SUPORTE1", 33, true, true, "11111"},
    {"MARCOS.TEIXEIRA", "Marcos Teixeira", "SUPORTE1", 81, true, true, "10000"},
    {"PATRICIA.SOUZA", "Patrícia Souza", "SUPORTE1", 15, true, true, "10000"},
    {"THIAGO.NUNES", "Thiago Nunes", "SUPORTE1", 40, true, true, "10000"},
    {"ESTAGIARIO", "Pedro Henrique Santos", "SUPORTE1", 10, true, false, "00000"},
    {"NOVO.USUARIO", "Lucas Pereira", "TROCAR01", -1, true, true, "10000"},
    {"CARLOS.MELO", "Carlos Eduardo Melo", "SENHA123", 130, true, true, "10000"},
    {"JOAO.PAIVA", "João Paiva", "SUPORTE1", 25, false, true, "10000"},
};

// Quoted SQL literal for a yes/no column.
QString flag(bool yes)
{
    return yes ? QStringLiteral("'S'") : QStringLiteral("'N'");
}

}  // namespace

void SuiteGenerator::run()
{
    companies();
    users();
    notifications();
    menuFunctions();
    parameters();
    c_.writer.commit();
}

// Writes the Empresa, Unidade and ContaPadrao rows and records each suite company, with its padded
// unit codes, bank and agency, in c_.world.suiteCompanies.
void SuiteGenerator::companies()
{
    DemoWriter& w = c_.writer;
    const int empresa = w.table(QStringLiteral("Empresa"), QStringLiteral("Codigo, Nome, NomeAbrev, MOEDAPADRAO, ENDCOBRANCA, "
                                                                          "ENDPAGAMENTO, USASAI, TipoEmpresa, CodigoEmpresa"));
    const int unidade = w.table(QStringLiteral("Unidade"), QStringLiteral("CodigoEmp, Codigo, Nome, NomeAbrev"));
    const int contaPadrao = w.table(QStringLiteral("ContaPadrao"),
                                    QStringLiteral("CodigoEmp, Tipo, CodigoBanco, CodigoAgencia, CodigoConta"));

    struct Unit {
        const char* code;
        const char* name;
        const char* shortName;
    };
    struct CompanyData {
        const char* code;
        const char* name;
        const char* shortName;
        const char* address;
        std::vector<Unit> units;
        const char* bank;
        const char* agency;
    };
    const CompanyData companies[] = {
        {"01", "Atlântica Sistemas e Serviços de Informática Ltda", "ATLANTICA SP",
         "Avenida Paulista, 1500 - 12º andar - Bela Vista - São Paulo/SP - 01310-100",
         {{"MATRIZ", "Matriz São Paulo", "MATRIZ SP"}, {"FILRJ", "Filial Rio de Janeiro", "FILIAL RJ"},
          {"FILCPS", "Filial Campinas", "FILIAL CAMPINAS"}},
         "341", "0912"},
        {"02", "Atlântica Soluções em Software do Sul S.A.", "ATLANTICA SUL",
         "Rua dos Andradas, 1234 - Centro - Porto Alegre/RS - 90020-008",
         {{"MATRIZ", "Matriz Porto Alegre", "MATRIZ POA"}, {"FILCWB", "Filial Curitiba", "FILIAL CURITIBA"}},
         "001", "3380"},
    };
    // registerCode gives the suite companies register codes 00001, 00002 of kind O in array order.
    // RegisterGenerator names its first others after the same entries, so this order fixes the
    // link between the two tables.
    int registerCode = 1;
    for (const CompanyData& s : companies) {
        DemoWorld::SuiteCompany company;
        company.code = QString::fromLatin1(s.code);
        company.name = QString::fromUtf8(s.name);
        company.shortName = QString::fromUtf8(s.shortName);
        // The one address serves as both billing and payment address.
        w.row(empresa, {DemoSql::padded(company.code, 2), DemoSql::text(company.name), DemoSql::text(company.shortName),
                        DemoSql::padded(QStringLiteral("R$"), 3), DemoSql::text(QString::fromUtf8(s.address)),
                        DemoSql::text(QString::fromUtf8(s.address)), QStringLiteral("'N'"), QStringLiteral("'O'"),
                        DemoSql::zeroPadded(registerCode++, 5)});
        for (const Unit& u : s.units) {
            // Unit codes are space-padded to 8 and kept that way in company.units, so later rows
            // that copy a unit code match the Unidade key.
            const QString code = QString::fromLatin1(u.code).leftJustified(8, QLatin1Char(' '));
            company.units << code;
            w.row(unidade, {DemoSql::padded(company.code, 2), DemoSql::padded(code, 8), DemoSql::text(QString::fromUtf8(u.name)),
                            DemoSql::text(QString::fromUtf8(u.shortName))});
        }
        company.bank = QString::fromLatin1(s.bank);
        // The agency is padded to 10 in the same way before both account rows use it.
        company.agency = QString::fromLatin1(s.agency).leftJustified(10, QLatin1Char(' '));
        // The advance account (AD) is the one the company details window looks for.
        w.row(contaPadrao, {DemoSql::padded(company.code, 2), QStringLiteral("'AD'"), DemoSql::padded(company.bank, 3),
                            DemoSql::padded(company.agency, 10), DemoSql::padded(c_.random.digits(5) + QStringLiteral("-") + c_.random.digits(1), 12)});
        // A second account of type CB, with its own random account number.
        w.row(contaPadrao, {DemoSql::padded(company.code, 2), QStringLiteral("'CB'"), DemoSql::padded(company.bank, 3),
                            DemoSql::padded(company.agency, 10), DemoSql::padded(c_.random.digits(5) + QStringLiteral("-") + c_.random.digits(1), 12)});
        c_.world.suiteCompanies.push_back(company);
    }
}

void SuiteGenerator::users()
{
    // The check comes before any table is declared, so missing keys stop the run before any user
    // row exists.
    if (!ProgramKeys::IsInstalled())
        throw std::runtime_error("the program keys are not installed: the users' passwords cannot be enciphered");
    const ProgramKeys& keys = ProgramKeys::Installed();
    // Passwords are upper-cased and space-padded to 8 characters before enciphering, so letter
    // case in the staff table does not change the cipher text.
    const auto cipher = [&](const QString& password) {
        return PasswordCipher(password.toUpper().leftJustified(8, QLatin1Char(' ')), QStringLiteral("1"),
                              keys.PasswordAlphabet, keys.PasswordKey, c_.sql.dbKind());
    };

    DemoWriter& w = c_.writer;
    const int matr = w.table(QStringLiteral("GRLAMATR"),
                             QStringLiteral("AMATR_MATRICULA, AMATR_SENHA, AMATR_RENOVA, AMATR_NOME, AMATR_EMAIL, AMATR_STS_ATIVA, "
                                            "AMATR_EMPRESA_C, AMATR_EMPRESA_F, AMATR_EMPRESA_T, AMATR_EMPRESA_R, AMATR_EMPRESA_O"));
    const int permissao = w.table(QStringLiteral("Permissao"), QStringLiteral("Matricula, CodigoEmp, Prioridade"));
    const int paramamb = w.table(QStringLiteral("PARAMAMB"), QStringLiteral("USUARIO, AMBTELAS"));

    struct Person {
        QString id, name, password;
        int renewedDaysAgo;
        bool active, hasEmail;
        QString rights;
    };
    std::vector<Person> people;
    QSet<QString> ids;
    // ids collects the fixed logins so that generated ones cannot repeat them.
    for (const StaffMember& s : Staff) {
        people.push_back({QString::fromUtf8(s.id), QString::fromUtf8(s.name), QString::fromLatin1(s.password), s.renewedDaysAgo,
                          s.active, s.hasEmail, QString::fromLatin1(s.rights)});
        ids.insert(people.back().id);
    }
    // A large demo has a larger staff, so that no user carries an unreal share of the occurrences.
    const int extra = c_.options.occurrences / 4000;
    // With 10000 occurrences two extra users are added; below 4000, none.
    for (int i = 0; i < extra; ++i) {
        const QString first = DemoVocabulary::FirstName(c_.random);
        const QString last = DemoVocabulary::Surname(c_.random);
        // The login is the slugs of first and last name joined by a dot, upper-cased and cut to
        // 15.
        QString id = (DemoVocabulary::Slug(first, QChar()) + QLatin1Char('.') + DemoVocabulary::Slug(last, QChar())).toUpper().left(15);
        // A clash keeps 13 characters and appends a counter from 2 until the login is new: a
        // second ANA.RIBEIRO becomes ANA.RIBEIRO2.
        for (int n = 2; ids.contains(id); ++n)
            id = id.left(13) + QString::number(n);
        ids.insert(id);
        // Extra users are active, have an e-mail address, use password SUPORTE1 and rights 10000,
        // and renewed their password 0 to 85 days ago.
        people.push_back({id, first + QLatin1Char(' ') + last, QStringLiteral("SUPORTE1"), c_.random.between(0, 85), true, true,
                          QStringLiteral("10000")});
    }

    for (const Person& p : people) {
        DemoWorld::User user;
        user.id = p.id;
        user.name = p.name;
        user.active = p.active;
        if (p.hasEmail)
            user.email = user.id.toLower() + QLatin1Char('@') + Domain;
        // A negative renewal writes zeros, which the staff table marks as a password to change at
        // the next login.
        const QString renewal = p.renewedDaysAgo < 0 ? QStringLiteral("'00000000'") : DemoSql::yyyymmdd(c_.daysAgo(p.renewedDaysAgo));
        QStringList row{DemoSql::padded(user.id, 15), DemoSql::text(cipher(p.password)), renewal,
                        DemoSql::padded(user.name, 40), DemoSql::padded(user.email, 50), flag(user.active)};
        for (QChar right : p.rights)
            row << QStringLiteral("'%1'").arg(right);
        w.row(matr, row);

        // Taken before push_back, so index is the user's position in c_.world.users.
        const int index = int(c_.world.users.size());
        // Every user works for the first suite company; about half also for the second.
        w.row(permissao, {DemoSql::padded(user.id, 15), DemoSql::padded(c_.world.suiteCompanies[0].code, 2), QStringLiteral("1")});
        // Index 0 and every odd index also get the second company at priority 2: among the first
        // six users, 0, 1, 3 and 5.
        if ((index == 0 || index % 2 == 1) && c_.world.suiteCompanies.size() > 1)
            w.row(permissao, {DemoSql::padded(user.id, 15), DemoSql::padded(c_.world.suiteCompanies[1].code, 2), QStringLiteral("2")});
        // Only the first four users get a PARAMAMB row; user 1 gets N and the others S.
        if (index < 4)
            w.row(paramamb, {DemoSql::padded(user.id, 15), index == 1 ? QStringLiteral("'N'") : QStringLiteral("'S'")});

        // Only active users may be made responsible for an occurrence.
        if (user.active)
            c_.world.activeUsers.push_back(index);
        // Pushed last, after the rows that need the index computed above.
        c_.world.users.push_back(user);
    }
    // Index 0 is the first Staff entry, the demo login.
    c_.world.demoUser = 0;
}

void SuiteGenerator::notifications()
{
    const int t = c_.writer.table(QStringLiteral("NOTIFICACOES"), QStringLiteral("Matricula, NOTIFICACAO"));
    // The demo user gets the three notes below.
    const QString demo = c_.user(c_.world.demoUser);
    const QStringList demoNotes = {
        QStringLiteral("Manutenção programada do servidor no sábado, das 8h às 12h. O sistema ficará indisponível nesse período."),
        QStringLiteral("Nova versão disponível: consulte as novidades no menu Ajuda antes de atualizar as estações."),
        QStringLiteral("Lembrete: revise as ocorrências em atraso da sua carteira antes da reunião de sexta-feira. "
                       "Clientes com contrato de atendimento prioritário devem receber retorno ainda hoje, mesmo que "
                       "seja apenas para informar o andamento da análise. Em caso de dúvida sobre o prazo de resposta "
                       "de um tipo de ocorrência, consulte a tabela Aplicação x Tipo da Ocorrência ou fale com a "
                       "coordenação do suporte."),
    };
    for (const QString& note : demoNotes)
        c_.writer.row(t, {demo, DemoSql::text(note)});
    // Users 1, 3 and 5, when they exist, get the password reminder.
    for (int i = 1; i < int(c_.world.users.size()) && i < 6; i += 2)
        c_.writer.row(t, {c_.user(i), DemoSql::text(QStringLiteral("Sua senha expira em breve: altere-a pela tela de login."))});
}

void SuiteGenerator::menuFunctions()
{
    const int t = c_.writer.table(QStringLiteral("MirtMenuSel"), QStringLiteral("Funcao, Descricao, Nome, Modulo"));
    struct Entry {
        const char* code;
        const char* caption;
        const char* name;
        const char* module;
    };
    // Menu functions of two other modules of the suite; this module loads its own from its about box.
    const Entry entries[] = {
        {"E1", "1- &Cadastros", "mnuCadVe", "MirtVen"},
        {"E11", "1.1- Clientes", "mnuCadVeCli", "MirtVen"},
        {"E12", "1.2- Produtos", "mnuCadVePro", "MirtVen"},
        {"E13", "1.3- Tabelas de Preço", "mnuCadVeTab", "MirtVen"},
        {"E2", "2- &Movimento", "mnuMovVe", "MirtVen"},
        {"E21", "2.1- Pedidos de Venda", "mnuMovVePed", "MirtVen"},
        {"E22", "2.2- Notas Fiscais de Saída", "mnuMovVeNfs", "MirtVen"},
        {"E3", "3- C&onsultas", "mnuConVe", "MirtVen"},
        {"E31", "3.1- Vendas por Cliente", "mnuConVeCli", "MirtVen"},
        {"E32", "3.2- Comissões de Representantes", "mnuConVeCom", "MirtVen"},
        {"F1", "1- Contas a &Receber", "mnuCrFi", "MirtFin"},
        {"F11", "1.1- Títulos a Receber", "mnuCrFiTit", "MirtFin"},
        {"F12", "1.2- Baixa de Títulos", "mnuCrFiBai", "MirtFin"},
        {"F2", "2- Contas a &Pagar", "mnuCpFi", "MirtFin"},
        {"F21", "2.1- Documentos a Pagar", "mnuCpFiDoc", "MirtFin"},
        {"F22", "2.2- Pagamentos", "mnuCpFiPag", "MirtFin"},
        {"F3", "3- &Bancos", "mnuBcFi", "MirtFin"},
        {"F31", "3.1- Conciliação Bancária", "mnuBcFiCon", "MirtFin"},
    };
    // Codes are padded to 8 and the other three columns to 80.
    for (const Entry& e : entries)
        c_.writer.row(t, {DemoSql::padded(QString::fromLatin1(e.code), 8), DemoSql::padded(QString::fromUtf8(e.caption), 80),
                          DemoSql::padded(QString::fromLatin1(e.name), 80), DemoSql::padded(QString::fromLatin1(e.module), 80)});
}

void SuiteGenerator::parameters()
{
    const int t = c_.writer.table(QStringLiteral("PARAMIMPEMAIL"), QStringLiteral("LOCALEMAIL, LOCALANEXO"));
    // A single row holding the mail and attachment folders from the options, each padded to 80.
    c_.writer.row(t, {DemoSql::padded(c_.options.mailFolder, 80), DemoSql::padded(c_.options.attachmentFolder, 80)});
}

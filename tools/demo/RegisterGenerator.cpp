/*
 * Builds the company register. run sizes five groups from the requested company count and calls
 * company for each code. company picks names, tax numbers and contacts, writes the SUPAEMPR row,
 * records the company in c_.world and hands its index to satellites for the optional side tables.
 * declareTables declares every table once, before any row, and keeps the handles in the members
 * that each row write uses; run ends with a single commit. Clients draw their representative from
 * c_.world.representatives, and satellites reads c_.world.suiteCompanies and c_.world.activeUsers,
 * so those lists must be filled before run.
 */
#include "RegisterGenerator.h"

#include "DemoContext.h"
#include "TaxNumbers.h"

#include <QSet>

namespace {

// Zero-filled values written in the tax number and phone columns of a company or holder that has
// no such number, rather than null.
const QString NoCnpj15 = QStringLiteral("000000000000000");
const QString NoCnpj14 = QStringLiteral("00000000000000");
const QString NoCpf = QStringLiteral("00000000000");
const QString NoPhone = QStringLiteral("0000000000 ");

// Bank codes drawn for InfoCobCFT and CPAAEMDF rows; both draws use below(8), so the table must
// keep exactly eight entries.
const char* const Banks[] = {"001", "033", "104", "237", "341", "756", "748", "077"};

// Writes an empty text as SQL null, so optional columns such as the address complement never hold
// an empty string.
QString orNull(const QString& text)
{
    return text.isEmpty() ? DemoSql::null() : DemoSql::text(text);
}

}  // namespace

void RegisterGenerator::run()
{
    // Table handles must exist before the first row is written, so declaring comes first.
    declareTables();
    const int n = c_.options.companies;
    // With 100 companies this gives 5 representatives, 8 suppliers, 3 carriers, 4 others and 80
    // clients; with 10 it gives 2, 0, 0, 2 and 6. The floor of 2 keeps one other per suite
    // company, and max(1, ...) keeps one client even when the other groups exceed n.
    const int representatives = std::max(2, n * 5 / 100);
    const int suppliers = n * 8 / 100;
    const int carriers = n * 3 / 100;
    const int others = std::max(2, n * 4 / 100);
    const int clients = std::max(1, n - representatives - suppliers - carriers - others);

    // Representatives first: the clients refer to them.
    for (int i = 1; i <= representatives; ++i)
        company(QLatin1Char('R'), i, true);
    // Client 00001 is always rich, so every satellite draw runs for it.
    for (int i = 1; i <= clients; ++i)
        company(QLatin1Char('C'), i, i == 1 || c_.random.chance(0.8));
    for (int i = 1; i <= suppliers; ++i)
        company(QLatin1Char('F'), i, c_.random.chance(0.7));
    for (int i = 1; i <= carriers; ++i)
        company(QLatin1Char('T'), i, c_.random.chance(0.5));
    // Others are never rich: satellites writes at most their e-mail rows.
    for (int i = 1; i <= others; ++i)
        company(QLatin1Char('O'), i, false);
    c_.writer.commit();
}

void RegisterGenerator::declareTables()
{
    DemoWriter& w = c_.writer;
    supaempr_ = w.table(QStringLiteral("SUPAEMPR"),
                        QStringLiteral("AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_CGC_CPF, "
                                       "AEMPR_CGC, AEMPR_CPF, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CIDADE, "
                                       "AEMPR_ESTADO, AEMPR_CEP, AEMPR_PAIS, AEMPR_INSC_MUN, AEMPR_INSC_EST, AEMPR_DT_CADASTRO, "
                                       "AEMPR_DT_ULT_ATUAL, AEMPR_REPR, AEMPR_NOME_CONT1, AEMPR_NOME_CONT2, AEMPR_NOME_CONT3, "
                                       "AEMPR_FONE_CONT1, AEMPR_FONE_CONT2, AEMPR_FONE_CONT3, AEMPR_TELEX_CONT1, AEMPR_TELEX_CONT2, "
                                       "AEMPR_TELEX_CONT3, AEMPR_FAX_CONT1, AEMPR_FAX_CONT2"));
    supaendr_ = w.table(QStringLiteral("SUPAENDR"),
                        QStringLiteral("AENDR_TIPO_EMPR, AENDR_CODIGO, AENDR_NUM_ENDER, AENDR_RUA_AV, AENDR_NRO, AENDR_COMPL, "
                                       "AENDR_BAIRRO_DIST, AENDR_CEP, AENDR_CIDADE, AENDR_ESTADO, AENDR_PAIS, AENDR_CGC_CPF, AENDR_CGC, "
                                       "AENDR_CPF, AENDR_INSC_EST"));
    supadrep_ = w.table(QStringLiteral("SUPADREP"), QStringLiteral("ADREP_TIPO, ADREP_CODIGO, ADREP_ZONA_ATUA, ADREP_TIPO_COMI"));
    infoExt_ = w.table(QStringLiteral("InfoExtCFT"),
                       QStringLiteral("TipoEmpresa, CodigoEmpresa, NomeTitular1, NomeTitular2, NomeTitular3, CGCTitular1, CGCTitular2, "
                                      "CGCTitular3, CPFTitular1, CPFTitular2, CPFTitular3, Telefone1, Telefone2, Telefone3, EMail1, EMail2"));
    infoCob_ = w.table(QStringLiteral("InfoCobCFT"),
                       QStringLiteral("TipoEmpresa, CodigoEmpresa, CodigoBanco, CodigoAgencia, CodigoConta, CodigoCarteira"));
    infoPix_ = w.table(QStringLiteral("INFOPIXCFT"), QStringLiteral("TipoEmpresa, CodigoEmpresa, CHAVEPIX"));
    infoCred_ = w.table(QStringLiteral("InfoCredCFT"), QStringLiteral("TipoEmpresa, CodigoEmpresa, SituacaoCred, LimiteCred, Mercado"));
    cpaaemdf_ = w.table(QStringLiteral("CPAAEMDF"),
                        QStringLiteral("AEMDF_EMPRESA, AEMDF_UNIDADE, AEMDF_TIPO, AEMDF_CODIGO, AEMDF_BANCO, AEMDF_AGENCIA, "
                                       "AEMDF_CONTA_CORR, AEMDF_FORMA_PGTO"));
    infoEmail_ = w.table(QStringLiteral("InfoEmailCFT"),
                         QStringLiteral("TIPOEMPRESA, CODIGOEMPRESA, EMAIL, NOME, ENVIO, RESPOSTA, DATAATUAL, CODIGOMATRICULA"));
}

QString RegisterGenerator::newCnpj()
{
    // Root of eight digits, head office "0001".
    return TaxNumbers::CnpjWithCheckDigits(QString::number(c_.random.between(10000000, 99999999)) + QStringLiteral("0001"));
}

// Builds one company of the given kind and code and writes its main row and its satellites. Rich
// companies get one to three contacts, the others a single contact.
void RegisterGenerator::company(QChar kind, int code, bool rich)
{
    DemoRandom& r = c_.random;
    DemoWorld::Company co;
    co.kind = kind;
    co.code = code;
    co.city = &DemoVocabulary::RandomCity(r);

    // Only clients other than 00001 can be a person (12% chance). A person gets a CPF, type 'F', a
    // null municipal registration, ISENTO as state registration and no contato@ or suporte@
    // addresses.
    const bool person = kind == QLatin1Char('C') && code != 1 && r.chance(0.12);
    // The first others, one per suite company, take the suite companies' names; the Empresa rows
    // written by SuiteGenerator point at these codes, and their names are read here, so
    // suiteCompanies must already be filled.
    const bool suiteItself = kind == QLatin1Char('O') && code <= int(c_.world.suiteCompanies.size());
    if (suiteItself) {
        co.legalName = c_.world.suiteCompanies[code - 1].name;
        co.shortName = c_.world.suiteCompanies[code - 1].shortName;
    } else if (person) {
        co.legalName = DemoVocabulary::PersonName(r);
        const QStringList parts = co.legalName.split(QLatin1Char(' '));
        // First and last name in capitals, cut to the 20-character column.
        co.shortName = (parts.first() + QLatin1Char(' ') + parts.last()).toUpper().left(20);
    } else {
        co.legalName = DemoVocabulary::CompanyName(r, kind, &co.shortName);
    }
    // Short names stay apart, as the company search lists them side by side.
    if (shortNames_.contains(co.shortName))
        co.shortName = (co.shortName.left(17) + QLatin1Char(' ') + co.city->state).left(20);
    // A first clash appends the state after at most 17 characters. If that name also clashes, a
    // counter replaces the tail: n = 2 keeps 18 characters and adds ' 2', so the name never
    // exceeds 20.
    for (int n = 2; shortNames_.contains(co.shortName); ++n)
        co.shortName = co.shortName.left(20 - 1 - int(QString::number(n).size())) + QLatin1Char(' ') + QString::number(n);
    shortNames_.insert(co.shortName);
    co.person = person;
    // The domain comes from the final short name, slugged and cut to 24 characters before .com.br.
    co.domain = DemoVocabulary::Slug(co.shortName, QChar()).left(24) + QStringLiteral(".com.br");
    const int contacts = rich ? r.between(1, 3) : 1;
    for (int i = 0; i < contacts; ++i) {
        const QString name = person && i == 0 ? co.legalName : DemoVocabulary::PersonName(r);
        co.contacts << name;
        const QStringList parts = name.split(QLatin1Char(' '));
        // Each contact's address is first.last at the company domain. emails[i] therefore pairs
        // with contacts[i] for every i below the contact count, which satellites relies on when
        // naming its e-mail rows.
        co.emails << (DemoVocabulary::Slug(parts.first(), QChar()) + QLatin1Char('.') + DemoVocabulary::Slug(parts.last(), QChar()) +
                      QLatin1Char('@') + co.domain);
    }
    // The two role addresses come after the contact addresses, so for a non-person the last
    // address is suporte@.
    if (!person)
        co.emails << (QStringLiteral("contato@") + co.domain) << (QStringLiteral("suporte@") + co.domain);

    // Registered between 800 and 5000 days before the reference date.
    co.registered = c_.daysAgo(r.between(800, 5000));
    // Representatives are written first in run, so this list is filled by the time clients are
    // built.
    if (kind == QLatin1Char('C') && !c_.world.representatives.empty())
        co.representative = r.pick(c_.world.representatives);

    // Mostly active; some in every other status, client C 00001 always active.
    const char* statuses[] = {"01", "02", "03", "04", "05", "06"};
    // The weights sum to 100, so about 80% of companies draw the first status; code 1 of every
    // kind always takes it.
    const int status = code == 1 ? 0 : r.weighted({80, 5, 4, 6, 3, 2});

    // Exactly one of CNPJ and CPF is real; the other keeps its zero-filled value.
    QString cnpj15 = NoCnpj15, cpf = NoCpf;
    if (person)
        cpf = TaxNumbers::CpfWithCheckDigits(QString::number(r.between(100000000, 999999999)));
    else
        cnpj15 = QLatin1Char('0') + newCnpj();

    QString cep = DemoVocabulary::Cep(r, *co.city);
    if (cep.startsWith(QLatin1Char('0')) && r.chance(0.5))
        cep = cep.mid(1);  // kept as a number by older modules of the suite
    // About 3% get a zero-filled last-update date. The rest get a day between registration and the
    // reference date; daysTo is non-negative because registration lies in the past.
    const QString lastUpdate = r.chance(0.03) ? QStringLiteral("'00000000'")
                                              : DemoSql::yyyymmdd(co.registered.addDays(r.between(0, int(co.registered.daysTo(c_.world.today)))));
    const DemoVocabulary::City& city = *co.city;
    // Values follow the SUPAEMPR column order: 21 fixed columns, then three contact names, three
    // phones, three mobile numbers in the TELEX columns and two fax numbers, 32 in all.
    QStringList row{DemoSql::text(QString(kind)),
                    DemoSql::zeroPadded(code, 5),
                    DemoSql::text(co.legalName),
                    DemoSql::text(co.shortName),
                    DemoSql::padded(QString::fromLatin1(statuses[status]), 2),
                    person ? QStringLiteral("'F'") : QStringLiteral("'J'"),
                    DemoSql::text(cnpj15),
                    DemoSql::text(cpf),
                    DemoSql::text(DemoVocabulary::Street(r)),
                    QString::number(r.between(1, 4500)),
                    orNull(DemoVocabulary::AddressComplement(r)),
                    DemoSql::text(DemoVocabulary::District(r)),
                    DemoSql::text(city.name),
                    DemoSql::text(city.state),
                    DemoSql::text(cep),
                    DemoSql::text(QStringLiteral("Brasil")),
                    person ? DemoSql::null() : DemoSql::text(r.digits(8)),
                    person ? DemoSql::text(QStringLiteral("ISENTO"))
                           : DemoSql::text(QStringLiteral("%1.%2.%3.%4").arg(r.digits(3), r.digits(3), r.digits(3), r.digits(3))),
                    DemoSql::yyyymmdd(co.registered),
                    lastUpdate,
                    co.representative >= 0 ? DemoSql::zeroPadded(c_.world.companies[co.representative].code, 5) : DemoSql::null()};
    for (int i = 0; i < 3; ++i)
        row << (i < contacts ? DemoSql::text(co.contacts[i].left(40)) : DemoSql::null());
    for (int i = 0; i < 3; ++i)
        row << (i < contacts ? DemoSql::text(DemoVocabulary::Phone(r, city)) : DemoSql::null());
    for (int i = 0; i < 3; ++i)
        row << (i < contacts && r.chance(0.7) ? DemoSql::text(DemoVocabulary::MobilePhone(r, city)) : DemoSql::null());
    for (int i = 0; i < 2; ++i)
        row << (i < contacts && r.chance(0.2) ? DemoSql::text(DemoVocabulary::Phone(r, city)) : DemoSql::null());
    c_.writer.row(supaempr_, row);

    // The index is taken before push_back, so it is the company's position in c_.world.companies,
    // which the kind lists store. Carriers and others enter no list.
    const int index = int(c_.world.companies.size());
    c_.world.companies.push_back(co);
    if (kind == QLatin1Char('C'))
        c_.world.clients.push_back(index);
    else if (kind == QLatin1Char('R'))
        c_.world.representatives.push_back(index);
    else if (kind == QLatin1Char('F'))
        c_.world.suppliers.push_back(index);
    // Companies named after suite companies get at most the by-chance e-mail rows, even when rich
    // was passed.
    satellites(index, rich && !suiteItself);
}

// Writes the side rows of c_.world.companies[index]. Representative data and e-mail rows may be
// written for any company; everything after the early return only for rich ones, each table by its
// own chance.
void RegisterGenerator::satellites(int index, bool rich)
{
    DemoRandom& r = c_.random;
    DemoWorld::Company& co = c_.world.companies[index];
    const QString kind = DemoSql::text(QString(co.kind));
    const QString code = DemoSql::zeroPadded(co.code, 5);
    const bool client = co.kind == QLatin1Char('C');
    const bool person = co.person;

    if (co.kind == QLatin1Char('R')) {
        // Zone is 01 to 07; the commission type is one letter of FPM.
        c_.writer.row(supadrep_, {kind, code, DemoSql::padded(QStringLiteral("0%1").arg(r.between(1, 7)), 2),
                                  DemoSql::text(QString(QLatin1Char("FPM"[r.below(3)])))});
    }
    // E-mail addresses of the company, for the address books of the occurrence e-mails.
    if (!co.emails.isEmpty() && (rich || r.chance(0.3))) {
        // Addresses are cut to the 50-character column before the duplicate check. Two contacts
        // with the same name, or addresses equal in their first 50 characters, therefore give one
        // row.
        QSet<QString> seen;
        for (int i = 0; i < co.emails.size(); ++i) {
            const QString email = co.emails[i].left(50);
            if (seen.contains(email))
                continue;
            seen.insert(email);
            // Contact addresses take the contact's name; the role addresses take Atendimento for
            // contato@ and Suporte de TI otherwise.
            const QString name = i < co.contacts.size() ? co.contacts[i]
                                                        : (email.startsWith(QLatin1String("contato")) ? QStringLiteral("Atendimento")
                                                                                                       : QStringLiteral("Suporte de TI"));
            // Sending and reply flags are S 85% and 70% of the time. The date falls 1 to 700 days
            // back, and the author is a random active user, so activeUsers must not be empty.
            c_.writer.row(infoEmail_, {kind, code, DemoSql::padded(email, 50), DemoSql::padded(name, 50),
                                       r.chance(0.85) ? QStringLiteral("'S'") : QStringLiteral("'N'"),
                                       r.chance(0.7) ? QStringLiteral("'S'") : QStringLiteral("'N'"),
                                       c_.sql.date(c_.daysAgo(r.between(1, 700))), c_.user(r.pick(c_.world.activeUsers))});
        }
    }
    if (!rich)
        return;  // a sparse company: nothing else

    const DemoVocabulary::City& city = *co.city;
    if (r.chance(client ? 0.25 : 0.1)) {
        // One to three alternative addresses, numbered from 1, each in the company's own city 60%
        // of the time.
        const int addresses = r.between(1, 3);
        for (int n = 1; n <= addresses; ++n) {
            const DemoVocabulary::City& other = r.chance(0.6) ? city : DemoVocabulary::RandomCity(r);
            // Address n gets a CNPJ with branch n + 1 on a fresh random root: address 1 carries
            // 0002 after the head office's 0001.
            const QString cnpj = person ? NoCnpj15
                                        : QLatin1Char('0') + TaxNumbers::CnpjWithCheckDigits(
                                                                 QString::number(r.between(10000000, 99999999)) +
                                                                 QString::number(n + 1).rightJustified(4, QLatin1Char('0')));
            c_.writer.row(supaendr_, {kind, code, QString::number(n), DemoSql::text(DemoVocabulary::Street(r)),
                                      QString::number(r.between(1, 4500)), orNull(DemoVocabulary::AddressComplement(r)),
                                      DemoSql::text(DemoVocabulary::District(r)), DemoSql::text(DemoVocabulary::Cep(r, other)),
                                      DemoSql::text(other.name), DemoSql::text(other.state), DemoSql::text(QStringLiteral("Brasil")),
                                      person ? QStringLiteral("'F'") : QStringLiteral("'J'"), DemoSql::text(cnpj),
                                      DemoSql::text(NoCpf), DemoSql::text(r.digits(12))});
        }
    }
    if (client && r.chance(0.3)) {
        QStringList names, cnpjs, cpfs, phones;
        const int holders = r.between(1, 3);
        for (int i = 0; i < 3; ++i) {
            // Unused holder slots get a null name and zero-filled tax numbers and phone.
            if (i >= holders) {
                names << DemoSql::null();
                cnpjs << DemoSql::text(NoCnpj14);
                cpfs << DemoSql::text(NoCpf);
                phones << DemoSql::text(NoPhone);
                continue;
            }
            // A holder is a company 25% of the time, with a CNPJ; otherwise a person with a CPF.
            const bool holderIsCompany = r.chance(0.25);
            QString name;
            names << DemoSql::text(holderIsCompany ? DemoVocabulary::CompanyName(r, QLatin1Char('C'), &name)
                                                   : DemoVocabulary::PersonName(r));
            cnpjs << DemoSql::text(holderIsCompany ? QLatin1Char('0') + newCnpj() : NoCnpj14);
            cpfs << DemoSql::text(holderIsCompany ? NoCpf
                                                  : TaxNumbers::CpfWithCheckDigits(QString::number(r.between(100000000, 999999999))));
            // 80% of holders get a phone made of the area code, one digit from 2 to 5, seven
            // digits and a trailing space.
            phones << DemoSql::text(r.chance(0.8) ? city.areaCode + QString::number(r.between(2, 5)) + r.digits(7) + QLatin1Char(' ')
                                                  : NoPhone);
        }
        QStringList row{kind, code};
        row << names << cnpjs << cpfs << phones;
        // emails is never empty here, since every company has at least one contact address. The
        // second column is null only when there is a single address, as for a person with one
        // contact.
        row << DemoSql::text(co.emails.first().left(50)) << (co.emails.size() > 1 ? DemoSql::text(co.emails[1].left(50)) : DemoSql::null());
        c_.writer.row(infoExt_, row);
    }
    // Written for 55% of rich clients; the portfolio code is 109 or 17.
    if (client && r.chance(0.55))
        c_.writer.row(infoCob_, {kind, code, DemoSql::text(QString::fromLatin1(Banks[r.below(8)])), DemoSql::padded(r.digits(4), 10),
                                 DemoSql::padded(r.digits(5) + QLatin1Char('-') + r.digits(1), 12),
                                 DemoSql::padded(QString::fromLatin1(r.chance(0.5) ? "109" : "17"), 3)});
    if (r.chance(0.35)) {
        QString key;
        // Cases 0 and 1 take a quarter each. The default takes the other half and builds 32 hex
        // digits with hyphens before the 9th, 13th, 17th and 21st, an 8-4-4-4-12 key of 36
        // characters.
        switch (r.below(4)) {
        case 0:
            key = co.emails.last();
            break;
        case 1:
            key = QStringLiteral("+55") + city.areaCode + QLatin1Char('9') + r.digits(8);
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            for (int i = 0; i < 32; ++i) {
                if (i == 8 || i == 12 || i == 16 || i == 20)
                    key += QLatin1Char('-');
                key += QLatin1Char(hex[r.below(16)]);
            }
        }
        }
        // The key is cut to the 77-character column.
        c_.writer.row(infoPix_, {kind, code, DemoSql::text(key.left(77))});
    }
    if (client && r.chance(0.6))
        c_.writer.row(infoCred_, {kind, code, DemoSql::padded(QStringLiteral("0%1").arg(1 + r.weighted({70, 10, 8, 5, 7})), 2),
                                  DemoSql::amount(qint64(r.between(5, 800)) * 100000),
                                  DemoSql::padded(QStringLiteral("00%1").arg(r.between(1, 7)), 3)});
    // Written for every rich supplier and 10% of rich clients. It needs at least one suite company
    // and uses that company's first unit code, stored space-padded to 8 by SuiteGenerator.
    if (co.kind == QLatin1Char('F') || (client && r.chance(0.1))) {
        const DemoWorld::SuiteCompany& suite = c_.world.suiteCompanies[r.below(c_.world.suiteCompanies.size())];
        const char* forms[] = {"DP", "BL", "PX", "TD"};
        c_.writer.row(cpaaemdf_, {DemoSql::padded(suite.code, 2), DemoSql::padded(suite.units.first(), 8), kind, code,
                                  DemoSql::text(QString::fromLatin1(Banks[r.below(8)])), DemoSql::padded(r.digits(4), 10),
                                  DemoSql::padded(r.digits(6) + QLatin1Char('-') + r.digits(1), 12),
                                  DemoSql::text(QString::fromLatin1(forms[r.below(4)]))});
    }
}

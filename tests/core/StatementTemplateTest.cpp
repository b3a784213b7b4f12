/*
 * Checks that each SQL statement builder keeps every value it is given word for word. Each value
 * passed looks like a QString place marker ("%1" to "%9"), and the test asserts that each one
 * still appears in the text produced. Each test fills a list of Built entries, one per builder
 * call, and hands the list to expectValuesKept. An entry may hold several statements, or the whole
 * list that a builder returns. Records and filters are filled field by field first, so one marker
 * can be traced through many fields. An expected list names only the values the test requires;
 * other arguments, such as a literal "C" company type, are passed but not checked.
 */
#include "core/DbKind.h"
#include "commercial/CommercialActionSql.h"
#include "core/StartupSql.h"
#include "parts/CompanyDetailsSql.h"
#include "parts/CompanySearchSql.h"
#include "parts/ContractSearchSql.h"
#include "email/AttachmentFolderSql.h"
#include "email/CompanyEmailSql.h"
#include "email/EmailQuerySql.h"
#include "email/EmailQueueSql.h"
#include "email/EmailSql.h"
#include "login/LoginSql.h"
#include "mainwindow/FunctionsSql.h"
#include "mainwindow/TabAmbSql.h"
#include "parts/CodeLookupsSql.h"
#include "occurrences/FollowUpSql.h"
#include "occurrences/OccurrenceSql.h"
#include "occurrences/ResponseSql.h"
#include "occurrences/ReopenSql.h"
#include "occurrences/TimeEntrySql.h"
#include "queries/AssetsPerContractSql.h"
#include "queries/FollowUpQuerySql.h"
#include "queries/StatisticsSql.h"
#include "queries/OccurrenceQuerySql.h"
#include "parts/UserFoldersSql.h"
#include "tables/ApplicationTypeSql.h"
#include "tables/CodeTableSql.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// A value holding "%1"..."%9" must reach the statement as it is: a second arg() call on a template
// would read it as a place marker and put another value's text there.
const QString v1 = QStringLiteral("%1"), v2 = QStringLiteral("%2"), v3 = QStringLiteral("%3"),
              v4 = QStringLiteral("%4"), v5 = QStringLiteral("%5"), v6 = QStringLiteral("%6"),
              v7 = QStringLiteral("%7"), v8 = QStringLiteral("%8"), v9 = QStringLiteral("%9");

// One checked case: a label that names the builder in failure messages, the text of every
// statement it produced, and the values that must be found there.
struct Built {
    const char* name;
    QStringList statements;
    QStringList values;  // each must appear in the statements
};

// Each entry's statements are joined with newlines and searched with a plain substring test. A
// value therefore counts as kept wherever it appears, even inside a longer value: "%1" is found
// inside "%9%1". Each value that is not found gives its own non-fatal failure, naming the entry
// and the value and printing the whole text. One run thus reports every lost value instead of
// stopping at the first.
void expectValuesKept(const std::vector<Built>& built)
{
    for (const Built& b : built) {
        const QString text = b.statements.join(QLatin1Char('\n'));
        for (const QString& value : b.values)
            EXPECT_TRUE(text.contains(value)) << b.name << " lost " << value.toStdString() << ": " << text.toStdString();
    }
}

// Covers the startup, login, tab arrangement, function and user-folder builders. Each argument
// gets its own marker, so a later arg() pass that swapped one marker for another value's text
// leaves that marker missing. "Functions List" builds two statements and expects v1 from the first
// and v2 from the second.
TEST(StatementTemplates, SessionLoginAndScreenParameterValuesAreKept)
{
    // The boolean and DbKind arguments only select a form of the statement; they add nothing to
    // the expected lists.
    expectValuesKept({
        {"PermittedCompanies", {StartupSql::PermittedCompanies(v1)}, {v1}},
        {"CascadeWindows", {StartupSql::CascadeWindows(v1)}, {v1}},
        {"AdjustedResolution", {StartupSql::AdjustedResolution(v1)}, {v1}},
        {"FindVersionStamp", {StartupSql::FindVersionStamp(v1)}, {v1}},
        {"UpdateVersionStamp", {StartupSql::UpdateVersionStamp(v1)}, {v1}},
        {"InsertVersionStamp", {StartupSql::InsertVersionStamp(v1)}, {v1}},
        {"UserCompanies", {LoginSql::UserCompanies(v1)}, {v1}},
        {"User", {LoginSql::User(v1)}, {v1}},
        {"UserExists", {LoginSql::UserExists(v1)}, {v1}},
        {"PermittedCompaniesByPriority", {LoginSql::PermittedCompaniesByPriority(v1)}, {v1}},
        {"CurrentPassword", {LoginSql::CurrentPassword(v1)}, {v1}},
        {"ChangePassword", {LoginSql::ChangePassword(v1, v2, v3)}, {v1, v2, v3}},
        {"FindConnection", {LoginSql::FindConnection(v1)}, {v1}},
        {"UpdateConnection", {LoginSql::UpdateConnection(v1, v2, v3)}, {v1, v2, v3}},
        {"InsertConnection", {LoginSql::InsertConnection(v1, v2, v3)}, {v1, v2, v3}},
        {"DeleteConnection", {LoginSql::DeleteConnection(v1)}, {v1}},
        {"Notifications", {LoginSql::Notifications(v1)}, {v1}},
        {"NotificationsAsHeld", {LoginSql::NotificationsAsHeld(v1)}, {v1}},
        {"ReadArrangement", {TabAmbSql::ReadArrangement(v1)}, {v1}},
        {"InsertArrangement", {TabAmbSql::InsertArrangement(v1)}, {v1}},
        {"UpdateArrangement", {TabAmbSql::UpdateArrangement(v1, true)}, {v1}},
        {"ReadRescale", {TabAmbSql::ReadRescale(v1)}, {v1}},
        {"InsertRescale", {TabAmbSql::InsertRescale(v1)}, {v1}},
        {"UpdateRescale", {TabAmbSql::UpdateRescale(v1, false)}, {v1}},
        {"Functions Existence", {FunctionsSql::Existence(v1, DbKind::Postgresql)}, {v1}},
        {"Functions List", {FunctionsSql::List(v1, true, DbKind::Sqlite), FunctionsSql::List(v2, false, DbKind::Sqlite)}, {v1, v2}},
        {"Functions Find", {FunctionsSql::Find(v1)}, {v1}},
        {"Functions Update", {FunctionsSql::Update(v1, v2, v3, v4)}, {v1, v2, v3, v4}},
        {"Functions Insert", {FunctionsSql::Insert(v1, v2, v3, v4)}, {v1, v2, v3, v4}},
        {"UserFolders Read", {UserFoldersSql::Read(v1, v2, v3)}, {v1, v2, v3}},
        {"UserFolders Find", {UserFoldersSql::Find(v1, v2, v3)}, {v1, v2, v3}},
        {"UserFolders Update", {UserFoldersSql::Update(v1, v2, v3, v4, DbKind::Postgresql)}, {v1, v2, v3, v4}},
        {"UserFolders Insert", {UserFoldersSql::Insert(v1, v2, v3, v4, DbKind::Postgresql)}, {v1, v2, v3, v4}},
    });
}

// For most company-details builders only the later arguments are required. For example,
// Register(v1, v2) must keep v2, but v1 may be absent from its text without a failure.
// AdvanceAccount takes five markers and requires all except v4.
TEST(StatementTemplates, DialogValuesAreKept)
{
    using namespace CompanyDetailsSql;
    // The company type is the literal "FC" and is not checked, while code, short name, legal name,
    // CNPJ and CPF carry v1 to v5, which must all appear.
    CompanySearchSql::Filter company;
    company.types = QStringLiteral("FC");
    company.code = v1;
    company.shortName = v2;
    company.legalName = v3;
    company.cnpj = v4;
    company.cpf = v5;
    // The contract filter carries v1 to v4 in its text fields; payables is a flag and adds no
    // expected value.
    ContractSearchSql::Filter contract;
    contract.code = v1;
    contract.shortDescription = v2;
    contract.description = v3;
    contract.centre = v4;
    contract.payables = true;
    // LastRegistration, RegistrationValue, LastSettlement and SettlementValue are called with both
    // Side values. Each time, only the markers after the first argument are expected.
    expectValuesKept({
        {"Register", {Register(v1, v2)}, {v2}},
        {"Holders", {Holders(v1, v2)}, {v2}},
        {"Representative", {Representative(v1)}, {v1}},
        {"Credit", {Credit(v1, v2)}, {v2}},
        {"CreditSituation", {CreditSituation(v1)}, {v1}},
        {"CreditRange", {CreditRange(v1)}, {v1}},
        {"CollectionBank", {CollectionBank(v1, v2)}, {v2}},
        {"PaymentBank", {PaymentBank(v1, v2)}, {v2}},
        {"Pix", {Pix(v1, v2)}, {v2}},
        {"AlternativeAddresses", {AlternativeAddresses(v1, v2)}, {v2}},
        {"Description", {Description(QStringLiteral("MERC"), v2)}, {v2}},
        {"DefaultAccount", {DefaultAccount(v1, v2)}, {v1, v2}},
        {"AdvanceAccount", {AdvanceAccount(v1, v2, v3, v4, v5)}, {v1, v2, v3, v5}},
        {"LastRegistration", {LastRegistration(Side::Payables, v1, v2, v3)}, {v2, v3}},
        {"RegistrationValue", {RegistrationValue(Side::Receivables, v1, v2, v3, v4, v5)}, {v2, v3, v4, v5}},
        {"LastSettlement", {LastSettlement(Side::Receivables, v1, v2, v3)}, {v2, v3}},
        {"SettlementValue", {SettlementValue(Side::Payables, v1, v2, v3, v4, v5)}, {v2, v3, v4, v5}},
        {"CompanySearch", {CompanySearchSql::Statement(company, DbKind::Postgresql)}, {v1, v2, v3, v4, v5}},
        {"ContractSearch", {ContractSearchSql::Statement(contract, DbKind::Postgresql)}, {v1, v2, v3, v4}},
        {"ContractUnits", {ContractSearchSql::UnitsStatement(v1)}, {v1}},
    });
}

// Every CodeTableSql call uses the commercial-action-type schema, except UsageCount, which is
// given the occurrence-type schema.
TEST(StatementTemplates, CodeTableAndContractTypeValuesAreKept)
{
    using namespace ApplicationTypeSql;
    const CodeTableSchema& t = CodeTableSql::CommercialActionType;
    // The fixed date and the number 48 go to the ApplicationType insert, update and copy builders.
    // Neither is in any expected list; only the markers are checked there.
    const QDate today(2026, 12, 10);
    // The Insert and Update calls for the code table pass two column values in a braced list, and
    // both must appear along with the key v1.
    expectValuesKept({
        {"CodeTable Find", {CodeTableSql::Find(t, v1)}, {v1}},
        {"CodeTable Previous", {CodeTableSql::Previous(t, v1)}, {v1}},
        {"CodeTable Next", {CodeTableSql::Next(t, v1)}, {v1}},
        {"CodeTable Insert", {CodeTableSql::Insert(t, v1, {v2, v3}, false)}, {v1, v2, v3}},
        {"CodeTable Update", {CodeTableSql::Update(t, v1, {v2, v3}, false)}, {v1, v2, v3}},
        {"CodeTable UsageCount", {CodeTableSql::UsageCount(CodeTableSql::OccurrenceType, v1)}, {v1}},
        {"CodeTable Delete", {CodeTableSql::Delete(t, v1)}, {v1}},
        {"ApT Grid", {Grid(v1)}, {v1}},
        {"ApT Row", {Row(v1, v2)}, {v1, v2}},
        {"ApT Type", {Type(v1)}, {v1}},
        {"ApT PreviousContract", {PreviousContract(v1)}, {v1}},
        {"ApT NextContract", {NextContract(v1)}, {v1}},
        {"ApT Insert", {Insert(v1, v2, 48, v3, today, v4, DbKind::Postgresql)}, {v1, v2, v3, v4}},
        {"ApT Update", {Update(v1, v2, 48, v3, today, v4, DbKind::Sqlite)}, {v1, v2, v3, v4}},
        {"ApT Delete", {Delete(v1, v2)}, {v1, v2}},
        {"ApT CopySourceRows", {CopySourceRows(v1)}, {v1}},
        {"ApT CopyTargets", {CopyTargets(v1, v2, v3)}, {v1, v2, v3}},
        {"ApT CopyDeleteTarget", {CopyDeleteTarget(v1)}, {v1}},
        {"ApT CopyAllRows", {CopyAllRows(v1, v2, today, v3, DbKind::Postgresql)}, {v1, v2, v3}},
        {"ApT CopyMissingRows", {CopyMissingRows(v1, v2, today, v3, DbKind::Sqlite)}, {v1, v2, v3}},
    });
}

// Occurrence builders take either plain markers or a Key and Record. Insert and Update are checked
// on PostgreSQL and SQLite respectively.
TEST(StatementTemplates, OccurrenceValuesAreKept)
{
    using namespace OccurrenceSql;
    // The key's first part is the literal "C", so key-based statements such as Find and
    // Observations are checked only for v2 and v3.
    const Key key{QStringLiteral("C"), v2, v3};
    Record r;
    r.key = key;
    r.description = v4;
    r.clientContact = v5;
    r.occurrenceType = v6;
    r.status = v7;
    // Registration and forecast are date-times and are not in the expected lists.
    r.registration = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
    r.forecast = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    r.responsible = v8;
    r.application = v9;
    // Serving company and unit both carry v1, and userId repeats v9 from application. Insert and
    // Update require only v2 to v9, so v1 is not checked for them.
    r.servingCompany = v1;
    r.unit = v1;
    r.userId = v9;
    // A plain digit string, not a marker, so nothing checks it.
    r.today = QStringLiteral("10122026");
    // InsertObservations and DeleteOccurrence return statement lists, used as the statements field
    // directly instead of being wrapped in braces.
    expectValuesKept({
        {"Company", {Company(v1, v2)}, {v1, v2}},
        {"RepresentativeName", {RepresentativeName(v1)}, {v1}},
        {"LastOrder", {LastOrder(v1, v2)}, {v1, v2}},
        {"LastInvoice", {LastInvoice(v1)}, {v1}},
        {"CompanyStatus", {CompanyStatus(v1)}, {v1}},
        {"ActiveCommercialActions", {ActiveCommercialActions(v1, v2, v3)}, {v1, v2, v3}},
        {"Count", {Count(Counter::Late, v1, v2, v3)}, {v1, v2, v3}},
        {"Counts", {Counts(v1, v2, v3)}, {v1, v2, v3}},
        {"Listing", {Listing(v1, v2)}, {v1, v2}},
        {"Neighbour", {Neighbour(Direction::Next, DbKind::Postgresql, v1, v2)}, {v1, v2}},
        {"Find", {Find(key)}, {v2, v3}},
        {"HighestNumber", {HighestNumber(v1, v2)}, {v1, v2}},
        {"Observations", {Observations(key)}, {v2, v3}},
        {"TimeEntries", {TimeEntries(key, EntryDate::AfterConclusion, v4)}, {v2, v3, v4}},
        {"ResponseCount", {ResponseCount(key)}, {v2, v3}},
        {"ResponseHours", {ResponseHours(v1, v2)}, {v1, v2}},
        {"ServingCompany", {ServingCompany(v1)}, {v1}},
        {"OccurrenceType", {OccurrenceType(v1)}, {v1}},
        {"Status", {Status(v1)}, {v1}},
        {"ActiveUser", {ActiveUser(v1)}, {v1}},
        {"ApplicationWithContract", {ApplicationWithContract(v1)}, {v1}},
        {"UnitAllowsApplication", {UnitAllowsApplication(v1)}, {v1}},
        {"Insert", {Insert(r, DbKind::Postgresql)}, {v2, v3, v4, v5, v6, v7, v8, v9}},
        {"Update", {Update(r, true, DbKind::Sqlite)}, {v2, v3, v4, v5, v6, v7, v8, v9}},
        {"DeleteObservations", {DeleteObservations(key)}, {v2, v3}},
        {"InsertObservations", InsertObservations(key, {v4, v5}), {v2, v3, v4, v5}},
        {"DeleteOccurrence", DeleteOccurrence(key), {v2, v3}},
        {"NumberList", {NumberList(v1, v2)}, {v1, v2}},
        {"UnitList", {UnitList(v1)}, {v1}},
        {"OpenApplicationsOfClient", {OpenApplicationsOfClient(v1, v2)}, {v1, v2}},
        {"SuiteCompanyName", {CodeLookupsSql::SuiteCompanyName(v1, v2)}, {v1}},
        {"UnitName", {CodeLookupsSql::UnitName(v1, v2, v3)}, {v1, v2}},
        {"ApplicationName", {CodeLookupsSql::ApplicationName(v1, v2)}, {v1}},
        {"OccurrenceTypeName", {CodeLookupsSql::OccurrenceTypeName(v1)}, {v1}},
        {"OccurrenceStatusName", {CodeLookupsSql::OccurrenceStatusName(v1)}, {v1}},
        {"UnitExists", {CodeLookupsSql::UnitExists(v1, v2)}, {v1, v2}},
        {"ApplicationRegistered", {CodeLookupsSql::ApplicationRegistered(v1, v2)}, {v1, v2}},
        {"ApplicationDetail", {CodeLookupsSql::ApplicationDetail(v1, v2, v3)}, {v1, v2, v3}},
        {"ApplicationClosingDate", {CodeLookupsSql::ApplicationClosingDate(v1)}, {v1}},
        {"ApplicationOfCompany", {CodeLookupsSql::ApplicationOfCompany(v1, QStringLiteral("C"), v3)}, {v1, v3}},
    });
}

// Commercial-action builders keyed by a seven-part Key; every key-based entry must keep the key's
// five marker parts plus its own extra values.
TEST(StatementTemplates, CommercialActionValuesAreKept)
{
    using namespace CommercialActionSql;
    // The third and fifth parts are the literals "C" and "R", so keyValues below lists only the
    // five marker parts.
    const Key key{v1, v2, QStringLiteral("C"), v4, QStringLiteral("R"), v6, v7};
    const QStringList keyValues{v1, v2, v4, v6, v7};
    // The record reuses v3 after v8 and v9; v3 is free here because the key's third part is a
    // literal.
    const Record r{key, v8, v9, v3};
    // Takes the list by value, appends the extra values and returns the copy, so keyValues stays
    // the same for every entry that extends it.
    const auto with = [](QStringList values, std::initializer_list<QString> more) {
        for (const QString& v : more)
            values << v;
        return values;
    };
    // The Neighbour entry builds two statements, one for SybaseAny going forward and one for
    // SqlServer going back, and expects v1 from the first and v2 from the second.
    expectValuesKept({
        {"Company", {Company(QStringLiteral("C"), v1)}, {v1}},
        {"StatusInactive", {StatusInactive(v1)}, {v1}},
        {"ServingCompany", {ServingCompany(v1)}, {v1}},
        {"ActionType", {ActionType(v1)}, {v1}},
        {"Family", {Family(v1)}, {v1}},
        {"Find", {Find(key, v8)}, with(keyValues, {v8})},
        {"FindPeriod", {FindPeriod(key, v8, v9)}, with(keyValues, {v8, v9})},
        {"Containing", {Containing(key, v8)}, with(keyValues, {v8})},
        {"Overlapping", {Overlapping(key, v8, v9)}, with(keyValues, {v8, v9})},
        {"Listing", {Listing(QStringLiteral("C"), v1)}, {v1}},
        {"Observations", {Observations(key, v8)}, with(keyValues, {v8})},
        {"Neighbour", {Neighbour(Direction::Next, DbKind::SybaseAny, QStringLiteral("C"), v1),
                       Neighbour(Direction::Previous, DbKind::SqlServer, QStringLiteral("C"), v2)}, {v1, v2}},
        {"Insert", {Insert(r)}, with(keyValues, {v8, v9, v3})},
        {"Update", {Update(r)}, with(keyValues, {v8, v9, v3})},
        {"Delete", {Delete(key, v8)}, with(keyValues, {v8})},
        {"DeleteObservations", {DeleteObservations(key, v8)}, with(keyValues, {v8})},
        {"InsertObservations", InsertObservations(key, v8, {v3, v5}), with(keyValues, {v8, v3, v5})},
        {"UnitList", {UnitList(v1)}, {v1}},
    });
}

// Follow-up and response entries share OccurrenceEntrySql for find, neighbour and delete. The
// Table argument selects FollowUps or Responses for the same key, date and time.
TEST(StatementTemplates, FollowUpAndResponseValuesAreKept)
{
    // The key's first part is the literal "C", leaving v2 and v3 as the key values to check.
    const OccurrenceEntrySql::Key key{QStringLiteral("C"), v2, v3};
    // The date string fills date, today and delivery; being plain digits, it appears in no
    // expected list.
    const QString date = QStringLiteral("10122026");
    FollowUpSql::Entry f;
    f.key = key;
    f.date = date;
    f.time = v1;
    f.status = v4;
    f.userId = v5;
    f.contact = v6;
    f.subject = v7;
    // The value is a plain amount, not a marker, so it is not checked.
    f.value = QStringLiteral("0.00");
    f.history = v8;
    f.document = v9;
    f.today = date;
    ResponseSql::Entry r;
    r.key = key;
    r.date = date;
    r.time = v1;
    r.responsible = v4;
    r.delivery = date;
    r.response = v5;
    r.document = v6;
    r.today = date;
    r.userId = v7;
    using OccurrenceEntrySql::Table;
    // Find and Delete for follow-ups and Delete for responses each require the key markers plus
    // the time v1.
    expectValuesKept({
        {"Entry Find", {OccurrenceEntrySql::Find(Table::FollowUps, key, date, v1, DbKind::Sqlite)}, {v2, v3, v1}},
        {"Entry CompanyOccurrences", {OccurrenceEntrySql::CompanyOccurrences(v1, v2)}, {v1, v2}},
        {"Entry Occurrence", {OccurrenceEntrySql::Occurrence(key)}, {v2, v3}},
        {"Entry Neighbour",
         {OccurrenceEntrySql::Neighbour(Table::Responses, OccurrenceSql::Direction::Next, DbKind::Postgresql, key)},
         {v2, v3}},
        {"FollowUp Listing", {FollowUpSql::Listing(key)}, {v2, v3}},
        {"FollowUp Status", {FollowUpSql::Status(v1)}, {v1}},
        {"FollowUp Insert", {FollowUpSql::Insert(f, DbKind::Postgresql)}, {v2, v3, v1, v4, v5, v6, v7, v8, v9}},
        {"FollowUp Update", {FollowUpSql::Update(f, DbKind::Sqlite)}, {v2, v3, v1, v4, v5, v6, v7, v8, v9}},
        {"FollowUp Delete", {OccurrenceEntrySql::Delete(Table::FollowUps, key, date, v1, DbKind::Sqlite)}, {v2, v3, v1}},
        {"Response Listing", {ResponseSql::Listing(key)}, {v2, v3}},
        {"Response Insert", {ResponseSql::Insert(r, DbKind::Postgresql)}, {v2, v3, v1, v4, v5, v6, v7}},
        {"Response Update", {ResponseSql::Update(r, DbKind::Sqlite)}, {v2, v3, v1, v4, v5, v6, v7}},
        {"Response Delete", {OccurrenceEntrySql::Delete(Table::Responses, key, date, v1, DbKind::Sqlite)}, {v2, v3, v1}},
    });
}

// Time-entry and reopening builders; a single PostgreSQL kind is used for every call that takes
// one.
TEST(StatementTemplates, TimeEntryAndReopeningValuesAreKept)
{
    using namespace TimeEntrySql;
    Entry e;
    e.clientType = QStringLiteral("C");
    e.clientCode = v2;
    e.number = v3;
    e.servingCompany = v4;
    e.application = v5;
    e.resource = v6;
    e.date = QStringLiteral("10122026");
    e.start = v7;
    e.end = v8;
    // The quantity is passed as ready-made SQL text, yet it is still expected back unchanged as
    // v9.
    e.quantitySql = v9;
    e.unit = v1;
    // The activity reuses v2 from clientCode. The description is the joined text "%3%4%5", so
    // under the substring test a marker may be found in either of the fields that carry it.
    e.activity = v2;
    e.description = v3 + v4 + v5;
    e.userId = v6;
    e.today = QStringLiteral("10122026");
    // The kind is held as a QString and passed to every builder below that takes one.
    const QString kind = DbKind::Postgresql;
    // Find, StartInSuite, StartInOccurrence, EndInSuite and Delete each require only a subset of
    // the entry's markers. Insert, Update and Delete return statement lists, used directly.
    expectValuesKept({
        {"Application", {Application(v1)}, {v1}},
        {"Occurrence", {Occurrence(v1, v2)}, {v1, v2}},
        {"ClientShortName", {ClientShortName(QStringLiteral("C"), v2)}, {v2}},
        {"Resource", {Resource(v1, v2)}, {v1, v2}},
        {"ResourceUnit", {ResourceUnit(v1, v2)}, {v1, v2}},
        {"Activity", {Activity(v1, kind)}, {v1}},
        {"Find", {Find(e, kind)}, {v2, v6, v7}},
        {"StartInSuite", {StartInSuite(e, kind)}, {v4, v5, v6, v7}},
        {"StartInOccurrence", {StartInOccurrence(e, kind)}, {v2, v3, v6, v7}},
        {"EndInSuite", {EndInSuite(e, kind)}, {v4, v5, v6, v7, v8}},
        {"Listing", {Listing(v1, v2)}, {v1, v2}},
        {"Neighbour", {Neighbour(Direction::Next, kind, v1, v2)}, {v1, v2}},
        {"Insert", Insert(e, kind), {v1, v2, v3, v4, v5, v6, v7, v8, v9}},
        {"Update", Update(e, kind), {v1, v2, v3, v4, v5, v6, v7, v8, v9}},
        {"Delete", Delete(e, kind), {v2, v4, v5, v6, v7}},
        {"OpenOccurrences", {OpenOccurrences(v1)}, {v1}},
        {"Resources", {Resources(v1)}, {v1}},
        {"ReopenCompany", {ReopenSql::Company(QStringLiteral("C"), v2)}, {v2}},
        {"AnyConcluded", {ReopenSql::AnyConcluded(QStringLiteral("C"), v2)}, {v2}},
        {"Concluded", {ReopenSql::Concluded(QStringLiteral("C"), v2, v3)}, {v2, v3}},
        {"ConcludedList", {ReopenSql::ConcludedList(QStringLiteral("C"), v2)}, {v2}},
        {"Reopen", {ReopenSql::Reopen(QStringLiteral("C"), v2, v3, QStringLiteral("10122026"), v4, kind)}, {v2, v3, v4}},
    });
}

// Company e-mail address and attachment-folder builders. The company type is the literal "C"
// throughout, so it is never among the expected values.
TEST(StatementTemplates, CompanyEmailAndAttachmentFolderValuesAreKept)
{
    const QString c = QStringLiteral("C");
    // The address row carries the company type, then v2, v3 and v4, then two flags; the flags add
    // no expected value.
    const CompanyEmailSql::AddressRow row{c, v2, v3, v4, true, false};
    const QDate today(2026, 12, 10);
    // Previous runs on SybaseAny and Next on PostgreSQL; both must keep the company code v2.
    expectValuesKept({
        {"KindRight", {CompanyEmailSql::KindRight(v1, c)}, {v1}},
        {"Company", {CompanyEmailSql::Company(c, v2)}, {v2}},
        {"StatusInactive", {CompanyEmailSql::StatusInactive(v1)}, {v1}},
        {"Addresses", {CompanyEmailSql::Addresses(c, v2)}, {v2}},
        {"Address", {CompanyEmailSql::Address(c, v2, v3)}, {v2, v3}},
        {"Previous", {CompanyEmailSql::Previous(DbKind::SybaseAny, c, v2)}, {v2}},
        {"Next", {CompanyEmailSql::Next(DbKind::Postgresql, c, v2)}, {v2}},
        {"Grid", {CompanyEmailSql::Grid(c, v2)}, {v2}},
        {"Insert", {CompanyEmailSql::Insert(row, today, v5, DbKind::Postgresql)}, {v2, v3, v4, v5}},
        {"Update", {CompanyEmailSql::Update(row, today, v5, DbKind::Postgresql)}, {v2, v3, v4, v5}},
        {"Delete", {CompanyEmailSql::Delete(c, v2, v3)}, {v2, v3}},
        {"FolderInsert", {AttachmentFolderSql::Insert(v1, v2, DbKind::SybaseAny)}, {v1, v2}},
        {"FolderUpdate", {AttachmentFolderSql::Update(v1, v2, DbKind::Postgresql)}, {v1, v2}},
    });
}

// Follow-up query, statistics and asset builders, each fed a filter whose text fields carry v1 to
// v9.
TEST(StatementTemplates, FollowUpStatisticsAndAssetQueryValuesAreKept)
{
    FollowUpQuerySql::Filters f;
    f.companyType = v1;
    f.companyCode = v2;
    f.occurrenceStatusFrom = v3;
    f.occurrenceStatusTo = v4;
    f.followUpStatusFrom = v5;
    f.followUpStatusTo = v6;
    f.contact = v7;
    f.subject = v8;
    f.text = v9;
    // The concluded flag and the two date bounds are set but add no expected values.
    f.responseConcluded = true;
    f.occurrenceFrom = QStringLiteral("01122026");
    f.responseTo = QStringLiteral("31122026");
    // Children also takes the extra text "%9%1" and must keep it whole, which tests that the two
    // markers inside it stay together. Occurrences requires only v1 to v4. Assets gets two flags
    // and the number 4, which are not checked.
    expectValuesKept({
        {"FollowUp CompanyName", {FollowUpQuerySql::CompanyName(v1, v2)}, {v1, v2}},
        {"FollowUp Occurrences", {FollowUpQuerySql::Occurrences(f, DbKind::Postgresql)}, {v1, v2, v3, v4}},
        {"FollowUp Children",
         {FollowUpQuerySql::Children(f, QStringLiteral("%9%1"), DbKind::Postgresql)},
         {v1, v2, v5, v6, v7, v8, v9, QStringLiteral("%9%1")}},
        {"FollowUp ListedChildren", {FollowUpQuerySql::ListedChildren(f, DbKind::Postgresql)}, {v1, v2, v3, v4, v5, v6, v7, v8, v9}},
        {"Statistics ClientName", {StatisticsSql::ClientName(v1, v2)}, {v1, v2}},
        {"Assets", {AssetsPerContractSql::Assets(v1, v2, true, false, 4)}, {v1, v2}},
    });
}

// E-mail query builders: the filter text fields carry v1 to v4, and v5 is passed as the separate
// argument.
TEST(StatementTemplates, EmailQueryValuesAreKept)
{
    EmailQuerySql::Filter f;
    f.subject = v1;
    f.body = v2;
    f.from = v3;
    f.to = v4;
    // Twelve key parts: v1 to v9, then v1 and v2 again, then a digit string. Body must keep v1 to
    // v9.
    QStringList keys{v1, v2, v3, v4, v5, v6, v7, v8, v9, v1, v2, QStringLiteral("05012024093000")};
    expectValuesKept({
        {"UserAddress", {EmailQuerySql::UserAddress(v1)}, {v1}},
        {"Statement", {EmailQuerySql::Statement(f, v5, DbKind::Postgresql)}, {v1, v2, v3, v4, v5}},
        {"Body", {EmailQuerySql::Body(keys, DbKind::Postgresql)}, {v1, v2, v3, v4, v5, v6, v7, v8, v9}},
    });
}

// The e-mail queue insert and the e-mail lookup builders; the queue row carries v1 to v9, one per
// text field.
TEST(StatementTemplates, EmailValuesAreKept)
{
    EmailQueueSql::Row row;
    row.from = v1;
    row.fromName = v2;
    row.to = v3;
    row.bcc = v4;
    row.cc = v5;
    row.subject = v6;
    row.body = v7;
    row.attachment1 = v8;
    row.attachment2 = v9;
    // The queue time is a date-time and is not checked.
    row.queuedAt = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
    expectValuesKept({
        {"QueueInsert", {EmailQueueSql::Insert(row, DbKind::SqlServer)}, {v1, v2, v3, v4, v5, v6, v7, v8, v9}},
        {"Sender", {EmailSql::Sender(v1)}, {v1}},
        {"Responsible", {EmailSql::Responsible(v1)}, {v1}},
        {"FollowUpStatus", {EmailSql::FollowUpStatus(v1)}, {v1}},
        {"Occurrence", {EmailSql::Occurrence(QStringLiteral("C"), v2, v3)}, {v2, v3}},
        {"Observations", {EmailSql::Observations(QStringLiteral("C"), v2, v3)}, {v2, v3}},
        {"CompanyBook", {EmailSql::CompanyBook(QStringLiteral("C"), v2, true)}, {v2}},
    });
}

// Occurrence and situation query builders, with fourteen range bounds and two description bounds.
TEST(StatementTemplates, OccurrenceQueryAndSituationValuesAreKept)
{
    using namespace OccurrenceQuerySql;
    const QDateTime now(QDate(2026, 12, 10), QTime(9, 30));
    QueryFilter q;
    // Nine single markers followed by five joined pairs, so each bound is distinct text.
    q.ranges = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v1 + v2, v3 + v4, v5 + v6, v7 + v8, v9 + v1};
    q.descriptionIni = v2 + v3;
    q.descriptionFin = v4 + v5;
    q.now = now;
    // A copy of q that differs only in the like flag. With like set, the expected list keeps
    // descriptionIni (v2 + v3) but not descriptionFin.
    QueryFilter like = q;
    like.like = true;
    // The situation filter shares the same range bounds and time as q.
    SituationFilter s;
    s.ranges = q.ranges;
    s.now = now;
    // The company bounds: type and code compared as a row on SQLite and PostgreSQL, joined elsewhere.
    const QStringList rest{v5, v6, v7, v8, v9, v1 + v2, v3 + v4, v5 + v6, v7 + v8, v9 + v1};
    // The order inside apart does not matter to a substring search. On SqlServer, joined expects
    // the first and third bounds as the single text "%1%3" and the second and fourth as "%2%4".
    const QStringList apart = QStringList{v1, v3, v2, v4} + rest, joined = QStringList{v1 + v3, v2 + v4} + rest;
    // ResponseText runs on SQLite and FollowUpText on Oracle, each with a digit date that is not
    // checked.
    expectValuesKept({
        {"OccurrenceQuery", {OccurrenceQuery(q, DbKind::Postgresql)}, apart + QStringList{v2 + v3, v4 + v5}},
        {"OccurrenceQuery like", {OccurrenceQuery(like, DbKind::Sqlite)}, apart + QStringList{v2 + v3}},
        {"SituationQuery", {SituationQuery(s, DbKind::SqlServer)}, joined},
        {"Observation", {Observation(v1, v2, v3)}, {v1, v2, v3}},
        {"ResponseText", {ResponseText(v1, v2, v3, QStringLiteral("10122026"), v4, DbKind::Sqlite)}, {v1, v2, v3, v4}},
        {"FollowUpText", {FollowUpText(v1, v2, v3, QStringLiteral("10122026"), v4, DbKind::Oracle)}, {v1, v2, v3, v4}},
    });
}

}  // namespace

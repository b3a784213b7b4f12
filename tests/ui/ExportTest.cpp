/*
 * Tests the query-grid export from start to end. GridExport turns a FlexGrid into fixed-width or
 * delimited lines, encodes them and writes the file. UserFoldersSql builds the statements that
 * keep one folder per user and option in PARAMIMPINT, and ReadUserFolder and SaveUserFolder run
 * them through the session. frmTabExpGrid joins these pieces: the user picks a file in a scripted
 * dialog, and exporting stores that file's folder before writing either a text file or a workbook.
 */
#include "ScreenTestBase.h"
#include "support/WaitUntil.h"
#include "parts/GridExport.h"
#include "parts/WorkbookExport.h"
#include "parts/UserFolders.h"
#include "parts/UserFoldersSql.h"
#include "parts/frmTabExpGrid.h"
#include "support/ScriptedDialogs.h"
#include "support/WorkbookReader.h"
#include "widgets/FlexGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using Align = FlexGrid::Align;

// One cell of the test grid: the text that goes into the matrix and the alignment set on that same
// cell.
struct Cell {
    QString text;
    Align alignment;
};

// A grid shaped like a query result: the header row and the data rows, per column a width in twips.
void FillGrid(FlexGrid& grid, const std::vector<int>& widths, const std::vector<std::vector<Cell>>& rows)
{
    // Fixed rows and columns are cleared first so row 0 is filled like any other row; it becomes
    // the fixed header row only at the last step.
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(int(widths.size()));
    grid.setRows(int(rows.size()));
    // A width of 0 makes a column hidden, and the export skips it.
    for (int col = 0; col < grid.cols(); ++col)
        grid.setColWidth(col, widths[size_t(col)]);
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            grid.setTextMatrix(row, col, rows[size_t(row)][size_t(col)].text);
            grid.setCellAlignment(row, col, rows[size_t(row)][size_t(col)].alignment);
        }
    grid.setFixedRows(1);
}

// A missing or unreadable file yields a marker instead of an empty array, so the comparison fails
// with a visible value rather than matching an empty expectation.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Three columns and a hidden key column between them.
void FillSmallGrid(FlexGrid& grid)
{
    // Widths 1200, 0, 650 and 1000 twips. The hidden "chave" column must never show up in any
    // export, and the empty "Valor" of the last row tests an empty cell in the middle of a row.
    FillGrid(grid, {1200, 0, 650, 1000},
             {{{"Ocorrência", Align::Left}, {"chave", Align::Left}, {"Valor", Align::Right}, {"Situação", Align::Center}},
              {{"0001", Align::Left}, {"k1", Align::Left}, {"1.234,56", Align::Right}, {"Concluída", Align::Center}},
              {{"0002", Align::Left}, {"k2", Align::Left}, {"", Align::Right}, {"Em análise", Align::Center}}});
}

// Checks Line for each row and then Bytes for the whole grid in fixed width, the default Options.
TEST(GridExport, FixedWidthPlacesEachCellByItsAlignmentAndRow)
{
    // Widths 1200 and 1299 twips give 16 characters, 650 gives 10; column 2 is hidden.
    FlexGrid grid;
    FillGrid(grid, {1200, 1200, 0, 650, 1200, 1200, 1200, 1299},
             {{{"Ocorrência", Align::Left},
               {"Cadastro", Align::Center},
               {"chave", Align::Right},
               {"Valor", Align::Right},
               {"Nome", Align::Right},
               {"Histórico", Align::Center},
               {"Situação", Align::Center},
               {"Total", Align::Right}},
              {{"0000000001", Align::Right},
               {"05/01/2024", Align::Center},
               {"k1", Align::Right},
               {"1.234,56", Align::Right},
               {"Maria", Align::Left},
               {"Texto longo demais para a coluna", Align::Left},
               {"Concluída muito tempo atrás", Align::Center},
               {"12345678901234567890", Align::Right}},
              {{"", Align::Right},
               {"x", Align::Left},
               {"k2", Align::Right},
               {"", Align::Right},
               {"", Align::Left},
               {"", Align::Left},
               {"", Align::Center},
               {"-5,00", Align::Right}}});

    // Worked truncations: the 20-character "12345678901234567890" right-aligned in 16 keeps its
    // last 16, "5678901234567890". Left-aligned text keeps its first 16, "Texto longo dema".
    // Centred text gets one blank and then its first 15, " Concluída muito". A short centred value
    // pads on the right: " 05/01/2024     " is 1 + 10 + 5 characters.
    const QStringList expected{
        // Header: columns 0 to 3 and the headers "Nome" and "Histórico" stay left; then centre and right.
        QStringLiteral("Ocorrência      "
                       "Cadastro        "
                       "Valor     "
                       "Nome            "
                       "Histórico       "
                       " Situação       "
                       "           Total"),
        // Data: right-justified (a long text keeps its end), centred (a blank, then left in n - 1), left.
        QStringLiteral("      0000000001"
                       " 05/01/2024     "
                       "  1.234,56"
                       "Maria           "
                       "Texto longo dema"
                       " Concluída muito"
                       "5678901234567890"),
        QStringLiteral("                "
                       "x               "
                       "          "
                       "                "
                       "                "
                       "                "
                       "           -5,00")};
    // Default Options means not delimited and accents kept.
    const GridExport::Options fixed;
    for (int row = 0; row < grid.rows(); ++row)
        EXPECT_EQ(GridExport::Line(grid, row, fixed), expected[row]) << "row " << row;
    // Bytes joins the lines with CR LF and ends the last line with CR LF too. A ".csv" name adds
    // nothing in fixed width, and the text is encoded as Latin-1 here.
    EXPECT_EQ(GridExport::Bytes(grid, fixed, QStringLiteral("saida.csv")),
              (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// In delimited mode the hidden column is left out and each cell, the last one included, is
// followed by the delimiter, so every line ends in "|" before CR LF.
TEST(GridExport, DelimitedFollowsEveryCellWithTheDelimiterAndCsvNamesGetTheSepLine)
{
    FlexGrid grid;
    FillSmallGrid(grid);
    // The expected bytes are the single-byte encoding of the accented headers and values, with the
    // empty "Valor" left as nothing between two delimiters.
    const QByteArray lines = "Ocorr\xeancia|Valor|Situa\xe7\xe3o|\r\n"
                             "0001|1.234,56|Conclu\xed" "da|\r\n"
                             "0002||Em an\xe1lise|\r\n";
    // The sep line depends on ".csv" appearing in the name in any case, even before another suffix
    // such as ".bak". A folder named csv, or a name with no suffix, gets no line.
    const struct {
        const char* fileName;
        bool sepLine;
    } cases[] = {{"/tmp/saida.csv", true},  {"/tmp/SAIDA.CSV", true},   {"/tmp/saida.Csv.bak", true},
                 {"/tmp/saida.txt", false}, {"/tmp/csv/saida", false}, {"saida", false}};
    // The delimiter is a string option, but only its one character shows up between cells.
    GridExport::Options options;
    options.delimited = true;
    options.delimiter = QStringLiteral("|");
    for (const auto& c : cases)
        EXPECT_EQ(GridExport::Bytes(grid, options, QString::fromUtf8(c.fileName)),
                  (c.sepLine ? QByteArray("sep=|\r\n") : QByteArray()) + lines)
            << c.fileName;

    // In fixed width a .csv name gets no such line.
    EXPECT_FALSE(GridExport::Bytes(grid, GridExport::Options{}, QStringLiteral("saida.csv")).startsWith("sep="));
}

// "→" has no single-byte form and comes out as "?". The euro sign keeps its single byte both with
// and without accent removal.
TEST(GridExport, AccentsAreRemovedOnRequestAndTheFileIsInWindows1252)
{
    FlexGrid grid;
    FillGrid(grid, {3000, 3000},
             {{{"Situação", Align::Left}, {"Conclusão", Align::Left}},
              {{"Preço € 10 → ação", Align::Left}, {"AÇÃO ÀS 10:00 ~ ^", Align::Left}}});
    GridExport::Options options;
    options.delimited = true;
    options.delimiter = QStringLiteral(";");
    // Without withoutAccents the accented letters, upper and lower case, stay as single bytes.
    EXPECT_EQ(GridExport::Bytes(grid, options, QStringLiteral("a.txt")),
              QByteArray("Situa\xe7\xe3o;Conclus\xe3o;\r\n"
                         "Pre\xe7o \x80 10 ? a\xe7\xe3o;A\xc7\xc3O \xc0S 10:00 ~ ^;\r\n"));
    // Removing accents reduces each accented letter to its plain letter and turns "~" and "^" into
    // blanks. The four characters " ~ ^" become four spaces, so line lengths do not change.
    options.withoutAccents = true;
    EXPECT_EQ(GridExport::Bytes(grid, options, QStringLiteral("a.txt")),
              QByteArray("Situacao;Conclusao;\r\n"
                         "Preco \x80 10 ? acao;ACAO AS 10:00    ;\r\n"));
}

// Write must shorten a longer existing file to exactly the new bytes, and it must leave no other
// file in the folder, such as a temporary copy.
TEST(GridExport, WriteReplacesAFileWholeAndLeavesNothingWhenItCannotWrite)
{
    FlexGrid grid;
    FillSmallGrid(grid);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saida.txt"));
    {
        // The 100000 bytes of 'x' are far longer than the export, so any leftover tail would show
        // up in the byte comparison.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    const GridExport::Options fixed;
    // Bytes is given the same path so that the sep-line rule, which is decided by name, matches
    // what Write produced.
    ASSERT_TRUE(GridExport::Write(grid, fixed, path));
    EXPECT_EQ(FileBytes(path), GridExport::Bytes(grid, fixed, path));
    // Only saida.txt remains, so a temporary file used during the write is renamed or removed in
    // both cases.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("saida.txt")});

    // A folder that is a regular file cannot take a file, not even for root.
    EXPECT_FALSE(GridExport::Write(grid, fixed, path + QStringLiteral("/dentro.txt")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("saida.txt")});
}

// The key pads the user to 15 characters and the option to 10. "DEMO" becomes "DEMO" plus 11
// blanks and "EXPGRID" gains 3 blanks.
TEST(UserFoldersSql, StatementsKeepTheSuiteTextAndTheFolderAsNamed)
{
    // Read, Find and Update all share this WHERE clause. Find differs from Read only in selecting
    // every column.
    const QString key = QStringLiteral(
        "WHERE CodigoEmp = '01' AND CodigoMatricula = 'DEMO           ' AND OPCAO = 'EXPGRID   '");
    const QString user = QStringLiteral("DEMO");
    const QString option = UserFoldersSql::ExportOption;
    const QString folder = QStringLiteral("C:\\a'b");  // a folder is stored as named: the apostrophe doubled
    // Each statement's text is compared whole, trailing blank included, so spacing changes to the
    // SQL break this test.
    const struct {
        QString sql;
        QString expected;
    } cases[] = {
        {UserFoldersSql::Read(QStringLiteral("01"), user, option),
         QStringLiteral("SELECT LocalAnexo FROM PARAMIMPINT ") + key},
        {UserFoldersSql::Find(QStringLiteral("01"), user, option), QStringLiteral("SELECT * FROM PARAMIMPINT ") + key},
        {UserFoldersSql::Update(QStringLiteral("01"), user, option, folder, QStringLiteral("POSTGRESQL")),
         QStringLiteral("UPDATE PARAMIMPINT SET LOCALANEXO = '%1' ")
                 .arg(QStringLiteral("C:\\a'b").leftJustified(150).replace(u'\'', QStringLiteral("''"))) +
             key},
        {UserFoldersSql::Insert(QString(), user, option, folder, QStringLiteral("SYBASEANY")),
         QStringLiteral("INSERT INTO PARAMIMPINT ( CodigoEmp, CodigoMatricula, OPCAO, LOCALANEXO ) VALUES ( '', "
                        "'DEMO           ', 'EXPGRID   ', '%1') ")
             .arg(QStringLiteral("C:\\\\a'b").leftJustified(150).replace(u'\'', QStringLiteral("''")))},
    };
    // In Update the folder is padded to 150 before quoting. In Insert on SYBASEANY the backslash
    // is also doubled before padding, and an empty company code is written as ''.
    for (const auto& c : cases)
        EXPECT_EQ(c.sql, c.expected);
}

// The program's folder of the test desktop.
class FolderOfPathTest : public ::testing::Test {
protected:
    // Services holds only a pointer to the desktop, so the desktop member must outlive every call
    // made in the test.
    void SetUp() override { services.desktop = &desktop; }

    FakeDesktop desktop;
    Services services;
};

// FolderOfPath falls back to the desktop's program folder whenever the folder part is missing or
// does not exist, and IsFolderInvalid is true in exactly those cases.
TEST_F(FolderOfPathTest, TheFolderPartWhenItExistsOtherwiseTheProgramFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString existing = dir.filePath(QStringLiteral("sub"));
    const QString program = desktop.programFolder();
    // A backslash counts as a separator like a slash. A path directly under "/" gives "/" itself,
    // with no trailing part removed.
    const struct {
        QString path;
        QString folder;
        bool invalid;
    } cases[] = {
        {existing + QStringLiteral("/saida.txt"), existing, false},
        {existing + QStringLiteral("/"), existing, false},  // a name still to be typed
        {existing + QStringLiteral("\\saida.txt"), existing, false},  // written on another workstation
        {dir.filePath(QStringLiteral("falta/saida.txt")), program, true},
        {QStringLiteral("saida.txt"), program, true},  // no folder part at all
        {QString(), program, true},
        {QStringLiteral("/saida.txt"), QStringLiteral("/"), false},
    };
    // Both functions are checked on every case, so their answers on the same path must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOfPath(services, c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(IsFolderInvalid(c.path), c.invalid) << c.path.toStdString();
    }
}

// The session connection open on a fresh database.
class UserFoldersTest : public ScreenTestBase {
protected:
    // IsSkipped is checked after the base SetUp so that no database is opened when the engine for
    // this parameter is unavailable.
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        openSessionDatabase();
    }

    // Reads PARAMIMPINT over a connection of its own, separate from the session, sorted by OPCAO
    // so that row order is fixed across engines.
    ResultSet rows()
    {
        auto db = target->connect();
        return db->read(QStringLiteral("SELECT CodigoEmp, CodigoMatricula, OPCAO, LOCALANEXO FROM PARAMIMPINT "
                                       "ORDER BY OPCAO"));
    }
};

// The second save of the export option replaces the first row in place, which leaves two rows and
// not three.
TEST_P(UserFoldersTest, StoredPaddedPerUserAndOptionAndUpdatedInPlace)
{
    const QString user = Session().UserId;
    EXPECT_EQ(ReadUserFolder(services, user, UserFoldersSql::ExportOption), QString());
    EXPECT_TRUE(SaveUserFolder(services, user, UserFoldersSql::ExportOption, QStringLiteral("/srv/dados")));
    EXPECT_TRUE(SaveUserFolder(services, user, UserFoldersSql::FollowUpAttachmentOption, QStringLiteral("/srv/anexos")));
    // This save changes "/srv/dados" to "/srv/exportados" for the same user and option.
    EXPECT_TRUE(SaveUserFolder(services, user, UserFoldersSql::ExportOption, QStringLiteral("/srv/exportados")));

    const ResultSet stored = rows();
    // Two rows remain: export and follow-up attachment, each saved for one user.
    ASSERT_EQ(stored.rowCount(), 2);
    // The company column is stored as an empty string, while the user and option columns are
    // stored padded to 15 and 10.
    EXPECT_EQ(stored.value(0, 0), QString());
    EXPECT_EQ(stored.value(0, 1), QStringLiteral("DEMO           "));
    EXPECT_EQ(stored.value(0, 2), QStringLiteral("EXPGRID   "));
    EXPECT_EQ(stored.value(0, 3), QStringLiteral("/srv/exportados").leftJustified(150));
    // EXPGRID sorts before XATACOOCOR, so the follow-up attachment option's row is second.
    EXPECT_EQ(stored.value(1, 2), QStringLiteral("XATACOOCOR"));

    // Reading trims the padding, so the 150-character column comes back as the folder exactly as
    // saved.
    EXPECT_EQ(ReadUserFolder(services, user, UserFoldersSql::ExportOption), QStringLiteral("/srv/exportados"));
    EXPECT_EQ(ReadUserFolder(services, user, UserFoldersSql::FollowUpAttachmentOption), QStringLiteral("/srv/anexos"));
    EXPECT_EQ(ReadUserFolder(services, user, UserFoldersSql::ResponseAttachmentOption), QString());
    // An option never saved, or another user's key, reads as an empty string without showing any
    // message.
    EXPECT_EQ(ReadUserFolder(services, QStringLiteral("OUTRO"), UserFoldersSql::ExportOption), QString());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Saving doubles backslashes only when the session's kind is SYBASEANY. Reading collapses them
// back whichever kind the session has.
TEST_P(UserFoldersTest, BackslashesAreDoubledOnlyOnSybaseAnyAndReadSingleEverywhere)
{
    // 205 characters, beyond the 150-character column, to show that the excess is dropped on save.
    const QString longFolder = QStringLiteral("/srv/") + QString(200, QLatin1Char('p'));
    const struct {
        QString dbKind;
        QString folder;
        QString stored;
        QString read;
    } cases[] = {
        {QStringLiteral("SYBASEANY"), QStringLiteral("C:\\dados\\sub"), QStringLiteral("C:\\\\dados\\\\sub"),
         QStringLiteral("C:\\dados\\sub")},
        {target->dbKind(), QStringLiteral("C:\\dados\\sub"), QStringLiteral("C:\\dados\\sub"),
         QStringLiteral("C:\\dados\\sub")},
        {target->dbKind(), longFolder, longFolder.left(150), longFolder.left(150)},
    };
    for (const auto& c : cases) {
        // The session kind chooses how the save quotes the folder, and it is switched per case
        // before saving.
        Session().DbKind = c.dbKind;
        ASSERT_TRUE(SaveUserFolder(services, Session().UserId, UserFoldersSql::ExportOption, c.folder));
        // Only the export option is ever saved here, so row 0 is the single row that the loop
        // keeps updating.
        EXPECT_EQ(rows().value(0, 3), c.stored.leftJustified(150)) << c.dbKind.toStdString();
        // A row written on SYBASEANY is read alike by every kind.
        for (const QString& readingKind : {QStringLiteral("SYBASEANY"), target->dbKind()}) {
            Session().DbKind = readingKind;
            // The kind is changed again before each read, so the last kind set stays in effect
            // after the loop.
            EXPECT_EQ(ReadUserFolder(services, Session().UserId, UserFoldersSql::ExportOption), c.read)
                << c.dbKind.toStdString() << " read on " << readingKind.toStdString();
        }
    }
}

// With the table gone, save and read answer differently. Save only returns false, while read also
// shows an error message with its context text.
TEST_P(UserFoldersTest, DatabaseErrors)
{
    const QString user = Session().UserId;
    {
        auto db = target->connect();
        // The drop runs on a separate connection, so the session sees the missing table only when
        // its next statement runs.
        db->write(QStringLiteral("DROP TABLE PARAMIMPINT"));
    }
    // A refused statement (3146): the save answers no quietly, the read tells the user.
    EXPECT_FALSE(SaveUserFolder(services, user, UserFoldersSql::ExportOption, QStringLiteral("/srv")));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(ReadUserFolder(services, user, UserFoldersSql::ExportOption), QString());
    ASSERT_EQ(messages.shown.size(), 1);
    // The message begins with "Error #", two blanks and the number, and each part of it ends in
    // "\r".
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  3146\r")));
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("  Erro na obtenção do Diretório padrão do usuário \r")));

    // Any other error (here the lost connection) is shown by the save too, without a context.
    session.close();
    messages.shown.clear();
    EXPECT_FALSE(SaveUserFolder(services, user, UserFoldersSql::ExportOption, QStringLiteral("/srv")));
    ASSERT_EQ(messages.shown.size(), 1);
    // With no context, the text ends in an empty program name.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  3151\r")));
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("(Programa : )\r")));
}

// The export window over a small query grid, with the file dialog answering from a script.
class ExportWindowTest : public UserFoldersTest {
protected:
    // The dialog answers and the grid are set up after the database, so every test opens the
    // window on a fresh table and the same three-column grid.
    void SetUp() override
    {
        UserFoldersTest::SetUp();
        services.fileDialogs = &dialogs;
        FillSmallGrid(grid);
    }
    // window is a QPointer: if the window already closed itself it is null, and the delete does
    // nothing.
    void TearDown() override
    {
        delete window.data();
        UserFoldersTest::TearDown();
    }

    // OpenFor may return null, for example on a grid with no data rows. The window must be active
    // before the tests check which control has focus.
    void open()
    {
        window = frmTabExpGrid::OpenFor(services, grid);
        ASSERT_TRUE(window);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A missing control is recorded as a failure but still returned as null, so a wrong name also
    // fails at its first use.
    template <typename T>
    T* control(const char* name)
    {
        T* found = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit* fileBox() { return control<QLineEdit>("txtArqLog"); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }

    // The user's double-click in the file box, the dialog answering `path`.
    void choose(const QString& path)
    {
        // The answer is queued before the double-click because the dialog takes its reply from the
        // queue while the click is being handled. An empty answer means the dialog was cancelled.
        dialogs.answers.append(path);
        QTest::mouseDClick(fileBox(), Qt::LeftButton);
    }
    void exportFile() { QTest::mouseClick(button("cmdIncluir"), Qt::LeftButton); }

    // Reads the export folder straight from the database, so each test sees what the window
    // actually stored.
    QString storedFolder() { return ReadUserFolder(services, Session().UserId, UserFoldersSql::ExportOption); }

    FlexGrid grid;
    ScriptedFileDialogs dialogs;
    QPointer<frmTabExpGrid> window;
    QTemporaryDir dir;
};

// One row means only the header, which is fixed, so there is no data to export and no window.
TEST_P(ExportWindowTest, AGridWithoutDataRowsOpensNothing)
{
    grid.setRows(1);
    EXPECT_EQ(frmTabExpGrid::OpenFor(services, grid), nullptr);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Dados insuficientes para gerar arquivo"));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
}

// The stored folder is shown with a "/" added only when it exists on this machine, and it is the
// folder offered to the dialog. Otherwise the box and the dialog folder are both empty.
TEST_P(ExportWindowTest, LoadShowsTheCaptionAndTheStoredFolderOnlyWhenItExists)
{
    // The title shows the company name with its leading blanks removed and cut to 15 characters:
    // "Empresa Modelo ".
    Session().CompanyName = QStringLiteral("  Empresa Modelo de Testes Ltda");
    const struct {
        QString stored;
        QString shown;
        QString dialogFolder;
    } cases[] = {
        {dir.path(), dir.path() + QStringLiteral("/"), dir.path()},
        {dir.filePath(QStringLiteral("apagada")), QString(), QString()},
        {QStringLiteral("C:\\dados"), QString(), QString()},  // a Windows folder does not exist here
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SaveUserFolder(services, Session().UserId, UserFoldersSql::ExportOption, c.stored));
        open();
        // The title also carries the user id and a timestamp from the test session.
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Gera Arquivo da Consulta - DEMO (Empresa Modelo ) - 10/12/2026 09:30:00"));
        // The export button stays disabled until a file has been chosen.
        EXPECT_EQ(fileBox()->text(), c.shown) << c.stored.toStdString();
        EXPECT_FALSE(button("cmdIncluir")->isEnabled());
        choose(QString());  // cancelled: nothing changes
        EXPECT_EQ(dialogs.askedFolders.takeLast(), c.dialogFolder);
        // Every file type offered, the text files shown first, the spreadsheet last.
        EXPECT_EQ(dialogs.askedFilters.takeLast(),
                  std::pair(QStringLiteral("Todos os Arquivos (*.*);;Arquivos Texto(*.txt);;Arquivos de Troca de "
                                           "Dados(*.csv);;Planilha do Excel (*.xlsx)"),
                            QStringLiteral("Arquivos Texto(*.txt)")));
        EXPECT_EQ(fileBox()->text(), c.shown);
        EXPECT_FALSE(button("cmdIncluir")->isEnabled());
        // Deleted by hand so that each case opens a new window and reads the folder saved just
        // before it.
        delete window.data();
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Exports twice over one file: first delimited with accents removed, then in fixed width, and
// checks the folder that was saved.
TEST_P(ExportWindowTest, ExportsTheGridDelimitedAndKeepsTheFolder)
{
    open();
    EXPECT_EQ(fileBox()->text(), QString());
    // The upper-case ".CSV" still gets the sep line.
    const QString path = dir.filePath(QStringLiteral("consulta.CSV"));
    choose(path);
    EXPECT_EQ(fileBox()->text(), path);
    EXPECT_TRUE(button("cmdIncluir")->isEnabled());
    EXPECT_TRUE(button("cmdIncluir")->hasFocus());
    EXPECT_EQ(window->statusLabel()->text(), QStringLiteral("Gera Arquivo da Consulta conforme parâmetro informado"));

    control<QCheckBox>("chkDelimitar")->setChecked(true);
    control<QCheckBox>("chkSemAcento")->setChecked(true);
    QTest::keyClicks(control<QLineEdit>("txtDelimitador"), QStringLiteral(";,"));  // one character only
    exportFile();

    // The file holds the sep line with ";" and no accents, and the hidden column is skipped as in
    // GridExport::Bytes.
    EXPECT_EQ(FileBytes(path), QByteArray("sep=;\r\n"
                                          "Ocorrencia;Valor;Situacao;\r\n"
                                          "0001;1.234,56;Concluida;\r\n"
                                          "0002;;Em analise;\r\n"));
    // Only the folder part of the path is stored, with no trailing separator.
    EXPECT_EQ(storedFolder(), dir.path());
    EXPECT_FALSE(button("cmdIncluir")->isEnabled());
    EXPECT_TRUE(button("cmdLimpar")->isEnabled());
    // After a successful export the export button is disabled and focus moves to the close button.
    EXPECT_TRUE(button("cmdFim")->hasFocus());
    EXPECT_TRUE(messages.shown.isEmpty());

    // The next export, in fixed width over the same file, needs the file chosen again.
    control<QCheckBox>("chkDelimitar")->setChecked(false);
    // Return in the file box opens the dialog just as a double-click does, and the dialog again
    // takes the queued answer.
    fileBox()->setFocus();
    dialogs.answers.append(path);
    QTest::keyClick(fileBox(), Qt::Key_Return);
    // Two dialogs were asked for so far, the double-click and the Return.
    EXPECT_EQ(dialogs.askedFolders.size(), 2);
    exportFile();
    // Fixed-width line: columns of 16, 10 and 14 characters for widths 1200, 650 and 1000. "
    // Concluida    " is 1 + 9 + 4 characters.
    EXPECT_EQ(FileBytes(path), QByteArray("Ocorrencia      Valor     Situacao      \r\n"
                                          "0001              1.234,56 Concluida    \r\n"
                                          "0002                       Em analise   \r\n"));
    EXPECT_EQ(control<QLineEdit>("txtDelimitador")->text(), QString());  // emptied by the check

    // The close button destroys the window, which the QPointer shows as null.
    QTest::mouseClick(button("cmdFim"), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }));
}

// A delimiter made only of a blank counts as none. The export stops before writing a file and
// before storing the folder.
TEST_P(ExportWindowTest, ADelimitedExportWithoutDelimiterStopsBeforeStoringTheFolder)
{
    open();
    const QString path = dir.filePath(QStringLiteral("consulta.txt"));
    choose(path);
    control<QCheckBox>("chkDelimitar")->setChecked(true);
    auto* delimiter = control<QLineEdit>("txtDelimitador");
    // The blank is typed after ticking the box, because ticking or unticking the box empties the
    // delimiter box.
    QTest::keyClicks(delimiter, QStringLiteral(" "));
    exportFile();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Simbolo delimitador deverá ser informado"));
    // Focus returns to the delimiter box so the user can type one, and both buttons stay enabled.
    EXPECT_TRUE(delimiter->hasFocus());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(storedFolder(), QString());
    EXPECT_TRUE(button("cmdIncluir")->isEnabled());
    EXPECT_TRUE(button("cmdFim")->isEnabled());

    // Enter in the delimiter runs the same check.
    QTest::keyClick(delimiter, Qt::Key_Return);
    EXPECT_EQ(messages.shown.size(), 2);
}

// Although the export is refused, the program folder is stored in place of the missing one. The
// window stays open.
TEST_P(ExportWindowTest, AFileInAMissingFolderStoresTheProgramFolderAndIsRefused)
{
    open();
    const QString path = dir.filePath(QStringLiteral("falta/consulta.txt"));
    choose(path);
    exportFile();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Diretório ou Arquivo inválido"));
    // FolderOfPath's fallback for a folder that does not exist.
    EXPECT_EQ(storedFolder(), desktop.programFolder());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(button("cmdFim")->isEnabled());
}

TEST_P(ExportWindowTest, AnUnwritableFolderGivesThePermissionMessageClosesAndLeavesNoFile)
{
    // A folder without write permission; root writes there anyway, so it then gets a folder that is
    // a regular file, which nobody can write into.
    const QString folder = dir.filePath(QStringLiteral("somente-leitura"));
    // Owner read and execute only, so the folder can be listed but not written by a user who is
    // not root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("somente-leitura")));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString unwritable = folder;
    // If writing is still allowed, the process runs as root. The folder is made writable again and
    // a regular file becomes the "folder" instead.
    if (access(qPrintable(folder), W_OK) == 0) {
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile plain(dir.filePath(QStringLiteral("arquivo")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        unwritable = plain.fileName();
    }
    // Both a text file and a workbook go through the same permission check.
    for (const QString& name : {QStringLiteral("/consulta.txt"), QStringLiteral("/consulta.xlsx")}) {
        const QString path = unwritable + name;
        messages.shown.clear();
        open();
        choose(path);
        exportFile();

        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Diretorio selecionado não possui permissão de gravação"));
        // This error closes the window, unlike a missing folder or delimiter.
        EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }));
        EXPECT_FALSE(QFile::exists(path));
        // No temporary file may be left in the read-only folder either.
        EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    // Write access is restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The spreadsheet entry of the dialog names a workbook, which the delimiter options do not concern.
TEST_P(ExportWindowTest, TheSpreadsheetEntryNamesAWorkbookThatReadsBackTyped)
{
    // The spreadsheet filter, or an .xlsx name under any filter, writes a workbook instead of a
    // text file.
    open();
    control<QCheckBox>("chkDelimitar")->setChecked(true);  // no delimiter: a text file would be refused
    const struct {
        QString answer;
        QString filter;
        QString shown;
    } choices[] = {
        {dir.filePath(QStringLiteral("consulta")), QStringLiteral("Planilha do Excel (*.xlsx)"),
         dir.filePath(QStringLiteral("consulta.xlsx"))},
        {dir.filePath(QStringLiteral("consulta.txt")), QStringLiteral("Planilha do Excel (*.xlsx)"),
         dir.filePath(QStringLiteral("consulta.txt.xlsx"))},
        {dir.filePath(QStringLiteral("outra.XLSX")), QStringLiteral("Planilha do Excel (*.xlsx)"),
         dir.filePath(QStringLiteral("outra.XLSX"))},
        {dir.filePath(QStringLiteral("todos.xlsx")), QStringLiteral("Todos os Arquivos (*.*)"),
         dir.filePath(QStringLiteral("todos.xlsx"))},
    };
    // The filter chosen in the dialog is queued along with the answer and taken by the same
    // double-click.
    for (const auto& c : choices) {
        dialogs.chosenFilters.append(c.filter);
        choose(c.answer);
        EXPECT_EQ(fileBox()->text(), c.shown);
        exportFile();
        EXPECT_TRUE(messages.shown.isEmpty());
        const QJsonObject book = ReadWorkbook(c.shown);
        ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
        // The header cells read back with a marker the data cells lack, and the hidden "chave"
        // column is skipped here too.
        EXPECT_EQ(WorkbookRow(book, 0), (QStringList{QStringLiteral("b:s:Ocorrência|General"),
                                                     QStringLiteral("b:s:Valor|General"),
                                                     QStringLiteral("b:s:Situação|General")}));
        // "0001" stays text, while "1.234,56" is stored as the number 1234.56 with the "#,##0.00"
        // format.
        EXPECT_EQ(WorkbookRow(book, 1), (QStringList{QStringLiteral("s:0001|General"),
                                                     QStringLiteral("n:1234.56|#,##0.00"),
                                                     QStringLiteral("s:Concluída|General")}));
        // The workbook's author is the session user id.
        EXPECT_EQ(book[QStringLiteral("author")].toString(), QStringLiteral("DEMO"));
        EXPECT_FALSE(button("cmdIncluir")->isEnabled());
        EXPECT_TRUE(button("cmdFim")->hasFocus());
    }
    // Only the name with ".xlsx" added was written, never the name as typed.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("consulta"))));
    // The folder is stored for a workbook export as well.
    EXPECT_EQ(storedFolder(), dir.path());
}

// A sheet holds 1,048,576 rows, the header's included: a grid of one row more writes nothing.
TEST_P(ExportWindowTest, AGridLongerThanASheetIsRefusedAndNothingIsWritten)
{
    // The grid row count includes the header, so this is one row more than a sheet holds.
    grid.setRows(WorkbookExport::SheetRows + 1);
    open();
    const QString path = dir.filePath(QStringLiteral("grande.xlsx"));
    choose(path);
    exportFile();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, frmTabExpGrid::TooManyRowsMessage);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // Neither the workbook nor any temporary file is created, yet the folder is already stored, so
    // the row check runs after the folder is saved.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_EQ(storedFolder(), dir.path());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(button("cmdFim")->isEnabled());

    // One row fewer fills the sheet.
    grid.setRows(WorkbookExport::SheetRows);
    // With one row fewer the export writes the file and adds no message, so the count stays at the
    // one from the refused export.
    choose(path);
    exportFile();
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(QFile::exists(path));
}

// The clear button resets the file box, delimiter and both boxes, disables export and puts focus
// back in the file box.
TEST_P(ExportWindowTest, LimparClearsTheChoices)
{
    open();
    choose(dir.filePath(QStringLiteral("consulta.txt")));
    control<QCheckBox>("chkDelimitar")->setChecked(true);
    control<QCheckBox>("chkSemAcento")->setChecked(true);
    QTest::keyClicks(control<QLineEdit>("txtDelimitador"), QStringLiteral(";"));
    QTest::mouseClick(button("cmdLimpar"), Qt::LeftButton);

    EXPECT_EQ(fileBox()->text(), QString());
    EXPECT_EQ(control<QLineEdit>("txtDelimitador")->text(), QString());
    EXPECT_FALSE(control<QCheckBox>("chkDelimitar")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkSemAcento")->isChecked());
    EXPECT_FALSE(button("cmdIncluir")->isEnabled());
    EXPECT_TRUE(fileBox()->hasFocus());
    // The status line returns to the prompt to double-click, replacing the text shown after a file
    // was chosen.
    EXPECT_EQ(window->statusLabel()->text(),
              QStringLiteral("Clique duas vezes informar nome e local do arquivo onde deverá ser gerada a informação."));
}

// ExportWindowTest derives from UserFoldersTest, so each fixture needs its own instantiation for
// its TEST_P cases to run.
INSTANTIATE_ON_BOTH_ENGINES(UserFoldersTest);
INSTANTIATE_ON_BOTH_ENGINES(ExportWindowTest);

}  // namespace

/*
 * Checks how a grid's texts become a typed spreadsheet workbook. SpreadsheetCell::Of classifies
 * one cell's text, given its column alignment, as a number, date, date-time, text or empty cell
 * with a number format. WorkbookExport derives sheet names and file suffixes and writes a whole
 * FlexGrid plus a WorkbookDetails to a file. ReadWorkbook parses that file back into a JSON object
 * whose sheets, freeze pane, widths, rows and properties the tests compare. FillQueryGrid and
 * QueryDetails build the shared input: a grid with two header rows, one fixed key column and one
 * hidden column.
 */
#include "parts/SpreadsheetCell.h"
#include "parts/WorkbookExport.h"
#include "support/WorkbookReader.h"
#include "widgets/FlexGrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Align = FlexGrid::Align;
using Kind = SpreadsheetCell::Kind;

// Right alignment is what lets a Brazilian-written number become a Number: "1.234,56" on the right
// gives 1234.56 with "#,##0.00", while the same text on the left stays Text. The decimals in the
// format follow the digits after the comma, so "0,5" gives "#,##0.0". "12345" gets "0" rather than
// "#,##0", so the sheet adds no grouping the grid did not show. "12" keeps "#,##0" because
// grouping cannot change it.
TEST(SpreadsheetCell, TellsDatesAmountsCodesAndTextsApart)
{
    // One case per row. number is compared only for Number cases, and moment only for dates and
    // texts, so other kinds leave these fields at 0 or "".
    const struct {
        const char* text;
        Align alignment;
        Kind kind;
        double number;        // Number
        const char* moment;   // Date and DateTime, ISO; Text: the text written
        // The expected numberFormat(); it is empty for Text and Empty cells.
        const char* format;
    } cases[] = {
        // Amounts and counts: right-aligned, written the Brazilian way, with their decimals.
        {"1.234,56", Align::Right, Kind::Number, 1234.56, "", "#,##0.00"},
        {"-5,00", Align::Right, Kind::Number, -5, "", "#,##0.00"},
        {"0,5", Align::Right, Kind::Number, 0.5, "", "#,##0.0"},
        {" 3,96", Align::Right, Kind::Number, 3.96, "", "#,##0.00"},
        {"1.234.567,891", Align::Right, Kind::Number, 1234567.891, "", "#,##0.000"},
        {"12", Align::Right, Kind::Number, 12, "", "#,##0"},
        {"0", Align::Right, Kind::Number, 0, "", "#,##0"},
        {"1.234", Align::Right, Kind::Number, 1234, "", "#,##0"},
        {"12345", Align::Right, Kind::Number, 12345, "", "0"},  // shown as the grid shows it
        {"123456789012,345", Align::Right, Kind::Number, 123456789012.345, "", "0.000"},
        // Codes, and numbers a spreadsheet cannot keep exact, stay text.
        {"00001", Align::Right, Kind::Text, 0, "00001", ""},
        {"0000000001", Align::Left, Kind::Text, 0, "0000000001", ""},
        {"12", Align::Left, Kind::Text, 0, "12", ""},
        {"12", Align::Center, Kind::Text, 0, "12", ""},
        {"1.234,56", Align::Left, Kind::Text, 0, "1.234,56", ""},
        {"1234567890123456", Align::Right, Kind::Text, 0, "1234567890123456", ""},
        {"1.23", Align::Right, Kind::Text, 0, "1.23", ""},
        {"1,2,3", Align::Right, Kind::Text, 0, "1,2,3", ""},
        {"12,", Align::Right, Kind::Text, 0, "12,", ""},
        {"-", Align::Right, Kind::Text, 0, "-", ""},
        // Dates and date-times, in any alignment.
        {"05/01/2024", Align::Center, Kind::Date, 0, "2024-01-05T00:00:00", "dd/mm/yyyy"},
        {"05/01/2024", Align::Right, Kind::Date, 0, "2024-01-05T00:00:00", "dd/mm/yyyy"},
        {"04/12/2026 10:00", Align::Left, Kind::DateTime, 0, "2026-12-04T10:00:00", "dd/mm/yyyy hh:mm"},
        {"04/12/2026 10:00:30", Align::Center, Kind::DateTime, 0, "2026-12-04T10:00:30", "dd/mm/yyyy hh:mm:ss"},
        {"01/03/1900", Align::Center, Kind::Date, 0, "1900-03-01T00:00:00", "dd/mm/yyyy"},
        {"28/02/1900", Align::Center, Kind::Text, 0, "28/02/1900", ""},  // before the spreadsheet's days
        {"31/02/2024", Align::Center, Kind::Text, 0, "31/02/2024", ""},
        {"04/12/2026 24:00", Align::Center, Kind::Text, 0, "04/12/2026 24:00", ""},
        {"04/12/2026 10h00", Align::Center, Kind::Text, 0, "04/12/2026 10h00", ""},
        {"10:00", Align::Center, Kind::Text, 0, "10:00", ""},
        // Texts lose their trailing blanks only; blanks alone are an empty cell.
        {"Conclusão  ", Align::Left, Kind::Text, 0, "Conclusão", ""},
        {"  recuo", Align::Left, Kind::Text, 0, "  recuo", ""},
        {"          ", Align::Center, Kind::Empty, 0, "", ""},
        {"", Align::Right, Kind::Empty, 0, "", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const SpreadsheetCell cell = SpreadsheetCell::Of(text, c.alignment);
        // All cases share one loop, so each failure is labelled with the input text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.numberFormat(), QString::fromUtf8(c.format));
        // Only the field that matches the expected kind is compared. Empty cases check just the
        // kind and the format.
        if (c.kind == Kind::Number) {
            EXPECT_DOUBLE_EQ(cell.number, c.number);
        } else if (c.kind == Kind::Date || c.kind == Kind::DateTime) {
            EXPECT_EQ(cell.moment.toString(Qt::ISODate), QString::fromUtf8(c.moment));
        } else if (c.kind == Kind::Text) {
            EXPECT_EQ(cell.text.toString(), QString::fromUtf8(c.moment));
        }
    }
}

TEST(WorkbookExport, SheetNamesKeepTheSpreadsheetRules)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Consulta Ocorrências"), QStringLiteral("Consulta Ocorrências")},
        {QStringLiteral("Acompanhamento de Ocorrências no Cliente"), QStringLiteral("Acompanhamento de Ocorrências n")},
        {QStringLiteral("a[b]c:d*e?f/g\\h"), QStringLiteral("a-b-c-d-e-f-g-h")},
        {QStringLiteral("'Situação'"), QStringLiteral("Situação")},
        {QStringLiteral("Bens 🐧 alocados por aplicação, 2026"), QStringLiteral("Bens 🐧 alocados por aplicação,")},
        {QStringLiteral(" ' "), QStringLiteral("Consulta")},
        {QString(), QStringLiteral("Consulta")},
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(WorkbookExport::SheetName(caption), name) << caption.toStdString();
    // The suffix test ignores case and looks only at the end of the path. WithWorkbookSuffix
    // appends ".xlsx" only when the path is not already a workbook name, and it keeps the case
    // that was given.
    EXPECT_TRUE(WorkbookExport::IsWorkbookName(QStringLiteral("/tmp/a.XLSX")));
    EXPECT_FALSE(WorkbookExport::IsWorkbookName(QStringLiteral("/tmp/a.xlsx.txt")));
    EXPECT_EQ(WorkbookExport::WithWorkbookSuffix(QStringLiteral("/tmp/a.txt")), QStringLiteral("/tmp/a.txt.xlsx"));
    EXPECT_EQ(WorkbookExport::WithWorkbookSuffix(QStringLiteral("/tmp/a.Xlsx")), QStringLiteral("/tmp/a.Xlsx"));
}

// Two header rows over a key column frozen at the left, a hidden column, and data rows of every kind.
void FillQueryGrid(FlexGrid& grid)
{
    // The grid starts with no fixed rows or columns while its shape and texts are set. The two
    // header rows and the key column are fixed only at the end.
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(6);
    grid.setRows(5);
    // Widths are in twips. Column 1 has width 0, so it is hidden and left out of the workbook. The
    // others read back at 15 twips a pixel: 1200/15=80, 2400/15=160, 1500/15=100, 900/15=60,
    // 3000/15=200.
    const int widths[] = {1200, 0, 2400, 1500, 900, 3000};
    const Align alignments[] = {Align::Left, Align::Left, Align::Center, Align::Right, Align::Right, Align::Left};
    // The texts reach every kind. "0000000001" on the left and "00012" on the right stay text,
    // "3,96" on the right is a number, a blank-only date cell is empty, and "trocar o cabo  "
    // loses its trailing blanks.
    const char* texts[5][6] = {
        {"Ocorrência", "chave", "Cadastro", "Dias", "Total", "Descrição"},
        {"", "", "Reg./Resp.", "", "", "Assunto"},
        {"0000000001", "k1", "04/12/2026 10:00", "3,96", "1.234", "Falha na REDE local"},
        {"RESPOSTA", "k2", "05/12/2026", "-0,50", "12", "Ação: trocar o cabo  "},
        {"0000000002", "k3", "          ", "", "00012", "Preço € 10"},
    };
    for (int col = 0; col < 6; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setColAlignment(col, alignments[col]);
        for (int row = 0; row < 5; ++row)
            grid.setTextMatrix(row, col, QString::fromUtf8(texts[row][col]));
    }
    grid.setFixedRows(2);
    grid.setFixedCols(1);
}

WorkbookDetails QueryDetails()
{
    WorkbookDetails details;
    // The caption is longer than a sheet name may be. The sheet is cut to 31 characters, but the
    // title property keeps the whole caption.
    details.screenCaption = QStringLiteral("Acompanhamento de Ocorrências no Cliente");
    details.author = QStringLiteral("DEMO");
    details.company = QStringLiteral("Empresa Modelo");
    // A fixed UTC moment, so the "created" property reads back the same on every run.
    details.queried = QDateTime(QDate(2026, 12, 10), QTime(9, 30), Qt::UTC);
    // Each parameter becomes a custom document property. The null value reads back as an empty
    // string, not as a missing key.
    details.parameters = {{QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("C")},
                          {QStringLiteral("txtOcorrenciaInicial"), QString()},
                          {QStringLiteral("chkStatus(0)"), QStringLiteral("Sim")}};
    return details;
}

TEST(WorkbookExport, TheGridReadsBackTypedWithItsLayoutAndTheQueryDetails)
{
    FlexGrid grid;
    FillQueryGrid(grid);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("consulta.xlsx"));
    // false leaves accents in place; the second Write below passes true.
    ASSERT_TRUE(WorkbookExport::Write(grid, QueryDetails(), false, path));

    const QJsonObject book = ReadWorkbook(path);
    // ReadWorkbook reports a parse failure under an "error" key, and its message is printed before
    // the test stops.
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
    EXPECT_EQ(book[QStringLiteral("sheets")].toArray(), QJsonArray{QStringLiteral("Acompanhamento de Ocorrências n")});
    // B3 is the first cell below the two header rows and right of the one fixed column.
    EXPECT_EQ(book[QStringLiteral("freeze")].toString(), QStringLiteral("B3"));  // two header rows, one key column
    EXPECT_EQ(QJsonDocument(book[QStringLiteral("widths")].toArray()).toJson(QJsonDocument::Compact).toStdString(),
              "[80,160,100,60,200]");  // 15 twips a pixel
    // Each cell reads back as an optional "b:" prefix (seen only on header cells), a type letter
    // (s, d or n), the value, then "|" and the number format. Texts get "General". The hidden
    // "chave" column is absent, so there are five cells per row.
    const QStringList expected[] = {
        {"b:s:Ocorrência|General", "b:s:Cadastro|General", "b:s:Dias|General", "b:s:Total|General",
         "b:s:Descrição|General"},
        {"", "b:s:Reg./Resp.|General", "", "", "b:s:Assunto|General"},
        {"s:0000000001|General", "d:2026-12-04T10:00:00|dd/mm/yyyy hh:mm", "n:3.96|#,##0.00", "n:1234|#,##0",
         "s:Falha na REDE local|General"},
        {"s:RESPOSTA|General", "d:2026-12-05T00:00:00|dd/mm/yyyy", "n:-0.5|#,##0.00", "n:12|#,##0",
         "s:Ação: trocar o cabo|General"},
        {"s:0000000002|General", "", "", "s:00012|General", "s:Preço € 10|General"},
    };
    for (int row = 0; row < 5; ++row) {
        QStringList cells = WorkbookRow(book, row);
        while (cells.size() < 5)
            cells << QString();  // a reader stops a row at its last cell
        EXPECT_EQ(cells, expected[row]) << "row " << row;
    }
    EXPECT_EQ(book[QStringLiteral("title")].toString(), QStringLiteral("Acompanhamento de Ocorrências no Cliente"));
    EXPECT_EQ(book[QStringLiteral("author")].toString(), QStringLiteral("DEMO"));
    EXPECT_EQ(book[QStringLiteral("company")].toString(), QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(book[QStringLiteral("created")].toString(), QStringLiteral("2026-12-10T09:30:00"));
    EXPECT_EQ(book[QStringLiteral("custom")].toObject(),
              (QJsonObject{{QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("C")},
                           {QStringLiteral("txtOcorrenciaInicial"), QString()},
                           {QStringLiteral("chkStatus(0)"), QStringLiteral("Sim")}}));

    // Without accents on request, in the texts only.
    ASSERT_TRUE(WorkbookExport::Write(grid, QueryDetails(), true, path));
    const QJsonObject plain = ReadWorkbook(path);
    // Only texts lose their accents: "Descrição" becomes "Descricao", and formats and numbers are
    // untouched.
    EXPECT_EQ(WorkbookRow(plain, 0).value(4), QStringLiteral("b:s:Descricao|General"));
    EXPECT_EQ(WorkbookRow(plain, 3).value(4), QStringLiteral("s:Acao: trocar o cabo|General"));
}

// The old file is far larger than the workbook, so any of it left behind would spoil the
// read-back. The file's 0640 mode must survive, and the folder must end up holding only the
// target, not even a hidden file.
TEST(WorkbookExport, ReplacesAFileWholeKeepingItsModeAndLeavesNothingWhenItCannotWrite)
{
    FlexGrid grid;
    FillQueryGrid(grid);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("consulta.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WorkbookExport::Write(grid, QueryDetails(), false, path));
    EXPECT_FALSE(ReadWorkbook(path).contains(QStringLiteral("error")));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The 07777 mask keeps the permission bits together with the setuid, setgid and sticky bits,
    // and drops the file-type bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // QDir::Hidden is included so that a dot-named file left next to the target would also be
    // caught.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("consulta.xlsx")});

    // A folder that is a regular file cannot take a file, not even for root.
    EXPECT_FALSE(WorkbookExport::Write(grid, QueryDetails(), false, path + QStringLiteral("/dentro.xlsx")));
    // A target that is a folder cannot be replaced: the finished workbook is not left beside it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta.xlsx")));
    // The workbook is built first and then has nowhere to go. The listing below proves it was not
    // left in the folder.
    EXPECT_FALSE(WorkbookExport::Write(grid, QueryDetails(), false, dir.filePath(QStringLiteral("pasta.xlsx"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("consulta.xlsx")});
}

}  // namespace

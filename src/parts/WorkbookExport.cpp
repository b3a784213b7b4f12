/*
 * Turns a result grid into a one-sheet .xlsx workbook through libxlsxwriter. Write creates an
 * empty temporary file beside the target and closes it, then passes its name to WriteWorkbook.
 * WriteWorkbook opens the workbook in constant-memory mode, adds the sheet named by SheetName,
 * sets the document properties and lets SheetWriter stream the cells. The finished file then takes
 * the target's mode and is renamed over the target. A SheetWriter lives for one write only and
 * holds the visible columns, a bold header format and a cache of number formats.
 */
#include "WorkbookExport.h"

#include "SpreadsheetCell.h"
#include "core/Characters.h"
#include "core/Values.h"
#include "widgets/FlexGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <cstdio>
#include <vector>

namespace {

// The longest sheet name SheetName keeps, counted with Characters::Left after the forbidden
// characters are replaced.
constexpr qsizetype SheetNameCharacters = 31;
constexpr qsizetype CellCharacters = 32767;  // the most a spreadsheet cell holds
// Column widths come from the grid in twips and are divided by this: a 1,500-twip column becomes
// 100 pixels. Anything under 15 twips gives 0 and is raised to 1 pixel in write().
constexpr int TwipsPerPixel = 15;            // 1,440 twips an inch, 96 pixels an inch

// The mode the target keeps, or, for a new file, the one the file-creation mask gives any new file.
mode_t TargetMode(const QByteArray& target)
{
    // The mask 07777 keeps the permission, set-id and sticky bits and drops the file-type bits, so
    // the value can go straight to chmod.
    struct stat status {};
    if (::stat(target.constData(), &status) == 0)
        return status.st_mode & 07777;
    // The mask can only be read by setting it, so it is set to 0 and restored at once; with the
    // common mask 022 a new target gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the grid's cells into the sheet, row after row as the constant-memory mode requires.
class SheetWriter {
public:
    // Grid columns of width 0 are hidden and left out, so sheet column c is grid column
    // columns_[c]. For example, grid widths 1200, 0, 900 give columns_ {0, 2}. The bold format
    // belongs to the workbook.
    SheetWriter(lxw_workbook* workbook, lxw_worksheet* sheet, const FlexGrid& grid, bool withoutAccents)
        : workbook_(workbook), sheet_(sheet), grid_(grid), withoutAccents_(withoutAccents)
    {
        for (int col = 0; col < grid.cols(); ++col)
            if (grid.colWidth(col) > 0)
                columns_.push_back(col);
        bold_ = workbook_add_format(workbook);
        format_set_bold(bold_);
    }

    // Widths and panes are set before any cell because constant-memory mode flushes each row as
    // the next one starts. ok turns false at the first failing call, and the loops stop there.
    bool write()
    {
        bool ok = true;
        int frozenColumns = 0;
        for (size_t c = 0; c < columns_.size(); ++c) {
            const auto pixels = uint32_t(std::max(1, grid_.colWidth(columns_[c]) / TwipsPerPixel));
            ok = ok && worksheet_set_column_pixels(sheet_, lxw_col_t(c), lxw_col_t(c), pixels, nullptr) == LXW_NO_ERROR;
            // Only visible columns left of fixedCols freeze: with fixedCols 2 and grid column 1
            // hidden, one sheet column is frozen.
            frozenColumns += columns_[c] < grid_.fixedCols() ? 1 : 0;
        }
        // The min keeps the frozen rows within a grid that has fewer rows than fixed rows.
        const int headerRows = std::min(grid_.fixedRows(), grid_.rows());
        if (headerRows > 0 || frozenColumns > 0)
            worksheet_freeze_panes(sheet_, lxw_row_t(headerRows), lxw_col_t(frozenColumns));
        // Sheet rows match grid rows one to one, header rows included. When no column is visible,
        // only the panes are set.
        for (int row = 0; ok && !columns_.empty() && row < grid_.rows(); ++row) {
            // texts_ is refilled for each row and indexed by grid column, not by sheet column.
            grid_.rowTexts(row, texts_);
            for (size_t c = 0; ok && c < columns_.size(); ++c)
                ok = writeCell(row, lxw_col_t(c), columns_[c], row < headerRows) == LXW_NO_ERROR;
        }
        return ok;
    }

private:
    lxw_error writeText(int row, lxw_col_t sheetCol, QStringView text, lxw_format* format)
    {
        // changed owns the accent-free copy so that shown can be a view of it.
        QString changed;  // only when the text must change
        if (withoutAccents_)
            changed = RemoveAccents(text.toString());
        const QStringView shown = withoutAccents_ ? QStringView(changed) : text;
        // Characters are counted only where the UTF-16 units could be too many.
        const QByteArray utf8 = shown.size() > CellCharacters ? Characters::Left(shown, CellCharacters).toUtf8()
                                                              : shown.toUtf8();
        return worksheet_write_string(sheet_, lxw_row_t(row), sheetCol, utf8.constData(), format);
    }

    lxw_error writeCell(int row, lxw_col_t sheetCol, int gridCol, bool header)
    {
        // Blank header cells are skipped rather than written as empty bold strings.
        const QStringView text = texts_[size_t(gridCol)];
        if (header)
            return text.trimmed().isEmpty() ? LXW_NO_ERROR : writeText(row, sheetCol, text, bold_);
        // The cell's kind and number format come from its text and the grid's alignment for that
        // cell.
        const SpreadsheetCell cell = SpreadsheetCell::Of(text, grid_.cellAlignment(row, gridCol));
        switch (cell.kind) {
        case SpreadsheetCell::Kind::Empty:
            return LXW_NO_ERROR;
        case SpreadsheetCell::Kind::Text:
            return writeText(row, sheetCol, cell.text, nullptr);
        case SpreadsheetCell::Kind::Number:
            return worksheet_write_number(sheet_, lxw_row_t(row), sheetCol, cell.number, formatOf(cell));
        case SpreadsheetCell::Kind::Date:
        case SpreadsheetCell::Kind::DateTime: {
            const QDate day = cell.moment.date();
            const QTime time = cell.moment.time();
            // Only whole seconds reach the sheet; the moment's milliseconds are dropped.
            lxw_datetime moment{day.year(), day.month(), day.day(), time.hour(), time.minute(), double(time.second())};
            return worksheet_write_datetime(sheet_, lxw_row_t(row), sheetCol, &moment, formatOf(cell));
        }
        }
        return LXW_NO_ERROR;
    }

    // One format per number format, made at its first use.
    lxw_format* formatOf(const SpreadsheetCell& cell)
    {
        const QString code = cell.numberFormat();
        // operator[] inserts a null pointer for a new code, so the format is created once per
        // distinct number format and reused for later cells.
        lxw_format*& format = formats_[code];
        if (!format) {
            format = workbook_add_format(workbook_);
            format_set_num_format(format, code.toUtf8().constData());
        }
        return format;
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    const FlexGrid& grid_;
    const bool withoutAccents_;
    std::vector<int> columns_;  // the grid's visible columns
    std::vector<QStringView> texts_;  // the cells of the row being written
    lxw_format* bold_;
    QHash<QString, lxw_format*> formats_;
};

// The byte arrays must stay alive while workbook_set_properties runs, because properties points
// into them.
bool SetProperties(lxw_workbook* workbook, const WorkbookDetails& details)
{
    const QByteArray title = details.screenCaption.toUtf8();
    const QByteArray author = details.author.toUtf8();
    const QByteArray company = details.company.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.constData());  // the library copies them
    properties.author = const_cast<char*>(author.constData());
    properties.company = const_cast<char*>(company.constData());
    // An invalid query moment leaves created at zero.
    if (details.queried.isValid())
        properties.created = time_t(details.queried.toSecsSinceEpoch());
    bool ok = workbook_set_properties(workbook, &properties) == LXW_NO_ERROR;
    // Custom properties are added in the order of details.parameters and stop at the first
    // failure.
    for (const auto& [name, value] : details.parameters)
        ok = ok && workbook_set_custom_property_string(workbook, name.toUtf8().constData(),
                                                       value.toUtf8().constData()) == LXW_NO_ERROR;
    return ok;
}

// Writes the workbook into `path`, which exists and is replaced.
bool WriteWorkbook(const FlexGrid& grid, const WorkbookDetails& details, bool withoutAccents, const QString& path)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // QFile::encodeName gives the path in the local 8-bit encoding the C library expects.
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook)
        return false;
    const QByteArray sheetName = WorkbookExport::SheetName(details.screenCaption).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
    // The && order matters: properties are set only when the sheet exists, and cells are written
    // only when the properties are set.
    const bool written = sheet && SetProperties(workbook, details) &&
                         SheetWriter(workbook, sheet, grid, withoutAccents).write();
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;  // frees the workbook in any case
    return written && closed;
}

}  // namespace

bool WorkbookExport::IsWorkbookName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

QString WorkbookExport::WithWorkbookSuffix(const QString& fileName)
{
    return IsWorkbookName(fileName) ? fileName : fileName + QStringLiteral(".xlsx");
}

// For example, the caption "Vendas: 'Jan/Fev'" becomes "Vendas- 'Jan-Fev'", and tidy then drops
// the trailing apostrophe.
QString WorkbookExport::SheetName(const QString& caption)
{
    QString name = caption;
    for (QChar& c : name)
        if (QStringView(u"[]:*?/\\").contains(c))
            c = u'-';
    const auto tidy = [](QString text) {
        text = text.trimmed();
        while (text.startsWith(u'\'') || text.endsWith(u'\''))
            text = (text.startsWith(u'\'') ? text.sliced(1) : text.chopped(1)).trimmed();
        return text;
    };
    // tidy runs again after the cut, because cutting to 31 characters can leave a trailing blank
    // or apostrophe.
    name = tidy(Characters::Left(tidy(name), SheetNameCharacters));
    return name.isEmpty() ? QStringLiteral("Consulta") : name;
}

bool WorkbookExport::FitsOneSheet(const FlexGrid& grid)
{
    // Header rows count against SheetRows too, since each grid row becomes one sheet row.
    return grid.rows() <= SheetRows;
}

bool WorkbookExport::Write(const FlexGrid& grid, const WorkbookDetails& details, bool withoutAccents,
                           const QString& fileName)
{
    // The workbook goes to a temporary file beside the target, which replaces the target only when it
    // is complete: a failure never leaves a cut file behind.
    const QFileInfo target(fileName);
    // The hidden name ".{name}.XXXXXX" in the target's own folder keeps the final rename within
    // one file system.
    QTemporaryFile temporary(QDir(target.absolutePath()).filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open())
        return false;
    temporary.close();  // the library opens it again by its name
    if (!WriteWorkbook(grid, details, withoutAccents, temporary.fileName()))
        return false;
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(fileName);
    // QTemporaryFile creates the file for its owner only, so the target's mode is applied first.
    // On any failure, autoRemove deletes the temporary file when it goes out of scope.
    if (::chmod(from.constData(), TargetMode(to)) != 0 || std::rename(from.constData(), to.constData()) != 0)
        return false;
    temporary.setAutoRemove(false);  // it is the target now
    return true;
}

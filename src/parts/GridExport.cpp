#include "GridExport.h"

#include "core/Values.h"
#include "core/Windows1252.h"
#include "widgets/FlexGrid.h"

#include <QSaveFile>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

enum class Placement { Left, Centre, Right };

// Headers of text columns that stay left whatever the header cell's alignment.
bool IsTextHeader(const QString& text)
{
    return text == QStringLiteral("Histórico") || text == QStringLiteral("Nome");
}

Placement PlacementOf(int row, int col, FlexGrid::Align alignment, const QString& text)
{
    if (alignment == FlexGrid::Align::Left)
        return Placement::Left;
    if (row == 0 && (col <= 3 || IsTextHeader(text)))
        return Placement::Left;
    return alignment == FlexGrid::Align::Center ? Placement::Centre : Placement::Right;
}

// The text padded with blanks to n characters and cut to n.
void AppendLeft(QString& line, QStringView text, qsizetype n)
{
    const qsizetype used = std::min(text.size(), n);
    line.append(text.first(used));
    line.resize(line.size() + n - used, QLatin1Char(' '));
}

void AppendCell(QString& line, QStringView text, Placement placement, qsizetype n)
{
    switch (placement) {
    case Placement::Left:
        AppendLeft(line, text, n);
        break;
    case Placement::Centre:
        line.append(QLatin1Char(' '));
        AppendLeft(line, text, n - 1);
        break;
    case Placement::Right:
        if (text.size() >= n) {
            line.append(text.last(n));  // the end of the text is kept
        } else {
            line.resize(line.size() + n - text.size(), QLatin1Char(' '));
            line.append(text);
        }
        break;
    }
}

// Windows-1252 bytes of the text, "?" for a character the code page lacks.
void AppendWindows1252(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* p = out.data() + start;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = char(u);
        } else {
            const std::optional<QByteArray> mapped = Windows1252::Encode(QString(c));
            *p++ = mapped ? mapped->front() : '?';
        }
    }
}

// Produces the lines of a grid into a byte buffer, handing it on whenever it has grown past a block.
class LineProducer {
public:
    LineProducer(const FlexGrid& grid, const GridExport::Options& options) : grid_(grid), options_(options)
    {
        for (int col = 0; col < grid.cols(); ++col)
            if (grid.colWidth(col) > 0)
                columns_.push_back({col, 4 + grid.colWidth(col) / 100});
    }

    QString line(int row) const
    {
        QString text;
        appendRow(text, row);
        return text;
    }

    // Returns false as soon as `flush` refuses a block.
    bool produce(const QString& fileName, const std::function<bool(const QByteArray&)>& flush) const
    {
        constexpr qsizetype Block = 1 << 20;
        QByteArray bytes;
        bytes.reserve(Block + 64 * 1024);
        if (options_.delimited && fileName.contains(QStringLiteral(".csv"), Qt::CaseInsensitive))
            endLine(bytes, QStringLiteral("sep=") + options_.delimiter);
        QString text;
        text.reserve(1024);
        for (int row = 0; row < grid_.rows(); ++row) {
            text.resize(0);  // keeps the capacity: one allocation serves every line
            appendRow(text, row);
            endLine(bytes, text);
            if (bytes.size() >= Block) {
                if (!flush(bytes))
                    return false;
                bytes.resize(0);
            }
        }
        return bytes.isEmpty() || flush(bytes);
    }

private:
    struct Column {
        int col;
        qsizetype characters;  // the fixed width
    };

    static void endLine(QByteArray& bytes, QStringView text)
    {
        AppendWindows1252(bytes, text);
        bytes.append("\r\n", 2);
    }

    void appendRow(QString& line, int row) const
    {
        for (const Column& column : columns_) {
            const QString text = grid_.textMatrix(row, column.col);
            const QString shown = options_.withoutAccents ? RemoveAccents(text) : text;
            if (options_.delimited) {
                line.append(shown);
                line.append(options_.delimiter);
            } else {
                const Placement placement = PlacementOf(row, column.col, grid_.cellAlignment(row, column.col), text);
                AppendCell(line, shown, placement, column.characters);
            }
        }
    }

    const FlexGrid& grid_;
    const GridExport::Options& options_;
    std::vector<Column> columns_;  // the columns that are not hidden
};

}  // namespace

QString GridExport::Line(const FlexGrid& grid, int row, const Options& options)
{
    return LineProducer(grid, options).line(row);
}

QByteArray GridExport::Bytes(const FlexGrid& grid, const Options& options, const QString& fileName)
{
    QByteArray all;
    LineProducer(grid, options).produce(fileName, [&](const QByteArray& block) {
        all.append(block);
        return true;
    });
    return all;
}

bool GridExport::Write(const FlexGrid& grid, const Options& options, const QString& fileName)
{
    // The lines go to a temporary file beside the target, which replaces the target only when all of
    // them were written: a failure never leaves a cut file behind.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool written = LineProducer(grid, options).produce(fileName, [&](const QByteArray& block) {
        return file.write(block) == block.size();
    });
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

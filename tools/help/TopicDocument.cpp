#include "TopicDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// QTextDocument::print lays an unpaginated document out on the whole page with margins of 2 cm and
// numbers the pages; the writer itself keeps no margin. The text width of an A4 page is then 17 cm, in
// the document's own units (1/96 inch), in which it sizes pictures.
constexpr double TextWidth = (210 - 2 * 20) / 25.4 * 96;

// The pictures the topic shows: each loaded into the document under the name the text gives it and
// drawn no wider than the text.
bool LoadPictures(QTextDocument& document, const QStringList& folders, QString* error)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextImageFormat format = fragment.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            QImage picture;
            for (const QString& folder : folders)
                if (picture.isNull())
                    picture.load(QDir(folder).filePath(format.name()));
            if (picture.isNull()) {
                *error = QStringLiteral("picture %1 not found").arg(format.name());
                return false;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
            const double scale = std::min(1.0, TextWidth / picture.width());
            format.setWidth(picture.width() * scale);
            format.setHeight(picture.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return true;
}

// Tables with ruled cells, some room in them and a shaded heading row, easier to read than the plain
// grid Markdown gives.
void RuleTables(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderBrush(QColor(150, 150, 150));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setBottomMargin(6);
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat heading = cell.format();
            heading.setBackground(QColor(230, 230, 230));
            cell.setFormat(heading);
        }
    }
}

}  // namespace

bool TopicDocument::WritePdf(const QString& markdownFile, const QString& pictureFolder, const QString& pdfFile,
                             QString* error)
{
    QFile source(markdownFile);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(markdownFile);
        return false;
    }
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    if (!LoadPictures(document, {pictureFolder, QFileInfo(markdownFile).absolutePath()}, error))
        return false;
    RuleTables(document);

    QPdfWriter writer(pdfFile);
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()))) {
        *error = QStringLiteral("cannot lay out %1").arg(pdfFile);
        return false;
    }
    writer.setTitle(document.firstBlock().text());
    writer.setCreator(QStringLiteral("MIRT Atendimento a Contratos"));
    document.print(&writer);
    if (!QFileInfo(pdfFile).size()) {
        *error = QStringLiteral("cannot write %1").arg(pdfFile);
        return false;
    }
    return true;
}

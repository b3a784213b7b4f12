#pragma once

#include <QString>

// A help topic written in Markdown, laid out by Qt's text document and written as a PDF file.
namespace TopicDocument {

// Reads `markdownFile` (UTF-8), takes each picture it shows from `pictureFolder` (a name the folder
// lacks is looked for beside the topic), fits the pictures to the page and writes `pdfFile` on A4.
// Answers false with the reason in `error` when a file cannot be read or written or a picture is
// missing: a topic is never written without its pictures.
bool WritePdf(const QString& markdownFile, const QString& pictureFolder, const QString& pdfFile, QString* error);

}  // namespace TopicDocument

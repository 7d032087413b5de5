#pragma once

#include <QString>
#include <QStringList>

class QImage;

// poppler's command-line readers of printed PDF files. A test looks for
// them first and skips when one is missing; once they are there, a tool
// that fails on a file fails the test with the tool's own message (a
// broken PDF must never pass as a skip).

// Whether pdfinfo, pdffonts, pdftotext and pdftoppm are all on the path.
bool HavePdfTools();
// The tool's standard output; on a failure (it would not start, gave up,
// or ended with an error) the running test fails with its message and the
// result is empty.
QString RunPdfTool(const QString& program, const QStringList& arguments);

// pdfinfo's report of a file.
QString PdfInfo(const QString& file);
// pdffonts' list of the fonts a file embeds.
QString PdfFonts(const QString& file);
// The text of a file.
QString PdfText(const QString& file);
// The first page at 96 dots per inch, beside the file; null when it failed.
QImage PdfPage(const QString& file);

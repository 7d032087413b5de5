/*
 * Builds printers that write a PDF file and report back through references to the seam's own
 * counter and name list, so the seam must outlive the printers it hands out.
 */
#include "console/support/pdfprinterseam.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>

namespace {

// Notes when a painter starts on it, and the job's name when it is done.
class WatchedPrinter : public QPrinter
{
public:
    WatchedPrinter(int& begun, QStringList& docNames)
        : QPrinter(QPrinter::HighResolution), begun_(begun), docNames_(docNames)
    {
    }
    // Read on destruction because the caller names the job only after it has received the printer.
    ~WatchedPrinter() override { docNames_.append(docName()); }
    QPaintEngine* paintEngine() const override
    {
        ++begun_;
        return QPrinter::paintEngine();
    }

private:
    int& begun_;
    QStringList& docNames_;
};

} // namespace

std::unique_ptr<QPrinter> PdfPrinterSeam::NewDefaultPrinter()
{
    if (noPrinter)
        return nullptr;
    ++made;
    std::unique_ptr<QPrinter> printer = std::make_unique<WatchedPrinter>(begun, docNames);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file_);
    printer->setResolution(600);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // A4 is 210 by 297 mm; margins of 5 and 6 mm on both sides leave 200 by 285 mm.
    printer->setPageMargins(QMarginsF(5, 6, 5, 6), QPageLayout::Millimeter);
    return printer;
}

#include "console/support/pdfprinterseam.h"

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Notes when a painter starts on it, and the job's name when it is done.
class WatchedPrinter : public QPrinter
{
public:
    WatchedPrinter(int& begun, QStringList& docNames)
        : QPrinter(QPrinter::HighResolution), begun_(begun), docNames_(docNames)
    {
    }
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
    printer->setPageMargins(QMarginsF(5, 6, 5, 6), QPageLayout::Millimeter);
    return printer;
}

QString PdfInfo(const QString& file)
{
    return RunTool(QStringLiteral("pdfinfo"), {file});
}

QString PdfText(const QString& file)
{
    return RunTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

QImage PdfPage(const QString& file)
{
    const QString stem = file + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".png"));
}

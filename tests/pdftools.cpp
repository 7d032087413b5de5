/*
 * Runs poppler's command-line programs through one shared runner, which turns a failed start, a
 * time-out or a bad exit into a gtest failure. The text readers return that runner's output, while
 * the page reader has the tool write a PNG beside the PDF and loads it. ADD_FAILURE does not stop
 * the test, so callers go on with an empty result.
 */
#include "pdftools.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Counted separately for the start and for the run.
constexpr int ToolTimeoutMs = 30000;

QString Quoted(const QString& program, const QStringList& arguments)
{
    return (QStringList{program} + arguments).join(QLatin1Char(' '));
}

} // namespace

bool HavePdfTools()
{
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

QString RunPdfTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(ToolTimeoutMs)) {
        ADD_FAILURE() << Quoted(program, arguments).toStdString() << " did not start: "
                      << process.errorString().toStdString();
        return {};
    }
    if (!process.waitForFinished(ToolTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end, since QProcess warns when destroyed while its
        // process runs.
        process.waitForFinished();
        ADD_FAILURE() << Quoted(program, arguments).toStdString() << " did not finish in "
                      << ToolTimeoutMs / 1000 << " s";
        return {};
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QString message = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (message.isEmpty())
            message = output.trimmed();
        ADD_FAILURE() << Quoted(program, arguments).toStdString() << " failed (exit code " << process.exitCode()
                      << "): " << message.toStdString();
        return {};
    }
    return output;
}

QString PdfInfo(const QString& file)
{
    return RunPdfTool(QStringLiteral("pdfinfo"), {file});
}

QString PdfFonts(const QString& file)
{
    return RunPdfTool(QStringLiteral("pdffonts"), {file});
}

QString PdfText(const QString& file)
{
    // "-" sends the text to standard output instead of a .txt file.
    return RunPdfTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

QImage PdfPage(const QString& file)
{
    const QString stem = file + QStringLiteral("-page");
    const QString png = stem + QStringLiteral(".png");
    // Without this, a failed run would load the picture of an earlier one.
    QFile::remove(png);
    // pdftoppm adds ".png" to the stem itself, and -singlefile keeps it from adding a page number.
    RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), file, stem});
    return QImage(png);
}

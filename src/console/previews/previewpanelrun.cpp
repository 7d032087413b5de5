#include "console/previews/previewpanel.h"
#include "util/ui/errorbox.h"

#include "console/shared/consolelayout.h"
#include "model/game.h"
#include "platform/messagebox.h"
#include "platform/printerseam.h"
#include "platform/surfacepainter.h"
#include "platform/surfacerecording.h"
#include "print/iprintcommander.h"
#include "print/printcommandparser.h"

#include <QGuiApplication>
#include <QFile>
#include <QPrinter>

namespace {

// The preview's page and margins, and the printer's page, in centimetres.
constexpr float PreviewWidth = 21.0f;
constexpr float PreviewHeight = 29.8f;
constexpr float PrinterPageWidth = 20.0f;
constexpr float PrinterPageHeight = 28.5f;

// Repaints the canvas however the drawing ended, so a partial page shows.
class CanvasRepaint
{
public:
    explicit CanvasRepaint(QWidget* canvas) : canvas_(canvas) {}
    ~CanvasRepaint() { canvas_->update(); }
    CanvasRepaint(const CanvasRepaint&) = delete;
    CanvasRepaint& operator=(const CanvasRepaint&) = delete;

private:
    QWidget* canvas_;
};

} // namespace

QString NoPrinterMessage()
{
    return QStringLiteral("使用できるプリンタがありません。\r\n"
                          "プリンタを接続して通常使うプリンタに設定してから、もう一度印刷してください。");
}

void PreviewPanel::DoPreview()
{
    CanvasRepaint repaint(canvas_);
    PainterSurface surface(canvas_->Image());
    surface.Cls();
    surface.Scale(0, 0, PreviewWidth, PreviewHeight);
    const std::unique_ptr<IPrintCommander> report = NewReport();
    PrintCommandParser runner;
    runner.Execute(*report, surface, 0.5f, 0, 0.4f, 0, Monochrome());
}

// The report is first run where nothing is sent, on a stand-in with the
// printer's page and quality: a report that fails there never starts a
// job. Only a complete run goes to the printer, each print on a new printer
// object. Should the printer's own run fail all the same, the job is aborted
// and a file it was writing removed.
bool PreviewPanel::DoPrint()
{
    const std::unique_ptr<QPrinter> printer = NewDefaultPrinter();
    if (!printer) {
        ShowMessageBox(this, MessageIcon::Exclamation, ApplicationTitle(), NoPrinterMessage());
        return false;
    }
    // The job's name in a shared queue.
    printer->setDocName(game_.FileName());
    const bool monochrome = Monochrome();
    {
        RecordingSurface trial(PrinterPageWidth, PrinterPageHeight);
        trial.Scale(0, 0, PrinterPageWidth, PrinterPageHeight);
        trial.SetPrinter(true, printer->resolution());
        const std::unique_ptr<IPrintCommander> report = NewReport();
        // The print that follows must show what a first drawing shows.
        report->SetCheckOnly();
        PrintCommandParser runner;
        runner.Execute(*report, trial, 0, 0, 0, 0, monochrome);
    }
    try {
        PainterSurface surface(*printer);
        surface.Scale(0, 0, PrinterPageWidth, PrinterPageHeight);
        const std::unique_ptr<IPrintCommander> report = NewReport();
        PrintCommandParser runner;
        try {
            runner.Execute(*report, surface, 0, 0, 0, 0, monochrome);
        } catch (...) {
            printer->abort();
            throw;
        }
        surface.EndDoc();
    } catch (...) {
        if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
            QFile::remove(printer->outputFileName());
        throw;
    }
    return true;
}

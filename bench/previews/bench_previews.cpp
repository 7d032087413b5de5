// The score sheet of the demonstration game drawn by its preview panel at
// 100 and 200 per cent, and printed to a PDF file through the printer seam.
#include "console/previews/panelpreview.h"
#include "model/startup.h"
#include "platform/printerseam.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Hands out a new QPrinter on each call and gives the caller ownership. All of them share one
// output path, so a later print job replaces the file of an earlier one.
class PdfFilePrinter : public PrinterSeam
{
public:
    explicit PdfFilePrinter(QString file) : file_(std::move(file)) {}
    std::unique_ptr<QPrinter> NewDefaultPrinter() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file_);
        // For PDF output HighResolution alone means 1200 dpi; the explicit 600 makes an A4 page
        // about 4960 by 7016 dots before margins.
        printer->setResolution(600);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(5, 6, 5, 6), QPageLayout::Millimeter);
        return printer;
    }

private:
    QString file_;
};

void BM_ScoreSheetPreview(benchmark::State& state)
{
    PanelPreview panel(StartMainGame());
    // The benchmark argument is the suffix of the button's object name, so Arg(2) checks
    // optZoom_2. findChild gives null for an unknown name, so a renamed button would crash here.
    panel.findChild<QRadioButton*>(QStringLiteral("optZoom_%1").arg(state.range(0)))->setChecked(true);
    for (auto _ : state) {
        panel.DoPreview();
        benchmark::DoNotOptimize(panel.Canvas()->Image().constBits());
    }
    state.SetLabel(state.range(0) == 1 ? "100 %" : "200 %");
}
BENCHMARK(BM_ScoreSheetPreview)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ScoreSheetPrintToPdf(benchmark::State& state)
{
    Game& game = StartMainGame();
    QTemporaryDir dir;
    PdfFilePrinter printers(dir.filePath(QStringLiteral("sheet.pdf")));
    // Declared after the printer and before the panel: destruction runs in reverse, so the seam
    // ends while the printer it points to still exists.
    ScopedPrinterSeam seam(&printers);
    PanelPreview panel(game);
    for (auto _ : state)
        benchmark::DoNotOptimize(panel.DoPrint());
}
BENCHMARK(BM_ScoreSheetPrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace

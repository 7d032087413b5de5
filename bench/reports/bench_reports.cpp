// The demonstration game's box score drawn as the preview draws it (clear
// the picture, scale it to the page, run the report) at 100 and 200 per
// cent, and the comparison page filled. Goals on this machine: 30 ms,
// 40 ms and 5 ms.
#include "console/teamaverage.h"
#include "model/startup.h"
#include "platform/surfacepainter.h"
#include "print/printcommandparser.h"
#include "reports/rboxscorecommander.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void BoxscorePreview(benchmark::State& state)
{
    const double zoom = double(state.range(0)) / 100;
    Game& game = StartMainGame();
    QImage picture = NewSurfacePicture(21 * zoom, 29.8 * zoom);
    for (auto _ : state) {
        PainterSurface canvas(picture);
        canvas.Cls();
        canvas.Scale(0, 0, 21, 29.8f);
        RBoxscoreCommander report;
        report.Init(game);
        PrintCommandParser runner;
        runner.Execute(report, canvas, 0.5f, 0, 0.4f, 0, false);
        canvas.EndDoc();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BoxscorePreview)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void ComparisonFill(benchmark::State& state)
{
    StartMainGame();
    TeamAverage page;
    for (auto _ : state)
        page.FillAll();
}
BENCHMARK(ComparisonFill)->Unit(benchmark::kMicrosecond);

} // namespace

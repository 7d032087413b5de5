// The demonstration game's box score drawn by its preview panel at 100 and
// 200 per cent, and the comparison page filled. Goals on this machine:
// 30 ms, 40 ms and 5 ms.
#include "console/previews/panelboxscorepreview.h"
#include "console/average/teamaverage.h"
#include "model/startup.h"

#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void BM_BoxscorePreview(benchmark::State& state)
{
    PanelBoxscorePreview panel(StartMainGame());
    panel.findChild<QRadioButton*>(QStringLiteral("optBZoom_%1").arg(state.range(0)))->setChecked(true);
    for (auto _ : state) {
        panel.DoPreview();
        benchmark::DoNotOptimize(panel.Canvas()->Image().constBits());
    }
    state.SetLabel(state.range(0) == 1 ? "100 %" : "200 %");
}
BENCHMARK(BM_BoxscorePreview)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ComparisonFill(benchmark::State& state)
{
    TeamAverage page(StartMainGame());
    for (auto _ : state)
        page.FillAll();
}
BENCHMARK(BM_ComparisonFill)->Unit(benchmark::kMicrosecond);

} // namespace

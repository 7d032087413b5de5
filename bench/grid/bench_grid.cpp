// Filling and repainting a journal-sized flex grid. Run with
// QT_QPA_PLATFORM=offscreen on a machine without a display.
#include "platform/flexgrid.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Fill adds each row as one string whose seven tabs split it into exactly this many cells, the
// first one empty; change both together.
constexpr int kCols = 8;

void Fill(FlexGrid& grid, int rows)
{
    // Cutting back to one row drops what the previous iteration added, so the new rows land at 1
    // to rows again.
    grid.SetRows(1);
    for (int i = 1; i <= rows; ++i)
        grid.AddItem(QStringLiteral("\t%1:%2\tA\t%3\t山田 太郎\t２Ｐシュート成功\t\t").arg(i % 10).arg(i % 60).arg(i % 99));
    // With Repeat, one colour assignment covers the whole selection, columns 1 to 7 of row r; the
    // selection's end is therefore set after its start.
    grid.SetFillStyle(FlexFill::Repeat);
    for (int r = 1; r <= rows; ++r) {
        grid.SetRow(r);
        grid.SetCol(1);
        grid.SetColSel(kCols - 1);
        grid.SetCellForeColor(r % 2 ? 0xFF : 0xFF0000);
    }
    grid.SetFillStyle(FlexFill::Single);
}

void PerRow(benchmark::State& state, int rows)
{
    // The inverted rate below is time divided by all rows handled: 4 iterations of 250 rows in 20
    // ms show as 20 µs per row.
    state.SetComplexityN(rows);
    // Shown as time per row.
    state.counters["per_row"] = benchmark::Counter(double(rows) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FillAndRecolour(benchmark::State& state)
{
    const int rows = int(state.range(0));
    FlexGrid grid;
    grid.SetCols(kCols);
    grid.Move(0, 0, 9975, 5835);
    for (auto _ : state) {
        grid.SetRedraw(false);
        Fill(grid, rows);
        grid.SetRedraw(true);
        benchmark::ClobberMemory();
    }
    PerRow(state, rows);
}
BENCHMARK(BM_FillAndRecolour)->RangeMultiplier(2)->Range(250, 2000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Fitted against constant time, because only the rows in view should cost anything: 4,000 rows
// should paint as fast as 250.
void BM_RepaintViewport(benchmark::State& state)
{
    const int rows = int(state.range(0));
    FlexGrid grid;
    grid.SetCols(kCols);
    grid.Move(0, 0, 9975, 5835);
    Fill(grid, rows);
    grid.SetTopRow(rows / 2);
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_RepaintViewport)->RangeMultiplier(4)->Range(250, 4000)->Complexity(benchmark::o1)->Unit(benchmark::kMicrosecond);

} // namespace

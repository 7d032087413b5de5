// A dense page like a score sheet (about 3,000 boxes, lines, texts, wrapped
// texts and circles) onto a 200 per cent preview picture and onto the
// recording surface. Reports milliseconds per page and heap allocations per
// primitive; the goal is under 30 ms a page at 200 per cent.
#include "platform/surfacepainter.h"
#include "platform/surfacerecording.h"
#include "print/iprintcommander.h"
#include "print/printcommandparser.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counts calls of the replaced operator new below, from all threads; the benchmarks take the
// difference between two readings.
std::atomic<long> Allocations{0};

} // namespace

// Replaces the program-wide allocator, so it has to stand outside the unnamed namespace. The
// default new[] forwards here and is counted too, but memory that a library takes directly from
// malloc is not.
void* operator new(std::size_t size)
{
    // Relaxed order is enough, as only the total matters and no other data is published through
    // it.
    Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Both forms of delete must be replaced along with new, because its memory comes from malloc and
// has to go back through free.
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Draws two team blocks of 732 primitives each, a right-hand block of 1,456 and a title: 2,921 in
// all. Fonts and strings are built once in the constructor, so that making them does not count
// towards a page's time or allocations.
class DensePage : public IPrintCommander
{
public:
    DensePage()
    {
        caption_ = QFont(QStringLiteral("ＭＳ Ｐゴシック"));
        caption_.setPointSizeF(7.5);
        value_ = QFont(QStringLiteral("ＭＳ Ｐ明朝"));
        value_.setPointSizeF(9.75);
        // The index equals the number shown, so a cell looks its text up by row or column; the
        // highest one used is 60.
        for (int i = 0; i <= 180; ++i)
            numbers_.push_back(QString::number(i));
        names_ = {QStringLiteral("山田 太郎"), QStringLiteral("佐藤 花子 (C)"), QStringLiteral("ジョン・スミス・ジュニア"),
                  QStringLiteral("鈴木 一郎")};
    }

    // Counted by hand beside each drawing call and used as a divisor by ReportCounters, so a
    // changed drawing needs its count changed too.
    int primitives = 0;

    void ExecuteCommand(PrintEngine& engine) override
    {
        // Starts again on each run, so the field holds one page's count however often the page is
        // drawn.
        primitives = 0;
        engine.SetFont(caption_);
        engine.DrawTextXYWH(0, 0.3f, 19.6f, 0.7f, QStringLiteral("SCORE SHEET"), AlignmentCode::MiddleCenter, {},
                            &value_);
        ++primitives;
        for (int team = 0; team < 2; ++team) {
            engine.SetOffset(0, 3.25f + team * 10.0f);
            // 8.0 by 9.2 in 20 columns and 23 rows gives cells of 0.4 by 0.4, the same row height
            // that the background boxes and names below use directly.
            engine.SetMatrix(0, 0, 8.0f, 9.2f, 20, 23);
            for (int row = 1; row <= 23; ++row) {
                if (row % 2 == 0) {
                    // Takes two corners, unlike the calls with width and height: row 2 runs from
                    // 0.4 to 0.8. It comes before the row's cells so that they are drawn on top.
                    engine.drawBackColorBox(0, (row - 1) * 0.4f, 11.5f, row * 0.4f);
                    ++primitives;
                }
                for (int col = 1; col <= 20; ++col) {
                    engine.DrawMatrixBox(float(col), float(row), 1, 1);
                    ++primitives;
                    // The two tests spread texts and circles evenly without random numbers: 154
                    // texts and 61 circles among a team's 460 cells, the same on every run.
                    if ((row + col) % 3 == 0) {
                        engine.DrawMatrixText(float(col), float(row), 1, 1, numbers_[std::size_t(col)],
                                              AlignmentCode::MiddleCenter, team ? 0xFF0000u : 0x0000FFu, &caption_);
                        ++primitives;
                    }
                    if ((row * col) % 11 == 0) {
                        engine.DrawMatrixCircle(float(col), float(row), 1, 1, 0.05f, {}, row % 2 == 0);
                        ++primitives;
                    }
                }
                engine.DrawMatrixBorder(1, float(row), 20, 1, BorderSide::Bottom, 0, 2);
                ++primitives;
                engine.DrawTextXYWH(8.1f, (row - 1) * 0.4f, 1.6f, 0.4f, names_[std::size_t(row % 4)],
                                    AlignmentCode::MiddleLeft, {}, &value_);
                ++primitives;
            }
        }
        engine.SetOffset(12.6f, 3.25f);
        engine.SetMatrix(0, 0, 7.0f, 24.8f, 12, 60);
        for (int row = 1; row <= 60; ++row) {
            for (int col = 1; col <= 12; ++col) {
                engine.DrawMatrixBoxText(float(col), float(row), 1, 1, numbers_[std::size_t(row)],
                                         AlignmentCode::MiddleCenter);
                // A box with text counts as two primitives, and so does a cross below.
                primitives += 2;
            }
            if (row % 7 == 0) {
                engine.DrawMatrixCross(1, float(row), 1, 1, 0x0000FF);
                primitives += 2;
            }
        }
    }

private:
    QFont caption_;
    QFont value_;
    std::vector<QString> numbers_;
    std::vector<QString> names_;
};

// Call it after the timing loop, with a count above zero. For example, 5,842 allocations over 2
// iterations of 2,921 primitives give 2,921 per page and 1.0 per primitive.
void ReportCounters(benchmark::State& state, long allocations, int primitives)
{
    const double pages = double(state.iterations());
    state.counters["primitives"] = primitives;
    state.counters["allocs_per_page"] = double(allocations) / pages;
    state.counters["allocs_per_primitive"] = double(allocations) / pages / primitives;
}

void BM_DensePagePreview200(benchmark::State& state)
{
    // The picture measures twice the 21 by 29.8 that Scale maps onto it, which makes the 200 per
    // cent.
    QImage image = NewSurfacePicture(42, 59.6);
    PainterSurface surface(image);
    surface.Scale(0, 0, 21, 29.8f);
    DensePage page;
    PrintCommandParser runner;
    runner.Execute(page, surface, 0.5f, 0, 0.4f, 0, false); // warm the font caches
    // Read only after the warm-up run, so that first-use allocations stay out of the figure.
    const long before = Allocations.load();
    for (auto _ : state) {
        // Without clearing, each page would be painted over the one before; the clearing is part
        // of the measured time.
        surface.Cls();
        runner.Execute(page, surface, 0.5f, 0, 0.4f, 0, state.range(0) != 0);
    }
    ReportCounters(state, Allocations.load() - before, page.primitives);
}
BENCHMARK(BM_DensePagePreview200)->Arg(0)->Arg(1)->ArgName("monochrome")->Unit(benchmark::kMillisecond);

// What Qt's text shaping costs on its own: one short text per primitive.
void BM_TextsOnlyPreview200(benchmark::State& state)
{
    QImage image = NewSurfacePicture(42, 59.6);
    PainterSurface surface(image);
    surface.Scale(0, 0, 21, 29.8f);
    PrintEngine engine;
    engine.BeginPage(surface, 0, 0, 0, 0, false);
    QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
    font.setPointSizeF(9.75);
    engine.SetFont(font);
    const QString text = QStringLiteral("12");
    constexpr int Texts = 1000;
    // One untimed draw of the same text does the first-use work before the counter is read.
    engine.DrawTextXYWH(0, 0, 1, 1, text, AlignmentCode::MiddleCenter);
    const long before = Allocations.load();
    for (auto _ : state)
        for (int i = 0; i < Texts; ++i)
            engine.DrawTextXYWH(float(i % 20), float(i / 50), 1, 1, text, AlignmentCode::MiddleCenter);
    ReportCounters(state, Allocations.load() - before, Texts);
}
BENCHMARK(BM_TextsOnlyPreview200)->Unit(benchmark::kMillisecond);

void BM_DensePageRecording(benchmark::State& state)
{
    RecordingSurface surface(42.0f, 59.6f);
    surface.Scale(0, 0, 21, 29.8f);
    // Room for 8,000 operations, well above the page's 2,921 primitives, is set aside before
    // counting starts.
    surface.Reserve(8000);
    DensePage page;
    PrintCommandParser runner;
    runner.Execute(page, surface, 0.5f, 0, 0.4f, 0, false);
    const long before = Allocations.load();
    for (auto _ : state) {
        surface.ClearOps();
        // The same page and arguments as the preview's colour run, so the two results differ by
        // the surface alone.
        runner.Execute(page, surface, 0.5f, 0, 0.4f, 0, false);
    }
    ReportCounters(state, Allocations.load() - before, page.primitives);
}
BENCHMARK(BM_DensePageRecording)->Unit(benchmark::kMillisecond);

} // namespace

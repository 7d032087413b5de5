// Opening a game through the main window: both files read, every entry
// replayed, every display refreshed. The cost should grow linearly with the
// entries; 1,000 entries should open well under 50 ms.
#include "biggame.h"
#include "console/window/frmmain.h"
#include "model/game.h"
#include "model/startup.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_LoadGame(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    MainGameWithEntries(entries).WriteFile(path);
    {
        frmMain window;
        window.show();
        for (auto _ : state)
            window.LoadGame(path);
    }
    TermGame();
    state.SetComplexityN(entries);
    state.counters["entries"] = entries;
}
BENCHMARK(BM_LoadGame)->Arg(150)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

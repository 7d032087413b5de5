// Saving and opening games of growing journals: both files, every statistic
// rebuilt on opening. The figures should grow linearly with the entries.

#include "biggame.h"
#include "model/game.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Counters(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["entries"] = static_cast<double>(state.range(0));
}

void WriteFile(benchmark::State& state)
{
    Game& game = MainGameWithEntries(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    for (auto _ : state)
        game.WriteFile(path);
    Counters(state);
}

void ReadFile(benchmark::State& state)
{
    Game& game = MainGameWithEntries(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    game.WriteFile(path);
    for (auto _ : state)
        game.ReadFile(path);
    Counters(state);
}

BENCHMARK(WriteFile)->Arg(150)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(ReadFile)->Arg(150)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();

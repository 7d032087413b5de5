// Saving and opening games of growing journals: both files, every statistic
// rebuilt on opening. The figures should grow linearly with the entries.

#include "model/game.h"
#include "model/startup.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The demonstration game (150 entries) with further entries up to n:
// attempts, made shots, rebounds and substitutions on both teams in every period.
Game& GameOf(int n)
{
    Game& game = StartMainGame();
    int added = 0;
    for (int i = 0; added + 150 < n; ++i) {
        Team& team = game.Team(i % 2);
        Player& player = team.GameMember(1 + (i / 2) % 5);
        game.SetQuarter(1 + (i / 12) % 6);
        game.SetTimeOnQuarter(QTime(0, 0, 0).addSecs(i % 600));
        switch (i % 6) {
        case 0: player.TwoPointShotT(); break;
        case 1: player.TwoPointShot(); break;
        case 2: player.TreePointShotT(); break;
        case 3: player.OffRebound(); break;
        case 4: player.Assist(); break;
        default: {
            // Bench player 12 in for the one on court, and back out again.
            const int out = player.UniformNumber();
            team.MemberChange(out, 12);
            team.MemberChange(12, out);
            added += 3;
            break;
        }
        }
        ++added;
    }
    game.SetQuarter(QuarterCode::Practice);
    return game;
}

void Counters(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["entries"] = static_cast<double>(state.range(0));
}

void WriteFile(benchmark::State& state)
{
    Game& game = GameOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    for (auto _ : state)
        game.WriteFile(path);
    Counters(state);
}

void ReadFile(benchmark::State& state)
{
    Game& game = GameOf(static_cast<int>(state.range(0)));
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

#include "model/game.h"

#include <benchmark/benchmark.h>

namespace {

// Records n events through the recorders, spread over both teams and the
// periods, then undoes them all; reports the cost per event.
void RecordAndRemove(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Game game;
    game.Init();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Team& team = game.Team(i % 2);
            Player& player = team.Player(1 + i % 5);
            game.SetQuarter(1 + (i / 2) % 6);
            switch (i % 4) {
            case 0: player.TwoPointShot(); break;
            case 1: player.TreePointShotT(); break;
            case 2: player.FreeThrow(); break;
            default: player.DefRebound(); break;
            }
        }
        for (int q = 1; q <= 6; ++q) {
            game.SetQuarter(q);
            while (game.Journal().TopicCount(q) > 0)
                game.Journal().RemoveLastTopic();
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["time_per_event"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    game.Term();
}
BENCHMARK(RecordAndRemove)->Arg(150)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A players-grid refresh reads IsPlayIn of every roster player of both teams.
void ReadIsPlayInOfAllRosterPlayers(benchmark::State& state)
{
    Game game;
    game.Init();
    for (auto _ : state) {
        for (int t = 0; t < 2; ++t) {
            for (int slot = 1; slot <= 18; ++slot)
                benchmark::DoNotOptimize(game.Team(t).Player(slot).IsPlayIn());
        }
    }
    game.Term();
}
BENCHMARK(ReadIsPlayInOfAllRosterPlayers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

#include "console/window/frmmain.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/tabs.h"
#include "util/ui/errorbox.h"
#include "support/recordingerrorbox.h"

#include <QAction>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The main window on its journal page, with the first period holding
// `entries` entries of both teams and the second a few.
struct JournalBench
{
    explicit JournalBench(int entries)
        : game(StartMainGame())
        , errorScope(&errors)
    {
        window = std::make_unique<frmMain>();
        game.ClearResult();
        game.SetQuarter(QuarterCode::First);
        for (int i = 0; i < entries; ++i)
            Record(i);
        game.SetQuarter(QuarterCode::Second);
        for (int i = 0; i < 10; ++i)
            Record(i);
        game.SetQuarter(QuarterCode::First);
        window->show();
        window->findChild<QAction*>(QStringLiteral("mnuViewJuarnal"))->trigger();
        tabs = window->findChild<TabView*>(QStringLiteral("tabJournal"));
        grid = window->findChild<FlexGrid*>(QStringLiteral("grdJournal"));
        tabs->SetTab(QuarterCode::First);
        QCoreApplication::processEvents();
    }

    // Shots and rebounds of both teams, spread over the players on court.
    void Record(int i)
    {
        Player& player = game.Team(i % 2).GameMember(1 + i / 2 % 5);
        switch (i / 10 % 3) {
        case 0:
            player.TwoPointShot();
            break;
        case 1:
            player.DefRebound();
            break;
        default:
            player.TreePointShotT();
            break;
        }
    }

    void Check(benchmark::State& state, int rows) const
    {
        if (grid->Rows() != rows + 1 || !errors.texts.isEmpty())
            state.SkipWithError(("grid shows " + std::to_string(grid->Rows() - 1) + " rows, expected " +
                                 std::to_string(rows))
                                    .c_str());
    }

    Game& game;
    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope;
    std::unique_ptr<frmMain> window;
    TabView* tabs = nullptr;
    FlexGrid* grid = nullptr;
};

// The scorer picks the tab of a period holding N entries: the grid is
// refilled and painted.
void JournalTabSwitch(benchmark::State& state)
{
    const int entries = int(state.range(0));
    JournalBench bench(entries);
    for (auto _ : state) {
        state.PauseTiming();
        bench.tabs->SetTab(QuarterCode::Second);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench.tabs->SetTab(QuarterCode::First);
        QCoreApplication::processEvents();
    }
    bench.Check(state, entries);
}
BENCHMARK(JournalTabSwitch)->Arg(150)->Arg(1000)->Arg(70000)->Unit(benchmark::kMillisecond);

// One entry recorded while its period is shown: the journal event adds and
// colours its row, and the grid is painted.
void RecordEventWithJournalShown(benchmark::State& state)
{
    const int entries = int(state.range(0));
    JournalBench bench(entries);
    Player& player = bench.game.Team(0).GameMember(3);
    for (auto _ : state) {
        player.OffRebound();
        QCoreApplication::processEvents();
        state.PauseTiming();
        bench.game.Journal().RemoveLastTopic();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    bench.Check(state, entries);
}
BENCHMARK(RecordEventWithJournalShown)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same without the paint: the model's entry and the journal event's row.
void RecordEventHandlersOnly(benchmark::State& state)
{
    const int entries = int(state.range(0));
    JournalBench bench(entries);
    Player& player = bench.game.Team(0).GameMember(3);
    for (auto _ : state) {
        player.OffRebound();
        state.PauseTiming();
        bench.game.Journal().RemoveLastTopic();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    bench.Check(state, entries);
}
BENCHMARK(RecordEventHandlersOnly)->Arg(150)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

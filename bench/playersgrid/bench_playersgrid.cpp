#include "console/recording/playersgrid.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "support/scriptedpopupmenu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// One click on the made-two-pointer row: the handler records the shot,
// writes the cell and the total, raises ChangeScore (here redrawing a score
// label as the main window does) and offers the assist popup, which the
// seam closes without a choice.
// The grid, its team and a score label as the main window holds them, the
// pointer resting on the made-two-pointer cell of column 3.
struct ClickBench
{
    ClickBench()
        : game(StartMainGame())
        , menuScope(&menus)
        , score(&host)
        , grid(&host)
    {
        grid.setGeometry(16, 0, PixelsFromTwips(3975), PixelsFromTwips(6135));
        grid.SetTeam(&game.Team(0));
        grid.ShowNumbers();
        grid.ShowResult();
        grid.SetEnabledResult(true);
        QObject::connect(&grid, &PlayersGrid::ChangeScore, [this] {
            score.setText(QString::number(game.Team(0).TotalScore()));
            ++scored;
        });
        host.show();
        // A move to where the pointer already is raises no event: come from elsewhere.
        QTest::mouseMove(Flex().viewport(), Flex().CellCenter(PlayersGrid::RowTwoPointShot, 4));
        QTest::mouseMove(Flex().viewport(), Cell());
        QCoreApplication::processEvents();
    }

    FlexGrid& Flex() { return *grid.Grid(); }
    QPoint Cell() { return Flex().CellCenter(PlayersGrid::RowTwoPointShot, 3); }

    // Every iteration must have scored once and offered the assist popup once.
    void Check(benchmark::State& state) const
    {
        if (scored != qint64(state.iterations()) || menus.shown.size() != qsizetype(state.iterations()))
            state.SkipWithError((std::to_string(scored) + " scored, " + std::to_string(menus.shown.size()) +
                                 " popups, " + std::to_string(state.iterations()))
                                    .c_str());
    }

    Game& game;
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope;
    QWidget host;
    QLabel score;
    PlayersGrid grid;
    qint64 scored = 0;
};

// The handler alone: the grid's click event as the grid raises it on the
// button's release. It records the shot, writes the cell and the total,
// raises ChangeScore (redrawing the score label's text) and offers the
// assist popup, which the seam closes without a choice.
void ClickRecordsMadeTwoPointer(benchmark::State& state)
{
    ClickBench bench;
    for (auto _ : state) {
        emit bench.Flex().Click();
        state.PauseTiming();
        bench.game.Journal().RemoveLastTopic();
        state.ResumeTiming();
    }
    bench.Check(state);
}
BENCHMARK(ClickRecordsMadeTwoPointer)->Unit(benchmark::kMicrosecond);

// What the scorer waits for: the press and release through the grid's mouse
// handling, then the event loop pass that paints the grid and the label.
void ClickRecordsMadeTwoPointerAndPaints(benchmark::State& state)
{
    ClickBench bench;
    for (auto _ : state) {
        QTest::mouseClick(bench.Flex().viewport(), Qt::LeftButton, {}, bench.Cell());
        QCoreApplication::processEvents();
        state.PauseTiming();
        bench.game.Journal().RemoveLastTopic();
        state.ResumeTiming();
    }
    bench.Check(state);
}
BENCHMARK(ClickRecordsMadeTwoPointerAndPaints)->Unit(benchmark::kMicrosecond);

} // namespace

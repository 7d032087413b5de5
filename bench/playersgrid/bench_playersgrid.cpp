#include "console/playersgrid.h"
#include "model/game.h"
#include "model/journal.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"
#include "platform/popupmenu.h"
#include "util/ui/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// One click on the made-two-pointer row: the handler records the shot,
// writes the cell and the total, raises ChangeScore (here redrawing a score
// label as the main window does) and offers the assist popup, which the
// seam closes without a choice.
void ClickRecordsMadeTwoPointer(benchmark::State& state)
{
    Game& game = StartMainGame();
    ScriptedPopupMenu menus;
    ScopedPopupMenuSeam menuScope(&menus);
    QWidget host;
    QLabel score(&host);
    PlayersGrid grid(&host);
    grid.setGeometry(16, 0, PixelsFromTwips(3975), PixelsFromTwips(6135));
    grid.SetTeam(&game.Team(0));
    grid.ShowNumbers();
    grid.ShowResult();
    grid.SetEnabledResult(true);
    qint64 scored = 0;
    QObject::connect(&grid, &PlayersGrid::ChangeScore, [&] {
        score.setText(QString::number(game.Team(0).TotalScore()));
        ++scored;
    });
    host.show();
    FlexGrid& flex = *grid.Grid();
    // The pointer rests on the cell; each iteration is the grid's click event
    // as the grid raises it on the button's release.
    // (A move to where the pointer already is raises no event: come from elsewhere.)
    QTest::mouseMove(flex.viewport(), flex.CellCenter(PlayersGrid::RowTwoPointShot, 4));
    QTest::mouseMove(flex.viewport(), flex.CellCenter(PlayersGrid::RowTwoPointShot, 3));

    for (auto _ : state) {
        emit flex.Click();
        state.PauseTiming();
        game.Journal().RemoveLastTopic();
        state.ResumeTiming();
    }
    if (scored != qint64(state.iterations()) || menus.shown.size() != qsizetype(state.iterations()))
        state.SkipWithError((std::to_string(scored) + " scored, " + std::to_string(menus.shown.size()) + " popups, " + std::to_string(state.iterations())).c_str());
}
BENCHMARK(ClickRecordsMadeTwoPointer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

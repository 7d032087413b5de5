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
    QObject::connect(&grid, &PlayersGrid::ChangeScore,
                     [&] { score.setText(QString::number(game.Team(0).TotalScore())); });
    host.show();
    FlexGrid& flex = *grid.Grid();
    const QPoint cell = flex.CellCenter(PlayersGrid::RowTwoPointShot, 3);
    QTest::mouseMove(flex.viewport(), cell);

    for (auto _ : state) {
        QTest::mouseClick(flex.viewport(), Qt::LeftButton, {}, cell);
        state.PauseTiming();
        game.Journal().RemoveLastTopic();
        menus.shown.clear();
        state.ResumeTiming();
    }
    if (game.Team(0).GameMember(3).TwoPointShotCount() < 0)
        state.SkipWithError("lost count");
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

#include "console/registration/panelregist.h"
#include "gridkit/flexgridhelper.h"
#include "model/game.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The registration panel, shown, over a game whose two rosters are full.
struct RegistBench
{
    RegistBench()
        : game(StartMainGame())
        , panel(game)
    {
        for (int t = 0; t < 2; ++t) {
            for (int slot = 1; slot <= RosterSize; ++slot) {
                Player& player = game.Team(t).Player(slot);
                if (player.Name().isEmpty()) {
                    player.SetUniformNumber(slot + 3);
                    player.SetName(QStringLiteral("控え選手%1").arg(slot));
                    player.SetPosition(QStringLiteral("SF"));
                }
            }
        }
        panel.resize(PanelRegist::PanelWidth, PanelRegist::PanelHeight);
        panel.show();
        panel.activateWindow();
        active = QTest::qWaitForWindowActive(&panel);
        panel.ShowContents();
        QCoreApplication::processEvents();
    }

    static void Type(const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }

    Game& game;
    PanelRegist panel;
    // Typing reaches the grid only once the panel holds the focus.
    bool active = false;
};

// Type a name into a name cell and press Enter: the editor opens with the
// first character, the commit writes the player, and the kit moves down
// and opens its editor on the next cell after one pass of pending events.
void RosterCellCommit(benchmark::State& state)
{
    RegistBench bench;
    FlexGrid* grid = bench.panel.PlayersGrid(0);
    FlexGridHelper* kit = bench.panel.GetPlayersHelper(0);
    if (!bench.active) {
        state.SkipWithError("the registration panel never became the active window");
        return;
    }
    int row = 1;
    qint64 wrong = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (kit->IsEditOpen())
            kit->RollbackEdit(true);
        grid->SetFocus();
        grid->SetRow(row);
        grid->SetCol(3);
        const QString name = QStringLiteral("選手%1").arg(state.iterations());
        state.ResumeTiming();

        for (const QChar ch : name)
            RegistBench::Type(QString(ch));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        state.PauseTiming();
        wrong += bench.game.Team(0).Player(row).Name() != name || grid->Row() != row % RosterSize + 1;
        row = row % (RosterSize - 1) + 1;
        state.ResumeTiming();
    }
    if (wrong)
        state.SkipWithError((std::to_string(wrong) + " commits did not reach the player").c_str());
}
BENCHMARK(RosterCellCommit)->Unit(benchmark::kMicrosecond);

// The whole panel refilled from the game, both full rosters included, and
// painted.
void ShowContentsFullRosters(benchmark::State& state)
{
    RegistBench bench;
    for (auto _ : state) {
        bench.panel.ShowContents();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ShowContentsFullRosters)->Unit(benchmark::kMicrosecond);

} // namespace

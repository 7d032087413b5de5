// Both reports of the demonstration game drawn by their preview panels at
// 100 per cent with a team name, a player name and the tournament title of
// 32,767 characters each (what a registration field takes). Goal: under a
// second for each report.
#include "console/previews/panelboxscorepreview.h"
#include "console/previews/panelpreview.h"
#include "model/game.h"
#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int LongText = 32767;

// Japanese and Latin letters, as a pasted text would mix them.
QString LongName(QChar first)
{
    QString text(LongText, u'名');
    for (int i = 0; i < LongText; i += 3)
        text[i] = first;
    return text;
}

void StartGameWithLongTexts()
{
    Game& game = StartMainGame();
    game.SetTournamentTitle(LongName(u'T'));
    game.Team(0).SetName(LongName(u'A'));
    game.Team(0).Player(1).SetName(LongName(u'P'));
}

// The score sheet (PanelPreview) or the box score (PanelBoxscorePreview).
template <class Panel>
void BM_PreviewLongTexts(benchmark::State& state)
{
    StartGameWithLongTexts();
    Panel panel(CurrentGame());
    for (auto _ : state) {
        panel.DoPreview();
        benchmark::DoNotOptimize(panel.Canvas()->Image().constBits());
    }
}
BENCHMARK_TEMPLATE(BM_PreviewLongTexts, PanelPreview)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PreviewLongTexts, PanelBoxscorePreview)->Unit(benchmark::kMillisecond);

} // namespace

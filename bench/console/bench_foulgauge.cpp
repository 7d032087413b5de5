// The foul gauge given a team-foul limit as a hand-edited file may hold,
// then the five of a normal game again, as two Opens in a row do. Goal: a
// millisecond or less whatever the limit.
#include "console/recording/foulgauge.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_FoulGaugeLimitAndBack(benchmark::State& state)
{
    QWidget host;
    FoulGauge gauge(&host);
    gauge.setGeometry(0, 0, 17, 407);
    host.show();
    const int limit = int(state.range(0));
    for (auto _ : state) {
        gauge.SetMaxAndValue(limit, 3);
        gauge.SetMaxAndValue(5, 3);
    }
    if (gauge.findChildren<QWidget*>().size() != 5)
        state.SkipWithError("the gauge did not come back to five cells");
}
BENCHMARK(BM_FoulGaugeLimitAndBack)->Arg(7)->Arg(99)->Arg(50000)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

} // namespace

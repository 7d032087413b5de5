// Time from building the main window on the demonstration game to its first
// painted frame; before the loop, the same for this process since it started.
#include "console/window/frmmain.h"
#include "model/startup.h"
#include "util/ui/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Sees the first paint of the window's client area.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Builds, shows and runs events until the first paint has happened.
void ShowUntilPainted()
{
    frmMain window;
    FirstPaint watcher;
    window.centralWidget()->installEventFilter(&watcher);
    window.show();
    for (int round = 0; round < 1000 && !watcher.painted; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!watcher.painted)
        window.repaint();
}

void BM_FirstPaintedFrame(benchmark::State& state)
{
    for (auto _ : state)
        ShowUntilPainted();
}
BENCHMARK(BM_FirstPaintedFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Seconds since this process started, from the kernel's own start stamp.
double SecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 22) {
            startTicks = std::stoull(field);
            break;
        }
    }
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - double(startTicks) / double(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer phase;
    phase.start();
    const double enteredMain = SecondsSinceProcessStart() * 1000.0;
    QApplication app(argc, argv);
    const qint64 application = phase.restart();
    RegisterFontSubstitutions();
    StartMainGame();
    const qint64 game = phase.restart();
    ShowUntilPainted();
    const qint64 window = phase.restart();
    std::printf("process start to first painted frame: %.0f ms (kernel clock, 10 ms steps)\n",
                SecondsSinceProcessStart() * 1000.0);
    std::printf("  to main %.0f ms, application %lld ms, fonts and game %lld ms, window to first paint %lld ms\n",
                enteredMain, static_cast<long long>(application), static_cast<long long>(game),
                static_cast<long long>(window));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TermGame();
    return 0;
}

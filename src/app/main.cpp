#include "console/frmmain.h"
#include "model/startup.h"
#include "util/soundcues.h"
#include "util/ui/fonts.h"
#include "util/ui/soundeffectsink.h"

#include <QApplication>

#include <cstdio>

namespace {

// Qt aborts when no display can be opened; say so in one line instead.
bool HasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "korvex: no display found (set DISPLAY, or run under xvfb-run)\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvex"));
    RegisterFontSubstitutions();

    SoundEffectSink sounds;
    const ScopedSoundSink soundSink(&sounds);

    // The game exists before the window: the window's controls read it.
    StartMainGame();
    int result = 0;
    {
        frmMain window;
        window.show();
        result = app.exec();
    }
    TermGame();
    return result;
}

#include "console/window/frmmain.h"
#include "model/startup.h"
#include "util/soundcues.h"
#include "util/ui/applicationsetup.h"
#include "util/ui/soundeffectsink.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

// A local X display ":N" (or "unix:N") is served through its socket; when
// that is gone Qt would abort, so look before the application object exists.
bool LocalXDisplayAlive(const QString& display)
{
    static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return true; // a remote display: let Qt try it
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + match.captured(2));
}

// Qt aborts when no display can be opened; say so in one line instead.
bool HasDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    return !display.isEmpty() && LocalXDisplayAlive(display);
}

} // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "korvex: no display found (set DISPLAY, or run under xvfb-run)\n");
        return 2;
    }
    QApplication app(argc, argv);
    SetUpApplication(app);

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

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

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

    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvex"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}

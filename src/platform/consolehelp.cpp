/*
 * Opens a help file through an installed launcher or, when none is set, the desktop's handler,
 * after checking that the path names an existing file.
 */
#include "platform/consolehelp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

HelpLauncher& Launcher()
{
    static HelpLauncher launcher;
    return launcher;
}

} // namespace

void OpenHelpFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    if (Launcher())
        Launcher()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void InstallHelpLauncher(HelpLauncher launcher)
{
    Launcher() = std::move(launcher);
}

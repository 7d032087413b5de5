/*
 * Creates the chosen folder with missing parents; an empty variable counts as unset.
 */
#include "renderdir.h"

#include <QDir>

QString RenderDir()
{
    QString dir = qEnvironmentVariable("KORVEX_RENDER_DIR");
    if (dir.isEmpty())
        dir = QString::fromUtf8(KORVEX_TEST_RENDER_DIR);
    QDir().mkpath(dir);
    return dir;
}

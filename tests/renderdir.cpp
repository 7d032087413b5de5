/*
 * Resolves the tests' picture folder anew at each call, creating missing parent folders too.
 */
#include "renderdir.h"

#include <QDir>

QString RenderDir()
{
    QString dir = qEnvironmentVariable("KORVEX_RENDER_DIR");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("korvex-render"));
    QDir().mkpath(dir);
    return dir;
}

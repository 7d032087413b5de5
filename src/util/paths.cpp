/*
 * Cuts path strings at their last separator or dot without touching the file system; lastIndexOf
 * gives -1 when the character is missing, and each function handles that case.
 */
#include "util/paths.h"

QString AddTrailingBackslash(const QString& path)
{
    if (path.endsWith(PathSeparator))
        return path;
    return path + PathSeparator;
}

QString ExtractDirectory(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(PathSeparator);
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString ExtractFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(PathSeparator);
    return slash < 0 ? path : path.mid(slash + 1);
}

QString ExtractBaseName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(PathSeparator);
    const qsizetype dot = path.lastIndexOf(u'.');
    if (slash >= 0) {
        // The dot counts only behind the last separator: "/a.b/team" gives "team", and
        // "/a/x.tar.gz" loses just the last extension and gives "x.tar".
        if (dot > slash)
            return path.mid(slash + 1, dot - slash - 1);
        return path.mid(slash + 1);
    }
    return dot < 0 ? path : path.left(dot);
}

QString ExtractExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString OneFileName(const QString& name)
{
    QString one = name;
    one.replace(PathSeparator, QStringLiteral("／"));
    return one;
}

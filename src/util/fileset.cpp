/*
 * Derives the places of the record and of the staged and restore copies from the given paths
 * alone, so that a later run given the same paths in the same order finds what an earlier one
 * left.
 */
#include "util/fileset.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// As QSaveFile did: a link is replaced through, never by a file.
QString Resolve(const QString& path)
{
    QFileInfo info(path);
    QString resolved = info.absoluteFilePath();
    // The limit ends a circle of links, which would otherwise never resolve.
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) {
        resolved = QDir::cleanPath(info.symLinkTarget());
        info.setFile(resolved);
    }
    return QDir::cleanPath(resolved);
}

} // namespace

FileSet::FileSet(const std::vector<QString>& paths)
    : given_(paths)
{
    for (const QString& path : paths)
        targets_.push_back(Resolve(path));
    // The first target names the record and every helper file, so the set needs at least one path.
    const QFileInfo first(targets_.front());
    recordFolder_ = first.absolutePath();
    prefix_ = u'.' + first.fileName() + QStringLiteral(".korvex-");
    record_ = QDir(recordFolder_).filePath(prefix_ + QStringLiteral("commit"));
}

QString FileSet::Helper(size_t i, const QString& role) const
{
    // Beside its own target, so the rename stays within one folder: for /a/x.txt and /b/y.txt,
    // Staged(1) is /b/.x.txt.korvex-staged-2.
    return QDir(QFileInfo(targets_[i]).absolutePath()).filePath(prefix_ + role + QString::number(i + 1));
}

QString FileSet::Staged(size_t i) const
{
    return Helper(i, QStringLiteral("staged-"));
}

QString FileSet::Restore(size_t i) const
{
    return Helper(i, QStringLiteral("restore-"));
}

std::vector<QString> FileSet::Folders() const
{
    std::vector<QString> folders;
    for (const QString& target : targets_) {
        const QString folder = QFileInfo(target).absolutePath();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

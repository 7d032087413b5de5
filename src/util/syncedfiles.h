#pragma once

#include <QByteArray>
#include <QString>

// Thin POSIX calls that report success instead of raising, for the steps of
// replacing files that must survive a power cut: data reaches the disk before
// a name points at it.

// Writes the bytes to a new file at path and syncs it; a file there before is
// replaced, a link there is not followed. The permissions are those of
// permissionsFrom when that file exists. On failure nothing is left at path.
bool WriteSyncedFile(const QString& path, const QByteArray& bytes, const QString& permissionsFrom);
// Makes renames and removals in the folder durable. Some file systems cannot
// sync a folder; that is no failure of the save.
void SyncFolder(const QString& folder);
bool RenameFile(const QString& from, const QString& to);
// True when nothing stands at path any more.
bool RemoveFile(const QString& path);
// True when something (a link too) stands at path.
bool PathExists(const QString& path);

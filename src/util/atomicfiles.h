#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Files that must be replaced together: each is written completely beside its
// target and synced first; then, for more than one file, a small commit
// record beside the first file decides the replacement before the first
// rename, and goes after the last. A process death or power cut at any point
// leaves either every previous file or every new one, as the next read or
// write of the same files finds them: they finish what the record decided,
// or drop the staged copies that no record vouches for.
struct PendingFile
{
    QString path;
    QByteArray bytes;
};

// Raises KorvexError (file access) naming the file that failed. A failure
// leaves every previous file as it was. Leftovers of an interrupted
// replacement of the same files are finished or removed first.
void WriteFilesAtomically(const std::vector<PendingFile>& files);

// Where to read files written together by WriteFilesAtomically: finishes or
// undoes a replacement that was interrupted, as far as the folder can be
// written, and returns for each file the path that holds its contents of the
// set that counts (the path itself, or its staged copy in a folder that
// cannot be written). Raises only when neither set is whole on disk.
std::vector<QString> SettleFilesForReading(const std::vector<QString>& paths);

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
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

// For tests: while alive, writing fails once this many more bytes have been
// written, as a full disk would.
class ScopedWriteFault
{
public:
    explicit ScopedWriteFault(qint64 bytesBeforeFailure);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// For tests: while alive, putting a staged file in place fails once this many
// more have been put in place, as a rename refused by the system would.
class ScopedCommitFault
{
public:
    explicit ScopedCommitFault(int commitsBeforeFailure);
    ~ScopedCommitFault();
    ScopedCommitFault(const ScopedCommitFault&) = delete;
    ScopedCommitFault& operator=(const ScopedCommitFault&) = delete;
};

// For tests: while alive, the action runs after every step of replacing a set
// of files and of settling an interrupted one, with the step's name, so that
// a test can end the process at each step in turn.
class ScopedCommitStepHook
{
public:
    explicit ScopedCommitStepHook(std::function<void(const char* step)> action);
    ~ScopedCommitStepHook();
    ScopedCommitStepHook(const ScopedCommitStepHook&) = delete;
    ScopedCommitStepHook& operator=(const ScopedCommitStepHook&) = delete;
};

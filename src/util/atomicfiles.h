#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Files that must be replaced together: each is written completely beside its
// target first, and only when all are complete are they put in place. A
// failure at any point leaves every previous file as it was.
struct PendingFile
{
    QString path;
    QByteArray bytes;
};

// Raises KorvexError (file access) naming the file that failed.
void WriteFilesAtomically(const std::vector<PendingFile>& files);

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

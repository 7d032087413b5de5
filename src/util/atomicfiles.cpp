#include "util/atomicfiles.h"

#include "util/errors.h"
#include "util/fileerrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <optional>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

std::optional<qint64> g_bytesBeforeFailure;
std::optional<int> g_commitsBeforeFailure;

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        qint64 chunk = std::min(ChunkSize, bytes.size() - done);
        if (g_bytesBeforeFailure) {
            if (*g_bytesBeforeFailure <= 0)
                return false;
            chunk = std::min(chunk, *g_bytesBeforeFailure);
            *g_bytesBeforeFailure -= chunk;
        }
        const qint64 written = device.write(bytes.constData() + done, chunk);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool Commit(QSaveFile& file)
{
    if (g_commitsBeforeFailure && (*g_commitsBeforeFailure)-- <= 0) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

// What stood at a path before the commit, to put back if a later commit fails.
struct Previous
{
    QString path;
    std::optional<QByteArray> bytes;
};

void Restore(const Previous& previous)
{
    if (!previous.bytes) {
        QFile::remove(previous.path);
        return;
    }
    QSaveFile file(previous.path);
    if (file.open(QIODevice::WriteOnly) && file.write(*previous.bytes) == previous.bytes->size())
        file.commit();
}

// What stands at the path now; raises when it is there but cannot be read.
Previous ReadPrevious(const QString& path)
{
    Previous previous{path, std::nullopt};
    if (QFileInfo::exists(path)) {
        try {
            previous.bytes = ReadFileBytes(path);
        } catch (const KorvexError& error) {
            throw KorvexError(error.Number(), error.Source(),
                              QStringLiteral("ファイルに書き込めません。置き換える前のファイルを読めません: ")
                                  + error.Description());
        }
    }
    return previous;
}

} // namespace

void WriteFilesAtomically(const std::vector<PendingFile>& files)
{
    // Everything that can fail before the first file is put in place does so
    // here: a failure leaves every old file untouched.
    std::vector<std::unique_ptr<QSaveFile>> staged;
    std::vector<Previous> previous;
    for (const PendingFile& pending : files)
        CheckWritableTarget(pending.path);
    for (const PendingFile& pending : files) {
        auto file = std::make_unique<QSaveFile>(pending.path);
        if (!file->open(QIODevice::WriteOnly) || !WriteAll(*file, pending.bytes) || !file->flush())
            RaiseFileWriteError(pending.path); // the staged copies vanish with their objects
        staged.push_back(std::move(file));
        if (files.size() > 1) // only needed to undo an earlier file
            previous.push_back(ReadPrevious(pending.path));
    }

    // All complete: put them in place, and undo the earlier ones if a later
    // one cannot be renamed.
    for (size_t i = 0; i < staged.size(); ++i) {
        if (!Commit(*staged[i])) {
            for (size_t done = i; done-- > 0;)
                Restore(previous[done]);
            RaiseFileWriteError(files[i].path);
        }
    }
}

ScopedWriteFault::ScopedWriteFault(qint64 bytesBeforeFailure)
{
    g_bytesBeforeFailure = bytesBeforeFailure;
}

ScopedWriteFault::~ScopedWriteFault()
{
    g_bytesBeforeFailure.reset();
}

ScopedCommitFault::ScopedCommitFault(int commitsBeforeFailure)
{
    g_commitsBeforeFailure = commitsBeforeFailure;
}

ScopedCommitFault::~ScopedCommitFault()
{
    g_commitsBeforeFailure.reset();
}

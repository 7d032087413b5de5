#include "util/atomicfiles.h"

#include "util/commitrecord.h"
#include "util/errors.h"
#include "util/filefaults.h"
#include "util/fileerrors.h"
#include "util/fileset.h"
#include "util/interruptedcommit.h"
#include "util/syncedfiles.h"

#include <QFileInfo>

#include <optional>

namespace {

// What stands at a path before the commit, to put back if a later commit fails.
using Previous = std::optional<QByteArray>;

// What stands at the path now; raises when it is there but cannot be read.
Previous ReadPrevious(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    try {
        return ReadFileBytes(path);
    } catch (const KorvexError& error) {
        throw KorvexError(error.Number(), error.Source(),
                          QStringLiteral("ファイルに書き込めません。置き換える前のファイルを読めません: ")
                              + error.Description());
    }
}

// The copies a set's replacement writes; none of them counts without a record.
void RemoveCopies(const FileSet& set)
{
    RemoveFile(set.RecordStaged());
    for (size_t i = 0; i < set.Size(); ++i) {
        RemoveFile(set.Staged(i));
        RemoveFile(set.Restore(i));
    }
}

// Takes back a record of ours: the record first, so that its copies are
// never read without it.
void Withdraw(const FileSet& set)
{
    RemoveFile(set.Record());
    RemoveCopies(set);
}

void SyncFolders(const FileSet& set)
{
    for (const QString& folder : set.Folders())
        SyncFolder(folder);
}

// A later file could not be put in place: the earlier ones get their previous
// contents back, each by a rename of its own, so that each stands either new
// or old; the record that still stands lets a reader tell which. Only when all
// are back does the record go. When one cannot be put back, the record stays
// and the next read finishes the new set instead.
void PutBack(const FileSet& set, const std::vector<Previous>& previous, size_t failed)
{
    for (size_t i = failed; i-- > 0;) {
        if (previous[i]) {
            if (!WriteSyncedFile(set.Restore(i), *previous[i], set.Target(i)))
                RaiseFileWriteError(set.Given(failed));
            filefaults::Step("previous staged");
        }
        if (!(previous[i] ? RenameFile(set.Restore(i), set.Target(i)) : RemoveFile(set.Target(i))))
            RaiseFileWriteError(set.Given(failed));
        filefaults::Step("put back");
    }
    SyncFolders(set);
    Withdraw(set);
    RaiseFileWriteError(set.Given(failed));
}

} // namespace

void WriteFilesAtomically(const std::vector<PendingFile>& files)
{
    std::vector<QString> paths;
    for (const PendingFile& pending : files) {
        CheckWritableTarget(pending.path);
        paths.push_back(pending.path);
    }
    const FileSet set(paths);
    // What an interrupted replacement decided is finished first. A record
    // that stands after that (one of a set broken by hand) stays until ours
    // replaces it, so that the broken set is never read as whole.
    if (set.Size() > 1)
        SettleInterruptedCommit(set, Settling::Complete);
    RemoveCopies(set);

    // Everything that can fail before the first file is put in place does so
    // here: a failure leaves every old file untouched.
    CommitRecord record;
    std::vector<Previous> previous;
    for (size_t i = 0; i < set.Size(); ++i) {
        if (set.Size() > 1) { // only needed to undo an earlier file
            previous.push_back(ReadPrevious(set.Given(i)));
            record.files.push_back({ContentDigest(files[i].bytes),
                                    previous.back() ? std::optional(ContentDigest(*previous.back())) : std::nullopt});
        }
        if (!WriteSyncedFile(set.Staged(i), files[i].bytes, set.Target(i))) {
            RemoveCopies(set);
            RaiseFileWriteError(set.Given(i));
        }
        filefaults::Step("staged");
    }

    // The record decides: from the moment it stands, the new set counts. A
    // single file needs none, its rename decides.
    const bool recorded = set.Size() > 1;
    if (recorded) {
        if (!WriteSyncedFile(set.RecordStaged(), CommitRecordBytes(set, record), QString())) {
            RemoveCopies(set);
            RaiseFileWriteError(set.Given(0));
        }
        filefaults::Step("record staged");
        if (!RenameFile(set.RecordStaged(), set.Record())) {
            RemoveCopies(set);
            RaiseFileWriteError(set.Given(0));
        }
        SyncFolder(set.RecordFolder());
        filefaults::Step("record in place");
    }

    for (size_t i = 0; i < set.Size(); ++i) {
        if (!filefaults::CommitAllowed() || !RenameFile(set.Staged(i), set.Target(i))) {
            if (i == 0) {
                Withdraw(set); // nothing was replaced
                RaiseFileWriteError(set.Given(0));
            }
            PutBack(set, previous, i);
        }
        filefaults::Step("renamed");
    }
    // The renames are durable before the record that vouches for them goes.
    SyncFolders(set);
    filefaults::Step("synced");
    if (recorded) {
        RemoveFile(set.Record());
        filefaults::Step("record removed");
    }
}

std::vector<QString> SettleFilesForReading(const std::vector<QString>& paths)
{
    return SettleInterruptedCommit(FileSet(paths), Settling::AsFarAsAllowed);
}

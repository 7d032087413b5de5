#include "util/interruptedcommit.h"

#include "util/commitrecord.h"
#include "util/errors.h"
#include "util/filefaults.h"
#include "util/fileerrors.h"
#include "util/syncedfiles.h"

#include <QDir>

namespace {

// Whether the file at path holds exactly the contents of the digest; an
// absent digest is held by no file standing there.
bool Holds(const QString& path, const std::optional<QByteArray>& digest)
{
    if (!digest)
        return !PathExists(path);
    try {
        return PathExists(path) && ContentDigest(ReadFileBytes(path)) == *digest;
    } catch (const KorvexError&) {
        return false;
    }
}

[[noreturn]] void RaiseNeitherSetWhole(const FileSet& set)
{
    throw KorvexError(ErrorNumber::FileAccess, QStringLiteral("Korvex"),
                      QStringLiteral("ファイルを読み込めません: 保存が途中で止まったあと、前の保存の組も新しい保存の組も"
                                     "そろっていません。ファイルが手で変えられたか、ディスクが壊れています。（%1）")
                          .arg(QDir::toNativeSeparators(set.Given(0))));
}

// With every staged copy gone, the set was put in place (or put back) and
// only the record's removal was lost, or a file was changed by hand since:
// either way the files stand as they are. Only old and new contents side by
// side mean that a staged copy was lost before its rename.
std::vector<QString> WithoutStagedCopies(const FileSet& set, const CommitRecord& record, Settling settling)
{
    bool allNew = true;
    bool allOld = true;
    bool eachOldOrNew = true;
    for (size_t i = 0; i < set.Size(); ++i) {
        const bool isNew = Holds(set.Target(i), record.files[i].newDigest);
        const bool isOld = Holds(set.Target(i), record.files[i].oldDigest);
        allNew = allNew && isNew;
        allOld = allOld && isOld;
        eachOldOrNew = eachOldOrNew && (isNew || isOld);
    }
    if (!allNew && !allOld && eachOldOrNew && settling == Settling::AsFarAsAllowed)
        RaiseNeitherSetWhole(set);
    RemoveFile(set.Record());
    return set.Given();
}

void SyncFolders(const FileSet& set)
{
    for (const QString& folder : set.Folders())
        SyncFolder(folder);
}

} // namespace

std::vector<QString> SettleInterruptedCommit(const FileSet& set, Settling settling)
{
    const size_t count = set.Size();
    if (!PathExists(set.Record()))
        return set.Given();
    const std::optional<CommitRecord> record = ReadCommitRecord(set);
    bool anyStaged = false;
    for (size_t i = 0; i < count; ++i)
        anyStaged = anyStaged || PathExists(set.Staged(i));
    // A record that is no record of ours decides nothing.
    if (!record)
        return set.Given();
    if (!anyStaged)
        return WithoutStagedCopies(set, *record, settling);

    // File by file: the new contents in place, or still in the staged copy;
    // the renames may have reached the disk in any order.
    std::vector<bool> inPlace(count);
    bool forward = true;
    bool back = true;
    for (size_t i = 0; i < count; ++i) {
        const CommitRecord::File& file = record->files[i];
        inPlace[i] = Holds(set.Target(i), file.newDigest);
        forward = forward && (inPlace[i] || Holds(set.Staged(i), file.newDigest));
        back = back && Holds(set.Target(i), file.oldDigest);
    }

    if (forward) {
        std::vector<QString> sources = set.Given();
        bool finished = true;
        for (size_t i = 0; i < count; ++i) {
            if (inPlace[i]) {
                RemoveFile(set.Staged(i)); // a leftover copy of what already stands
            } else if (finished && RenameFile(set.Staged(i), set.Target(i))) {
                filefaults::Step("finish: renamed");
            } else {
                finished = false;
                sources[i] = set.Staged(i);
            }
        }
        if (finished) {
            // The renames are durable before the record that vouches for them goes.
            SyncFolders(set);
            filefaults::Step("finish: synced");
            RemoveFile(set.Record());
            filefaults::Step("finish: record removed");
        } else if (settling == Settling::Complete) {
            RaiseFileWriteError(set.Given(0));
        }
        return sources;
    }
    if (back) {
        // The previous set is whole: the record goes first, so that the staged
        // copies are never read without it.
        if (RemoveFile(set.Record())) {
            SyncFolder(set.RecordFolder());
            filefaults::Step("undo: record removed");
            for (size_t i = 0; i < count; ++i)
                RemoveFile(set.Staged(i));
        } else if (settling == Settling::Complete) {
            RaiseFileWriteError(set.Given(0));
        }
        return set.Given();
    }
    // A save replaces a broken set whole; only a read has to refuse it.
    if (settling == Settling::Complete)
        return set.Given();
    RaiseNeitherSetWhole(set);
}

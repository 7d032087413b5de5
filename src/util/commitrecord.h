#pragma once

#include "util/fileset.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The small file that decides a replacement of a set: once it stands, every
// staged copy it names is complete, and the new set is the one that counts.
// It keeps a digest of each file's new contents and of what it replaces, so
// that a later reader can tell, file by file, which of the two is on disk.
struct CommitRecord
{
    struct File
    {
        QByteArray newDigest;
        std::optional<QByteArray> oldDigest; // none: there was no file
    };
    std::vector<File> files;
};

QByteArray ContentDigest(const QByteArray& bytes);
QByteArray CommitRecordBytes(const FileSet& set, const CommitRecord& record);
// None for a record that is unreadable, of another format, or that does not
// name exactly this set's files and staged copies.
std::optional<CommitRecord> ReadCommitRecord(const FileSet& set);

#pragma once

#include <QString>

#include <vector>

// Files that are replaced together, and the names of this program's own
// helper files beside them. Every helper name starts with a dot and the first
// file's name and ends in ".korvex-" and its role, so that no file of the
// scorer's is ever taken for one, and two sets of other names never share one.
class FileSet
{
public:
    // Links are followed as far as they go: the files they point at are the
    // ones replaced, the links stay.
    explicit FileSet(const std::vector<QString>& paths);

    size_t Size() const { return given_.size(); }
    // As the caller named it, for messages.
    const QString& Given(size_t i) const { return given_[i]; }
    const std::vector<QString>& Given() const { return given_; }
    // The file actually replaced: absolute, links followed.
    const QString& Target(size_t i) const { return targets_[i]; }
    // The complete new copy, written beside the target before anything is replaced.
    QString Staged(size_t i) const;
    // The previous contents, written back when a later file cannot be put in place.
    QString Restore(size_t i) const;
    // Written beside the first target once every staged copy is complete;
    // while it stands, the new set is the one that counts.
    const QString& Record() const { return record_; }
    QString RecordStaged() const { return record_ + QStringLiteral("-staged"); }
    // The folder the record and its relative names belong to.
    const QString& RecordFolder() const { return recordFolder_; }
    // Every folder that holds a target, each once.
    std::vector<QString> Folders() const;

private:
    QString Helper(size_t i, const QString& role) const;

    std::vector<QString> given_;
    std::vector<QString> targets_;
    QString prefix_;
    QString record_;
    QString recordFolder_;
};

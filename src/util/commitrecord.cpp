/*
 * Writes the commit record of a file set as JSON, reads it back, and computes the SHA-256 digests
 * it holds. Entries follow the order of the set. Reading rebuilds the expected names from the
 * caller's own set and accepts the record only if every entry matches, so a record written for
 * other files, or for the same files in another order, counts as none.
 */
#include "util/commitrecord.h"

#include "util/errors.h"
#include "util/fileerrors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString FormatKey = QStringLiteral("korvex-commit");
constexpr int FormatVersion = 1;
// ReadFileBytes raises for a larger file, which ReadCommitRecord then treats as no record.
constexpr qint64 MaxRecordBytes = 64 * 1024;

// Names relative to the record's folder, so that a folder moved or mounted
// elsewhere after a crash still finishes.
QString Relative(const FileSet& set, const QString& path)
{
    return QDir(set.RecordFolder()).relativeFilePath(path);
}

QJsonValue DigestValue(const std::optional<QByteArray>& digest)
{
    return digest ? QJsonValue(QString::fromLatin1(digest->toHex())) : QJsonValue(QJsonValue::Null);
}

} // namespace

QByteArray ContentDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray CommitRecordBytes(const FileSet& set, const CommitRecord& record)
{
    QJsonArray files;
    // The record needs one entry per file of the set, in the same order; the index is not checked.
    for (size_t i = 0; i < set.Size(); ++i) {
        files.append(QJsonObject{
            {QStringLiteral("file"), Relative(set, set.Target(i))},
            {QStringLiteral("staged"), Relative(set, set.Staged(i))},
            {QStringLiteral("new-sha256"), DigestValue(record.files[i].newDigest)},
            {QStringLiteral("old-sha256"), DigestValue(record.files[i].oldDigest)},
        });
    }
    return QJsonDocument(QJsonObject{{FormatKey, FormatVersion}, {QStringLiteral("files"), files}}).toJson();
}

std::optional<CommitRecord> ReadCommitRecord(const FileSet& set)
{
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(set.Record(), MaxRecordBytes);
    } catch (const KorvexError&) {
        return std::nullopt;
    }
    // Bytes that are not JSON give an empty object here, whose version reads as 0 and is refused
    // below.
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const QJsonArray files = root.value(QStringLiteral("files")).toArray();
    if (root.value(FormatKey).toInt() != FormatVersion || files.size() != qsizetype(set.Size()))
        return std::nullopt;
    auto digest = [](const QJsonValue& value) { return QByteArray::fromHex(value.toString().toLatin1()); };
    CommitRecord record;
    for (size_t i = 0; i < set.Size(); ++i) {
        const QJsonObject file = files[qsizetype(i)].toObject();
        const QJsonValue oldDigest = file.value(QStringLiteral("old-sha256"));
        CommitRecord::File entry{digest(file.value(QStringLiteral("new-sha256"))), std::nullopt};
        // Only an explicit null means there was no previous file. A missing key is undefined, not
        // null, so it gives an empty digest and fails the size check.
        if (!oldDigest.isNull())
            entry.oldDigest = digest(oldDigest);
        // fromHex skips characters that are not hex digits, so a damaged digest shows up as a
        // length other than 32 bytes.
        const bool sized = entry.newDigest.size() == 32 && (!entry.oldDigest || entry.oldDigest->size() == 32);
        if (!sized || file.value(QStringLiteral("file")).toString() != Relative(set, set.Target(i))
            || file.value(QStringLiteral("staged")).toString() != Relative(set, set.Staged(i)))
            return std::nullopt;
        record.files.push_back(std::move(entry));
    }
    return record;
}

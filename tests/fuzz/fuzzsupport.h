/*
 * Gives fuzz targets a temporary folder and helpers to name and write files in it; a setup or
 * write failure aborts instead of passing unnoticed.
 */
#pragma once

#include "util/errors.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

// One private folder for the whole run.
inline const QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}

inline QString PathOf(const QString& name)
{
    return Folder().filePath(name);
}

inline void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray Input(const uint8_t* data, size_t size)
{
    // Deep copy, so the result does not depend on the caller's buffer.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzz

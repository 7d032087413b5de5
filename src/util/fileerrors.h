#pragma once

#include <QByteArray>
#include <QString>

// The errors of reading and writing files, with the file's path in the text.
[[noreturn]] void RaiseFileNotFound(const QString& path);
[[noreturn]] void RaiseFileReadError(const QString& path);
[[noreturn]] void RaiseFileWriteError(const QString& path);

// All bytes of a file; raises the errors above when it is missing or unreadable.
QByteArray ReadFileBytes(const QString& path);

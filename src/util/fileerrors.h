#pragma once

#include <QByteArray>
#include <QString>

// The errors of reading and writing files, with the file's path in the text.
[[noreturn]] void RaiseFileNotFound(const QString& path);
[[noreturn]] void RaiseFileReadError(const QString& path);
[[noreturn]] void RaiseFileWriteError(const QString& path);

// Far more than any game, journal or team text the program writes.
constexpr qint64 MaxReadFileBytes = 32 * 1024 * 1024;

// All bytes of a regular file (or a link to one). A missing or unreadable
// file, a pipe, device, socket or folder, and a file over maxBytes raise the
// errors above, naming the file and why; none of them blocks or is read.
QByteArray ReadFileBytes(const QString& path, qint64 maxBytes = MaxReadFileBytes);

// Raises when something other than a regular file (or a link to one) stands
// at the path, so that writing never opens a pipe or a device.
void CheckWritableTarget(const QString& path);

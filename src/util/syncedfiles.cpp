/*
 * Wraps the POSIX steps of a durable file replacement: WriteSyncedFile completes a copy,
 * RenameFile moves it over the target, and SyncFolder then makes the new name durable. Failures
 * come back as false, except in SyncFolder, which reports nothing.
 */
#include "util/syncedfiles.h"

#include "util/filefaults.h"

#include <QFile>

#include <cerrno>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

QByteArray Name(const QString& path) { return QFile::encodeName(path); }

bool WriteAll(int fd, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 chunk = filefaults::AllowedBytes(std::min(ChunkSize, bytes.size() - done));
        if (chunk <= 0)
            return false;
        // write may take fewer bytes than offered, so done advances by what was taken and the next
        // turn offers the rest; an interrupted call is simply repeated.
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(chunk));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool WriteSyncedFile(const QString& path, const QByteArray& bytes, const QString& permissionsFrom)
{
    const QByteArray name = Name(path);
    ::unlink(name.constData()); // a stale copy, never followed
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    struct stat from{};
    bool ok = true;
    // fchmod is not subject to the umask, unlike the mode given to open. EPERM is tolerated, and
    // the file then keeps the mode it was created with.
    if (::stat(Name(permissionsFrom).constData(), &from) == 0 && S_ISREG(from.st_mode))
        ok = ::fchmod(fd, from.st_mode & 07777) == 0 || errno == EPERM;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(Name(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool RenameFile(const QString& from, const QString& to)
{
    return ::rename(Name(from).constData(), Name(to).constData()) == 0;
}

bool RemoveFile(const QString& path)
{
    return ::unlink(Name(path).constData()) == 0 || errno == ENOENT;
}

bool PathExists(const QString& path)
{
    struct stat info{};
    return ::lstat(Name(path).constData(), &info) == 0;
}

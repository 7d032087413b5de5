/*
 * Reads whole files up to a size bound, checks targets before writing, and reports failures as
 * KorvexError. The errors raised here all pass through RaiseFileError, which puts the path into
 * the message.
 */
#include "util/fileerrors.h"

#include "util/errors.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text in what must hold a %1, which the path replaces.
[[noreturn]] void RaiseFileError(int number, const QString& what, const QString& path)
{
    throw KorvexError(number, QStringLiteral("Korvex"), what.arg(QDir::toNativeSeparators(path)));
}

// Why a path that exists is no regular file; empty text for a regular file.
QString NotRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("フォルダーです");
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きパイプです");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスです");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケットです");
    return QStringLiteral("通常のファイルではありません");
}

[[noreturn]] void RaiseNotRegular(const QString& action, const QString& reason, const QString& path)
{
    // The %1 stays open in the joined text until RaiseFileError fills it, so action and reason
    // must not bring one of their own.
    RaiseFileError(ErrorNumber::FileAccess, action + QStringLiteral(": ") + reason + QStringLiteral("。（%1）"), path);
}

const QString ReadAction = QStringLiteral("ファイルを読み込めません");

// Closes the descriptor on every way out, including a throw in the middle of reading. Copying is
// barred because two owners would close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void RaiseTooLarge(const QString& path, qint64 maxBytes)
{
    // Whole megabytes, rounded down: a bound of 1.5 MB is reported as 1.
    RaiseNotRegular(ReadAction, QStringLiteral("大きすぎます（%1 MB まで）").arg(maxBytes / (1024 * 1024)), path);
}

} // namespace

void RaiseFileNotFound(const QString& path)
{
    RaiseFileError(ErrorNumber::FileNotFound, QStringLiteral("ファイルが見つかりません。（%1）"), path);
}

void RaiseFileReadError(const QString& path)
{
    RaiseFileError(ErrorNumber::FileAccess, QStringLiteral("ファイルを読み込めません。（%1）"), path);
}

void RaiseFileWriteError(const QString& path)
{
    RaiseFileError(ErrorNumber::FileAccess, QStringLiteral("ファイルに書き込めません。（%1）"), path);
}

QByteArray ReadFileBytes(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        struct stat info{};
        // ENOTDIR means that a part of the path is a file and not a folder, so nothing can exist
        // there.
        if (error == ENOENT || error == ENOTDIR || path.isEmpty())
            RaiseFileNotFound(path);
        // Some things exist but cannot be opened, such as a socket; the message then names their
        // kind.
        if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            RaiseNotRegular(ReadAction, NotRegularReason(info.st_mode), path);
        RaiseFileReadError(path);
    }
    struct stat info{};
    // Asks the open descriptor and not the path, so the answer is about the very file being read
    // even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        RaiseFileReadError(path);
    if (!S_ISREG(info.st_mode))
        RaiseNotRegular(ReadAction, NotRegularReason(info.st_mode), path);
    if (info.st_size > maxBytes)
        RaiseTooLarge(path, maxBytes);

    // The file may grow while it is read: never past the bound.
    QByteArray bytes;
    // The spare byte lets an unchanged file end without growing the buffer: 100 bytes get 101, and
    // the second read returns 0.
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                RaiseTooLarge(path, maxBytes);
            // One byte past the bound is enough to notice a file that is too large. The check
            // above must come first, since a full buffer of that size would not grow and a read of
            // 0 bytes would look like the end.
            bytes.resize(std::min<qint64>(maxBytes + 1, done * 2 + 4096));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR)
                continue;
            RaiseFileReadError(path);
        }
        if (got == 0)
            break;
        done += got;
    }
    if (done > maxBytes)
        RaiseTooLarge(path, maxBytes);
    bytes.truncate(done);
    return bytes;
}

// WriteFilesAtomically runs this over all targets before it stages the first, so a folder or
// device among them stops the whole set early.
void CheckWritableTarget(const QString& path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return; // nothing there yet (or unreachable): creating it will tell
    if (!S_ISREG(info.st_mode))
        RaiseNotRegular(QStringLiteral("ファイルに書き込めません"), NotRegularReason(info.st_mode), path);
}

#include "util/fileerrors.h"

#include "util/errors.h"

#include <QDir>
#include <QFile>

namespace {

[[noreturn]] void RaiseFileError(int number, const QString& what, const QString& path)
{
    throw KorvexError(number, QStringLiteral("Korvex"), what.arg(QDir::toNativeSeparators(path)));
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

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        RaiseFileNotFound(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileReadError(path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        RaiseFileReadError(path);
    return bytes;
}

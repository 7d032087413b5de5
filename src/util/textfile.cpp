#include "util/textfile.h"

#include "util/atomicfiles.h"
#include "util/cp932.h"

#include <QFile>

QString ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        RaiseFileNotFound(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileReadError(path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        RaiseFileReadError(path);
    return DecodeCp932(bytes);
}

void WriteTextFile(const QString& path, const QString& text)
{
    WriteFilesAtomically({PendingFile{path, EncodeCp932(text)}});
}

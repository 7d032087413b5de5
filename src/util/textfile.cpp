/*
 * Joins code page 932 conversion to whole-file reading and replacing; text is encoded before the
 * write call begins.
 */
#include "util/textfile.h"

#include "util/atomicfiles.h"
#include "util/cp932.h"
#include "util/fileerrors.h"

#include <QFile>

QString ReadTextFile(const QString& path)
{
    return DecodeCp932(ReadFileBytes(path));
}

void WriteTextFile(const QString& path, const QString& text)
{
    WriteFilesAtomically({PendingFile{path, EncodeCp932(text)}});
}

// Reads arbitrary bytes as a team text file and splits it into lines as the
// team text reader does; writing the text back must keep every character.

#include "fuzzsupport.h"

#include "util/cp932.h"
#include "util/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = fuzz::PathOf(QStringLiteral("team.txt"));
    fuzz::Put(path, fuzz::Input(data, size));
    const QString text = ReadTextFile(path);
    const QStringList lines = SplitLines(text);
    qsizetype kept = 0;
    for (const QString& line : lines)
        kept += line.size();
    if (kept > text.size())
        std::abort();

    // Every decoded character but U+FFFD is in the code page, so only those
    // may come back as "?".
    const QString again = DecodeCp932(EncodeCp932(text));
    if (again.count(u'?') != text.count(u'?') + text.count(QChar::ReplacementCharacter)
        || again.contains(QChar::ReplacementCharacter) || SplitLines(again).size() != lines.size())
        std::abort();
    return 0;
}

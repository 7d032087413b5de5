#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Text in the Japanese code page 932, as the game files and team texts store
// it: no byte-order mark, nothing added.

// Look-alikes that Linux input methods produce are first mapped to the
// characters the code page has (WAVE DASH to FULLWIDTH TILDE and so on);
// anything still unencodable becomes "?".
QByteArray EncodeCp932(const QString& text);
// Never fails: a byte sequence that is not code page 932 gives U+FFFD.
QString DecodeCp932(QByteArrayView bytes);

// Splits text into lines: a line ends at CR LF, a lone CR or a lone LF; a last
// line without an end is a line too, and text ending in a line end has no
// empty line after it.
QStringList SplitLines(const QString& text);

// The same lines one at a time, as views into the text, so that a large file
// never becomes a list of many small strings.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : text_(text)
    {
    }
    // The next line, or false at the end.
    bool Next(QStringView& line);

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

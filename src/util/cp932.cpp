#include "util/cp932.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr const char* CodecName = "CP932";

// The converter behind "CP932" swaps the controls 0x1A, 0x1C and 0x7F; the
// code page itself keeps them as they are. Those texts take the slow path.
bool IsSwappedControl(char16_t c)
{
    return c == 0x1A || c == 0x1C || c == 0x7F;
}

char16_t MapLookAlike(char16_t c)
{
    switch (c) {
    case 0x301C: return 0xFF5E; // wave dash
    case 0x2212: return 0xFF0D; // minus sign
    case 0x2014: return 0x2015; // em dash
    case 0x2016: return 0x2225; // double vertical line
    case 0x00A2: return 0xFFE0; // cent
    case 0x00A3: return 0xFFE1; // pound
    case 0x00AC: return 0xFFE2; // not sign
    // The code page's own bytes 0x5C and 0x7E are what these keys mean to a
    // Japanese user; the converter has no mapping for them.
    case 0x00A5: return 0x005C; // yen sign
    case 0x203E: return 0x007E; // overline
    default: return c;
    }
}

QString MapLookAlikes(const QString& text)
{
    QString mapped = text;
    for (QChar& c : mapped)
        c = QChar(MapLookAlike(c.unicode()));
    return mapped;
}

// The converter's error flag does not reset between calls, so each character
// of the slow paths gets a converter of its own; a cache keeps that cheap.
QByteArray EncodeOne(QStringView unit)
{
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(unit);
    return encoder.hasError() || bytes.isEmpty() ? QByteArray("?") : bytes;
}

// One code point at a time; only used when the fast path met a problem.
QByteArray EncodeSlowly(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    QHash<QString, QByteArray> known;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QString unit = text.mid(i, length);
        i += length;
        if (unit.size() == 1 && unit[0].unicode() < 0x80) {
            out.append(char(unit[0].unicode()));
            continue;
        }
        auto found = known.constFind(unit);
        if (found == known.constEnd())
            found = known.insert(unit, EncodeOne(unit));
        out.append(found.value());
    }
    return out;
}

bool IsLeadByte(uchar b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrailByte(uchar b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

QChar DecodePair(QByteArrayView pair)
{
    QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
    const QString text = decoder(pair);
    return decoder.hasError() || text.size() != 1 ? QChar(QChar::ReplacementCharacter) : text[0];
}

QString DecodeSlowly(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    QHash<quint16, QChar> known;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            out.append(QChar(b));
            ++i;
        } else if (b >= 0xA1 && b <= 0xDF) {
            out.append(QChar(char16_t(0xFF61 + (b - 0xA1)))); // half-width katakana
            ++i;
        } else if (IsLeadByte(b) && i + 1 < bytes.size() && IsTrailByte(uchar(bytes[i + 1]))) {
            const quint16 key = quint16(b << 8 | uchar(bytes[i + 1]));
            auto found = known.constFind(key);
            if (found == known.constEnd())
                found = known.insert(key, DecodePair(bytes.sliced(i, 2)));
            out.append(found.value());
            i += 2;
        } else {
            out.append(QChar::ReplacementCharacter);
            ++i;
        }
    }
    return out;
}

} // namespace

QByteArray EncodeCp932(const QString& text)
{
    const QString mapped = MapLookAlikes(text);
    if (std::none_of(mapped.begin(), mapped.end(), [](QChar c) { return IsSwappedControl(c.unicode()); })) {
        QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
        QByteArray bytes = encoder(mapped);
        if (!encoder.hasError())
            return bytes;
    }
    return EncodeSlowly(mapped);
}

QString DecodeCp932(QByteArrayView bytes)
{
    if (std::none_of(bytes.begin(), bytes.end(), [](char b) { return IsSwappedControl(uchar(b)); })) {
        QStringDecoder decoder(CodecName, QStringConverter::Flag::Stateless);
        // Stateless, so a lead byte cut off at the end counts as an error too.
        QString text = decoder(bytes);
        if (!decoder.hasError())
            return text;
    }
    return DecodeSlowly(bytes);
}

bool LineReader::Next(QStringView& line)
{
    const qsizetype size = text_.size();
    if (pos_ >= size)
        return false;
    const qsizetype start = pos_;
    qsizetype i = start;
    while (i < size && text_[i] != u'\r' && text_[i] != u'\n')
        ++i;
    line = text_.sliced(start, i - start);
    if (i < size && text_[i] == u'\r' && i + 1 < size && text_[i + 1] == u'\n')
        ++i;
    pos_ = i + 1;
    return true;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    LineReader reader(text);
    for (QStringView line; reader.Next(line);)
        lines.append(line.toString());
    return lines;
}

/*
 * Checks conversion between Unicode text and CP932 bytes, and the splitting of text into lines.
 * Tables of cases cover each function alone, with one substitute for what cannot be converted: a
 * question mark when encoding, U+FFFD when decoding. A sweep then encodes and decodes a large set
 * of characters to compare the two directions.
 */
#include "util/cp932.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase
{
    const char* label;
    QString text;
    QByteArray bytes;
};

// GoogleTest finds this by argument type and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.label; }

class Cp932Encode : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(Cp932Encode, WritesTheCodePageBytes)
{
    EXPECT_EQ(EncodeCp932(GetParam().text).toHex(' '), GetParam().bytes.toHex(' '));
}

// Characters such as the wave dash and yen sign map to a near equivalent's bytes instead of a
// question mark. U+1F600 takes two UTF-16 units but gives one question mark. The yen bytes are
// split into two literals because \x5c100 would be read as one long hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932Encode,
    ::testing::Values(
        EncodeCase{"ascii and kana", QStringLiteral("A山ｱ\r\n"), QByteArray("A\x8e\x52\xb1\r\n")},
        EncodeCase{"full-width colon and comma", QStringLiteral("：、"), QByteArray("\x81\x46\x81\x41")},
        EncodeCase{"wave dash", QString(QChar(0x301C)), QByteArray("\x81\x60")},
        EncodeCase{"minus sign", QString(QChar(0x2212)), QByteArray("\x81\x7c")},
        EncodeCase{"em dash", QString(QChar(0x2014)), QByteArray("\x81\x5c")},
        EncodeCase{"double vertical line", QString(QChar(0x2016)), QByteArray("\x81\x61")},
        EncodeCase{"cent pound not", QStringLiteral("\u00a2\u00a3\u00ac"), QByteArray("\x81\x91\x81\x92\x81\xca")},
        EncodeCase{"yen sign and overline", QStringLiteral("\u00a5100\u203e"), QByteArray("\x5c" "100\x7e")},
        EncodeCase{"NEC specials", QStringLiteral("①Ⅰ"), QByteArray("\x87\x40\x87\x54")},
        EncodeCase{"unencodable", QStringLiteral("a\u00e9b\U0001F600c"), QByteArray("a?b?c")},
        EncodeCase{"encodable after unencodable", QStringLiteral("\u00e9山、\u00e9"), QByteArray("?\x8e\x52\x81\x41?")},
        EncodeCase{"encodable after a control", QStringLiteral("\x1a山"), QByteArray("\x1a\x8e\x52")},
        EncodeCase{"controls kept", QStringLiteral("\x1a\x1c\x7f\t"), QByteArray("\x1a\x1c\x7f\t")},
        EncodeCase{"empty", QString(), QByteArray()}));

struct DecodeCase
{
    const char* label;
    QByteArray bytes;
    QString text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.label; }

class Cp932Decode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(Cp932Decode, NeverFailsOnABadByte)
{
    EXPECT_EQ(DecodeCp932(GetParam().bytes), GetParam().text);
}

const QString Bad = QString(QChar::ReplacementCharacter);

// A lead byte with a bad trail loses only itself: 82 20 7A gives U+FFFD, space, z. A well-formed
// but unassigned pair is consumed whole, so 85 40 gives one U+FFFD and the pair after it still
// decodes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932Decode,
    ::testing::Values(
        DecodeCase{"plain", QByteArray("A\x8e\x52\xb1"), QStringLiteral("A山ｱ")},
        DecodeCase{"tilde", QByteArray("\x81\x60"), QString(QChar(0xFF5E))},
        DecodeCase{"lone lead byte at end", QByteArray("a\x82"), QStringLiteral("a") + Bad},
        DecodeCase{"bad trail byte", QByteArray("\x82\x20z"), Bad + QStringLiteral(" z")},
        DecodeCase{"undefined single bytes", QByteArray("\x80\xa0\xfd\xff"), Bad + Bad + Bad + Bad},
        DecodeCase{"unassigned pair", QByteArray("\x85\x40"), Bad},
        DecodeCase{"valid pairs after an unassigned one", QByteArray("\x85\x40\x8e\x52\x85\x40\x8e\x52"), Bad + QStringLiteral("山") + Bad + QStringLiteral("山")},
        DecodeCase{"controls kept", QByteArray("\x1a\x1c\x7f"), QStringLiteral("\x1a\x1c\x7f")},
        DecodeCase{"control beside a bad byte", QByteArray("\x1a\xff\x8e\x52"), QStringLiteral("\x1a") + Bad + QStringLiteral("山")}));

TEST(Cp932, EveryEncodableCharacterSurvivesARoundTrip)
{
    QString all;
    // Stops below the surrogates, which are not characters by themselves.
    for (char16_t c = 0x20; c < 0xD800; ++c) {
        const QString one(QChar{c});
        // The question mark itself is dropped here too, since it encodes to the same byte as a
        // failure.
        if (EncodeCp932(one) != "?")
            all.append(one);
    }
    ASSERT_GT(all.size(), 7000);
    const QString back = DecodeCp932(EncodeCp932(all));
    // The code page has a few duplicates (NEC and IBM rows); those come back as
    // their first form, everything else exactly.
    ASSERT_EQ(back.size(), all.size());
    // Also counts the wave dash, which encodes to 81 60 and decodes as U+FF5E.
    int differ = 0;
    for (qsizetype i = 0; i < all.size(); ++i)
        differ += back[i] != all[i];
    EXPECT_LT(differ, 40);
}

struct LinesCase
{
    const char* label;
    QString text;
    QStringList lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.label; }

class LineReader : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(LineReader, EndsLinesAtCrLfCrOrLf)
{
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

// In the empty lines case CRLF ends a, then CRLF, LF and CR each end an empty line, leaving b. A
// final line end opens no further line, so empty text gives no lines but a lone CRLF gives one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReader,
    ::testing::Values(
        LinesCase{"crlf", QStringLiteral("a\r\nb\r\n"), {"a", "b"}},
        LinesCase{"lone cr and lf", QStringLiteral("a\rb\nc"), {"a", "b", "c"}},
        LinesCase{"last line without end", QStringLiteral("a\r\nb"), {"a", "b"}},
        LinesCase{"empty lines kept", QStringLiteral("a\r\n\r\n\n\rb"), {"a", "", "", "", "b"}},
        LinesCase{"lf cr is two ends", QStringLiteral("a\n\rb"), {"a", "", "b"}},
        LinesCase{"empty text", QString(), {}},
        LinesCase{"only a line end", QStringLiteral("\r\n"), {""}}));

} // namespace

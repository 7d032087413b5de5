/*
 * Translates the model's numeric codes to their display texts and back, and supplies the sample
 * roster. The code tables are read by position through TextOf and CodeOf, whose argument first
 * says which code the table's first entry stands for. A lookup that finds nothing gives an empty
 * text or 0 instead of an error. The sample functions all go through SampleOf, which decides
 * whether a slot has sample data.
 */
#include "model/mconst.h"

#include <array>

namespace {

// Ordered by QuarterCode, starting at 0. Game files store these texts, so changing one makes files
// saved with the old text read as the practice period.
const std::array<QString, QuarterCode::Count> kQuarterTexts = {
    QStringLiteral("練習"), QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
    QStringLiteral("4th"),  QStringLiteral("OT"),  QStringLiteral("2OT"), QStringLiteral("終了"),
};

// The entry for a code sits at code - 1: Foul is 13 and stands at index 12. Keep the order of
// TopicTypeCode; an entry left out at the end would compile and leave an empty text.
const std::array<QString, TopicTypeCode::Max> kTopicTexts = {
    QStringLiteral("２Ｐショット投"),
    QStringLiteral("２Ｐショット成功"),
    QStringLiteral("３Ｐショット投"),
    QStringLiteral("３Ｐショット成功"),
    QStringLiteral("フリースロー投"),
    QStringLiteral("フリースロー成功"),
    QStringLiteral("ＯＦＦリバウンド獲得"),
    QStringLiteral("ＤＥＦリバウンド獲得"),
    QStringLiteral("アシスト成功"),
    QStringLiteral("スティール成功"),
    QStringLiteral("ターンオーバー"),
    QStringLiteral("ブロック・ショット成功"),
    QStringLiteral("ファウル"),
    QStringLiteral("プレイ・イン"),
    QStringLiteral("プレイ・アウト"),
    QStringLiteral("チャージドタイムアウト"),
    QStringLiteral("※"),
    QStringLiteral("B2(Fファウルによるテクニカルファウル)"),
};

// Selector position 1 is the first entry, so position 5 gives "2-3ゾーン". Position 0 has no entry
// and gives an empty text.
const std::array<QString, DeffenceStyleCount> kDeffenceStyles = {
    QStringLiteral("マンツーマン"),       QStringLiteral("ボックスワン"),
    QStringLiteral("ダイヤモンドワン"),   QStringLiteral("トライアングルツー"),
    QStringLiteral("2-3ゾーン"),          QStringLiteral("3-2ゾーン"),
    QStringLiteral("1-3-1ゾーン"),        QStringLiteral("2-1-2ゾーン"),
    QStringLiteral("1-2-2ゾーン"),        QStringLiteral("3-1-1ゾーン"),
    QStringLiteral("2-2-1ゾーン"),        QStringLiteral("1-2-1-1ゾーン"),
    QStringLiteral("1-1-2-1ゾーン"),      QStringLiteral("オールコートプレス"),
};

// The teams share numeral and position; play time and stats have one column for each team. Plain
// pointers to literals let the table be constexpr.
struct SampleSlot {
    const char16_t* numeral;
    const char16_t* position;
    const char16_t* playTimeA;
    const char16_t* playTimeB;
    const char16_t* lenovoA;
    const char16_t* lenovoB;
};

constexpr std::array<SampleSlot, 12> kSampleRoster = {{
    {u"一", u"PG", u"00:40:00", u"00:40:00", u"10", u"10"},
    {u"二", u"SG", u"00:10:00", u"00:10:00", u"8", u"8"},
    {u"三", u"G-F", u"00:15:00", u"00:15:00", u"6", u"6"},
    {u"四", u"SF", u"00:36:30", u"00:35:00", u"4", u"4"},
    {u"五", u"PF", u"00:40:00", u"00:40:00", u"2", u"2"},
    {u"六", u"C-F", u"00:40:00", u"00:40:00", u"0", u"0"},
    {u"七", u"C", u"00:03:00", u"00:03:00", u"1", u"-1"},
    {u"八", u"PG", u"00:03:00", u"00:03:00", u"3", u"-3"},
    {u"九", u"SG", u"00:12:00", u"00:12:00", u"5", u"-5"},
    {u"十", u"G-F", u"00:00:30", u"00:00:30", u"-7", u"-7"},
    {u"十一", u"SF", u"DNP", u"00:00:30", u"0", u"4"},
    {u"十二", u"PF", u"DNP", u"00:01:00", u"0", u"7"},
}};

// Slots count from 1: slot 12 gives the last entry, while 0 and 13 give null, which callers must
// test.
const SampleSlot* SampleOf(int slot)
{
    if (slot < 1 || slot > static_cast<int>(kSampleRoster.size()))
        return nullptr;
    return &kSampleRoster[slot - 1];
}

template <std::size_t N>
QString TextOf(const std::array<QString, N>& table, int code, int first)
{
    const int i = code - first;
    return i >= 0 && i < static_cast<int>(N) ? table[i] : QString();
}

// Needs an exact match. The 0 for an unknown text is no valid topic type, but for quarters it
// equals Practice, so a caller cannot tell the two apart.
template <std::size_t N>
int CodeOf(const std::array<QString, N>& table, const QString& text, int first)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == text)
            return static_cast<int>(i) + first;
    }
    return 0;
}

} // namespace

QString QuarterToString(int quarter) { return TextOf(kQuarterTexts, quarter, 0); }
int StringToQuarter(const QString& text) { return CodeOf(kQuarterTexts, text, 0); }
QString TopicTypeToString(int topicType) { return TextOf(kTopicTexts, topicType, 1); }
int StringToTopicType(const QString& text) { return CodeOf(kTopicTexts, text, 1); }
QString DeffenceStyleName(int position) { return TextOf(kDeffenceStyles, position, 1); }

QString TeamIndexToChar(int teamIndex)
{
    switch (teamIndex) {
    case 0: return QStringLiteral("A");
    case 1: return QStringLiteral("B");
    default: return {};
    }
}

int TeamCharToIndex(const QString& text)
{
    // Full-width forms of ASCII sit at a fixed distance from the narrow ones.
    QString narrow = text;
    for (QChar& c : narrow) {
        // For example Ａ, U+FF21, less 0xFEE0 is U+0041, a plain A. The wide space lies outside
        // that range and needs its own case.
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFEE0);
        else if (c.unicode() == 0x3000)
            c = QLatin1Char(' ');
    }
    narrow = narrow.toUpper();
    if (narrow == QLatin1String("A"))
        return 0;
    if (narrow == QLatin1String("B"))
        return 1;
    // Blanks are not trimmed, so " A" ends here too, as does an empty text.
    return -1;
}

QString SamplePlayerName(int teamIndex, int slot)
{
    const SampleSlot* s = SampleOf(slot);
    if (!s)
        return {};
    const QString numeral = QString::fromUtf16(s->numeral);
    // Slot 3 gives "Ａ山三郎" for team 0 and "Ｂ川三吾" for any other index.
    return teamIndex == 0 ? QStringLiteral("Ａ山") + numeral + QStringLiteral("郎")
                          : QStringLiteral("Ｂ川") + numeral + QStringLiteral("吾");
}

QString SamplePlayerPosition(int /*teamIndex*/, int slot)
{
    const SampleSlot* s = SampleOf(slot);
    return s ? QString::fromUtf16(s->position) : QString();
}

QString SamplePlayTime(int teamIndex, int slot)
{
    const SampleSlot* s = SampleOf(slot);
    return s ? QString::fromUtf16(teamIndex == 0 ? s->playTimeA : s->playTimeB) : QString();
}

QString SampleLenovoStats(int teamIndex, int slot)
{
    const SampleSlot* s = SampleOf(slot);
    return s ? QString::fromUtf16(teamIndex == 0 ? s->lenovoA : s->lenovoB) : QString();
}

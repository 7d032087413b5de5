/*
 * Converts single values of the saved files between text and data, and loads a whole file as text.
 * Failure takes two forms: ParseDate and ParseClock return an invalid value that the caller has to
 * test, while ReadWhole and ReadText throw. Quote and RangeText supply wording for the error
 * messages.
 */
#include "model/file_format.h"

#include <algorithm>

namespace fileformat {
namespace {

constexpr qsizetype QuotedLength = 32;

const QString DateWritten = QStringLiteral("yyyy/MM/dd");
const QString DateRead = QStringLiteral("yyyy/M/d");
const QString ClockWritten = QStringLiteral("h:mm:ss");

// Byte-order marks of the encodings a hand-saved file most often has.
struct Mark
{
    QByteArrayView bytes;
    const char* name;
};

[[noreturn]] void RaiseNotAGameText(const QString& what, const QString& path)
{
    // arg fills the lowest marker still open, so a message whose %1 already holds the encoding
    // name takes the path in %2.
    throw KorvexError(ErrorNumber::BadFileFormat, QStringLiteral("Korvex"), what.arg(QDir::toNativeSeparators(path)));
}

} // namespace

QString Quote(QStringView value)
{
    if (value.size() <= QuotedLength)
        return QStringLiteral("「%1」").arg(value);
    // A value of 40 characters shows its first 32, an ellipsis and the full count of 40.
    return QStringLiteral("「%1…」（%2 文字）").arg(value.first(QuotedLength)).arg(value.size());
}

QString RangeText(WholeRange range)
{
    // Only a range with a real bottom and no top reads as "or more"; Int32Range, open at both
    // ends, is still printed with both limits.
    if (range.high == std::numeric_limits<int>::max() && range.low != std::numeric_limits<int>::min())
        return QStringLiteral("%1 以上").arg(range.low);
    return QStringLiteral("%1 から %2 まで").arg(range.low).arg(range.high);
}

const std::array<RuleField, 4>& RuleFields()
{
    // A rule the console cannot run with is refused like an unreadable one.
    constexpr int Unlimited = std::numeric_limits<int>::max();
    static const std::array<RuleField, 4> fields{{
        {QStringLiteral("ゲーム時間（分）"), {1, 99}, &GameSetting::QuarterMinutes, &GameSetting::SetQuarterMinutes},
        {QStringLiteral("ショットクロック（秒）"), {1, 99}, &GameSetting::ShotClockSecond, &GameSetting::SetShotClockSecond},
        {QStringLiteral("チームファウル（回）"), {1, Unlimited}, &GameSetting::TeamFoulMax, &GameSetting::SetTeamFoulMax},
        {QStringLiteral("個人ファウル（回）"), {1, Unlimited}, &GameSetting::PlayerFoulMax, &GameSetting::SetPlayerFoulMax},
    }};
    return fields;
}

QString DateText(const QDate& date) { return date.toString(DateWritten); }

QDate ParseDate(QStringView text)
{
    // A time of day after the date is accepted and dropped.
    const QString date = text.trimmed().toString().section(QLatin1Char(' '), 0, 0);
    return QDate::fromString(date, DateRead);
}

QString ClockText(const QTime& time) { return time.toString(ClockWritten); }

QTime ParseClock(QStringView text)
{
    // Each part one or two digits.
    const QList<QStringView> parts = text.trimmed().split(u':');
    // -1 is outside what QTime accepts, so a missing or malformed part makes the whole time
    // invalid, as does a readable but impossible one such as minute 75.
    int values[3] = {-1, -1, -1};
    if (parts.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            const QStringView part = parts[i];
            // The digit test comes before toInt because toInt alone would also take a sign, as in
            // "+5".
            const bool digits = !part.isEmpty() && part.size() <= 2
                                && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            values[i] = digits ? part.toInt() : -1;
        }
    }
    return QTime(values[0], values[1], values[2]);
}

int ReadWhole(const QString& value, WholeRange range, const Location& where, const QString& subject)
{
    const QString prefix = subject.isEmpty() ? QString() : subject + QStringLiteral(": ");
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    if (!ok) {
        // A number too long even for 64 bits is out of range, not unreadable.
        const QString digits = value.trimmed();
        // Twenty nines fail the 64-bit conversion but are all digits, so they fall through to the
        // range error; "12a" is a type mismatch. A lone "-" needs its own test, because all_of is
        // true for the empty rest.
        const bool longNumber = !digits.isEmpty()
                                && std::all_of(digits.begin() + (digits.startsWith(u'-') ? 1 : 0), digits.end(),
                                               [](QChar c) { return c >= u'0' && c <= u'9'; })
                                && digits != QLatin1String("-");
        if (!longNumber)
            RaiseAt(ErrorNumber::TypeMismatch, where, prefix + QStringLiteral("数値として読めません:") + Quote(value));
    }
    if (!ok || number < range.low || number > range.high)
        RaiseAt(ErrorNumber::Overflow, where,
                prefix + QStringLiteral("数値が範囲外です（%1）:").arg(RangeText(range)) + Quote(value));
    return static_cast<int>(number);
}

QString ReadText(const QString& path)
{
    const QByteArray bytes = ReadFileBytes(path);
    static const Mark marks[] = {
        {QByteArrayView("\xEF\xBB\xBF", 3), "UTF-8"},
        {QByteArrayView("\xFF\xFE", 2), "UTF-16"},
        {QByteArrayView("\xFE\xFF", 2), "UTF-16"},
    };
    // Marks are checked before zero bytes so that the message can name the encoding; a marked
    // UTF-8 text usually holds no zero byte and would otherwise go on to the CP932 decoder.
    for (const Mark& mark : marks) {
        if (bytes.startsWith(mark.bytes))
            RaiseNotAGameText(QStringLiteral("ファイルを読み込めません: 文字コードが %1 です（シフト JIS のファイルだけを開けます）。（%2）")
                               .arg(QLatin1String(mark.name)),
                           path);
    }
    // Text in the code page never holds a zero byte; UTF-16 and binary files do.
    if (bytes.contains('\0'))
        RaiseNotAGameText(QStringLiteral("ファイルを読み込めません: テキストファイルではないか、文字コードが違います。（%1）"), path);
    return DecodeCp932(bytes);
}

} // namespace fileformat

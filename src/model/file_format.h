#pragma once

// Shared by the game-file and journal-file code: reading values with errors
// that name the file and the line, the ranges and formats that both the
// reader and the writer hold to, and keeping typed text from breaking lines.

#include "model/gamesetting.h"
#include "util/cp932.h"
#include "util/errors.h"
#include "util/fileerrors.h"

#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <limits>

namespace fileformat {

inline const QString CrLf = QStringLiteral("\r\n");

// Where a value came from, for the error text.
struct Location
{
    QString path;
    int line = 0;
};

inline QString WithPlace(const QString& what, const Location& where)
{
    return QStringLiteral("%1（%2 の %3 行目）").arg(what, QDir::toNativeSeparators(where.path)).arg(where.line);
}

[[noreturn]] inline void RaiseAt(int number, const Location& where, const QString& what)
{
    throw KorvexError(number, QStringLiteral("Korvex"), WithPlace(what, where));
}

// The same error with the place added to its description, for errors raised
// by the model while a line is being applied; the rest of the record stays.
// about, when given, says what the line was about.
[[noreturn]] inline void ReRaiseAt(const KorvexError& error, const Location& where, const QString& about = {})
{
    const QString what = about.isEmpty() ? error.Description() : about + QStringLiteral(": ") + error.Description();
    throw KorvexError(error.Number(), error.Source(), WithPlace(what, where), error.HelpFile(), error.HelpContext());
}

// An offending value as the messages quote it: at most a few dozen characters.
QString Quote(QStringView value);

struct WholeRange
{
    int low;
    int high;
};

constexpr WholeRange Int32Range{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr WholeRange Int16Range{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};

// "1 から 99 まで", or "1 以上" for a range without a real top.
QString RangeText(WholeRange range);

// A rule of the game file: its key, the values a game can be played with,
// and the setting behind it.
struct RuleField
{
    QString key;
    WholeRange range;
    int (GameSetting::*get)() const;
    void (GameSetting::*set)(int);
};

const std::array<RuleField, 4>& RuleFields();

// The tournament date as written, and read back; an unreadable text gives an
// invalid date. Only dates whose text reads back as the same date are saved.
QString DateText(const QDate& date);
QDate ParseDate(QStringView text);

// A journal clock reading as written (h:mm:ss, the hour unpadded), and read
// back; an unreadable text gives an invalid time.
QString ClockText(const QTime& time);
QTime ParseClock(QStringView text);

// A decimal whole number within the range; blanks around it are allowed.
// subject, when given, names the value in the message.
int ReadWhole(const QString& value, WholeRange range, const Location& where, const QString& subject = {});

inline int ReadInt32(const QString& value, const Location& where, const QString& subject = {})
{
    return ReadWhole(value, Int32Range, where, subject);
}

inline qint16 ReadInt16(const QString& value, const Location& where, const QString& subject = {})
{
    return static_cast<qint16>(ReadWhole(value, Int16Range, where, subject));
}

// A line end typed into a field would start a new line in the file.
inline QString OneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The whole file as text. A missing, unreadable or oversized file, anything
// but a regular file, and a file in another encoding raise, naming the file.
QString ReadText(const QString& path);

} // namespace fileformat

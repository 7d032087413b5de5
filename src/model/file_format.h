#pragma once

// Shared by the game-file and journal-file code: reading values with errors
// that name the file and the line, and keeping typed text from breaking lines.

#include "util/cp932.h"
#include "util/errors.h"
#include "util/fileerrors.h"

#include <QDir>
#include <QString>
#include <QStringList>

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
[[noreturn]] inline void ReRaiseAt(const KorvexError& error, const Location& where)
{
    throw KorvexError(error.Number(), error.Source(), WithPlace(error.Description(), where), error.HelpFile(),
                      error.HelpContext());
}

// A decimal whole number within [low, high]; blanks around it are allowed.
inline int ReadWhole(const QString& value, int low, int high, const Location& where)
{
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    if (!ok)
        RaiseAt(ErrorNumber::TypeMismatch, where, QStringLiteral("数値として読めません:「%1」").arg(value));
    if (number < low || number > high) {
        const QString range = high == std::numeric_limits<int>::max()
                                  ? QStringLiteral("%1 以上").arg(low)
                                  : QStringLiteral("%1 から %2 まで").arg(low).arg(high);
        RaiseAt(ErrorNumber::Overflow, where, QStringLiteral("数値が範囲外です（%1）:「%2」").arg(range, value));
    }
    return static_cast<int>(number);
}

inline int ReadInt32(const QString& value, const Location& where)
{
    return ReadWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), where);
}

inline qint16 ReadInt16(const QString& value, const Location& where)
{
    return static_cast<qint16>(ReadWhole(value, std::numeric_limits<qint16>::min(),
                                         std::numeric_limits<qint16>::max(), where));
}

// A line end typed into a field would start a new line in the file.
inline QString OneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The whole file as lines; a missing or unreadable file raises, naming it.
inline QStringList ReadLines(const QString& path)
{
    return SplitLines(DecodeCp932(ReadFileBytes(path)));
}

} // namespace fileformat

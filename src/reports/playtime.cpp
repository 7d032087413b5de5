/*
 * Converts between h:mm:ss text and a count of seconds.
 */
#include "reports/playtime.h"

#include <QStringList>

#include <limits>

int PlayTimeSeconds(const QString& playTime)
{
    const QStringList parts = playTime.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    bool okH = false, okM = false, okS = false;
    const qint64 h = parts[0].toInt(&okH), m = parts[1].toInt(&okM), s = parts[2].toInt(&okS);
    if (!okH || !okM || !okS)
        return 0;
    // Summed in 64 bits so large hours cannot overflow before the range check. "0:12:34" gives 12
    // * 60 + 34 = 754; minutes above 59 are accepted, so "0:90:00" gives 5400.
    const qint64 seconds = h * 3600 + m * 60 + s;
    return seconds < 0 || seconds > std::numeric_limits<int>::max() ? 0 : int(seconds);
}

QString PlayTimeText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

#include "model/playtime.h"

#include "model/game.h"
#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"

#include <QStringList>

namespace {

constexpr qint64 MaxPlayTimeSeconds = 1000000000;

} // namespace

int PlayTimeSeconds(const QString& playTime)
{
    // No time of day carries a sign: "-0:30:00" is no half hour.
    if (playTime.contains(QLatin1Char('-')))
        return 0;
    const QStringList parts = playTime.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    bool okH = false, okM = false, okS = false;
    const qint64 h = parts[0].toInt(&okH), m = parts[1].toInt(&okM), s = parts[2].toInt(&okS);
    if (!okH || !okM || !okS)
        return 0;
    // A hand-edited file's absurd hour count reads as no time rather than
    // overflowing the sums made of it.
    const qint64 seconds = h * 3600 + m * 60 + s;
    return seconds < -MaxPlayTimeSeconds || seconds > MaxPlayTimeSeconds ? 0 : int(seconds);
}

QString PlayTimeText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString MovedPlayTime(const QString& playTime, int delta)
{
    // For example, "0:12:34" is 754 seconds; a delta of -60 gives 694, written "0:11:34".
    return PlayTimeText(qMax(0, PlayTimeSeconds(playTime) + delta));
}

void MoveOnCourtPlayingTime(const Game& game, int delta)
{
    for (int t = 0; t < 2; ++t) {
        const ::Team& team = game.Team(t);
        for (int place = 1; place <= GameMemberCount; ++place) {
            ::Player& player = team.GameMember(place);
            player.SetPlayTime(MovedPlayTime(player.PlayTime(), delta));
        }
    }
}

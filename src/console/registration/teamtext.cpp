/*
 * Writes a team's names as lines and stores such lines back by position, so both directions must
 * keep the same order.
 */
#include "console/registration/teamtext.h"

#include "model/mconst.h"
#include "model/player.h"
#include "model/team.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString GetTeamText(const Team& team)
{
    QString text = team.Name() + CrLf + team.Coach().Name() + CrLf + team.ACoach().Name() + CrLf;
    for (int slot = 1; slot <= RosterSize; ++slot)
        text += team.Player(slot).Name() + CrLf;
    return text;
}

QStringList TeamTextLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(CrLf);
    // Splitting "A\r\nB\r\n" gives "A", "B" and an empty piece. Just that last piece goes; blank
    // names before it stay.
    if (text.endsWith(CrLf))
        lines.removeLast();
    return lines;
}

void StoreTeamText(Team& team, const QString& text)
{
    const QStringList lines = TeamTextLines(text);
    // Index 3 is player 1 and index 20 player 18.
    for (qsizetype i = 0; i < lines.size() && i < 3 + RosterSize; ++i) {
        const QString& line = lines[i];
        if (i == 0)
            team.SetName(line);
        else if (i == 1)
            team.Coach().SetName(line);
        else if (i == 2)
            team.ACoach().SetName(line);
        else
            team.Player(int(i) - 2).SetName(line);
    }
}

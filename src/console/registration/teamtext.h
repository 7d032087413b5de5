#pragma once

#include <QString>
#include <QStringList>

class Team;

// A team's names as plain text, one per line, each ended by CR LF: the team,
// the head coach, the assistant coach, then players 1 to 18.
QString GetTeamText(const Team& team);

// The lines of a team text: split at every CR LF, nothing trimmed, a lone CR
// or LF kept inside its line; a final CR LF ends the last line and starts no
// new one.
QStringList TeamTextLines(const QString& text);

// Stores the lines in the order GetTeamText writes them. Names past the last
// line keep their values, lines past the 21st are ignored, an empty text
// changes nothing.
void StoreTeamText(Team& team, const QString& text);

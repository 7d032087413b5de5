/*
 * Produces the texts shown for one journal entry, with ClipText joining them into a row. The name
 * is looked up at call time through the journal and its game, so it reflects the present roster
 * and needs both links to be set.
 */
#include "model/journaltopic.h"

#include "model/game.h"
#include "model/journal.h"
#include "model/modelerror.h"

QString TopicParamText(const QVariant& param)
{
    return param.isValid() ? param.toString() : QString();
}

QString JournalTopic::PlayerUniformNumberText() const
{
    switch (playerUniformNumber_) {
    case PersonNumber::AssistantCoach: return QStringLiteral("AC");
    case PersonNumber::HeadCoach: return QStringLiteral("HC");
    case PersonNumber::None: return QStringLiteral("Team");
    default: return QString::number(playerUniformNumber_);
    }
}

QString JournalTopic::PlayerName() const
{
    // Raises the missing-object error once Term has dropped the link to the journal or the game.
    const Journal& journal = Required(parent_, "JournalTopic.PlayerName");
    const ::Team& team = Required(journal.Parent(), "JournalTopic.PlayerName").Team(teamIndex_);
    switch (playerUniformNumber_) {
    case PersonNumber::HeadCoach: return team.Coach().Name();
    case PersonNumber::AssistantCoach: return team.ACoach().Name();
    case PersonNumber::None: return {};
    default: {
        // A number that is no longer on the roster gives an empty name, not an error.
        const Player* player = team.FindPlayer(playerUniformNumber_);
        return player ? player->Name() : QString();
    }
    }
}

QString JournalTopic::TopicString() const
{
    const QString text = TopicTypeToString(topicType_);
    // A foul with "P" and "  2回目" reads "ファウル（P  2回目）". Types outside the cases below leave their
    // parameters out.
    const QString params = TopicParamText(topicParam1_) + TopicParamText(topicParam2_);
    switch (topicType_) {
    case TopicTypeCode::Foul:
    case TopicTypeCode::TimeOut:
        return text + QStringLiteral("（") + params + QStringLiteral("）");
    case TopicTypeCode::Deffence:
    case TopicTypeCode::FFoulCoaches:
        return text + params;
    default:
        return text;
    }
}

QString JournalTopic::ClipText() const
{
    const QChar tab = QLatin1Char('\t');
    // Hours are dropped and both parts padded to two digits: 0:05:07 gives "05:07".
    return QStringLiteral("%1:%2")
               .arg(timeOnQuarter_.minute(), 2, 10, QLatin1Char('0'))
               .arg(timeOnQuarter_.second(), 2, 10, QLatin1Char('0'))
        + tab + teamChar_ + tab + PlayerUniformNumberText() + tab + PlayerName() + tab + TopicString();
}

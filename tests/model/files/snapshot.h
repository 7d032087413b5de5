#pragma once

// Everything a saved game must keep, as text; without the test framework, so
// that helper programs of the tests can compare games too.

#include "model/game.h"
#include "model/journaltopic.h"
#include "model/mconst.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace filetest {

// Everything a game file and journal file keep, as text, so that two games can
// be compared with one EXPECT and a readable difference.
inline QStringList Snapshot(Game& game)
{
    QStringList s;
    s << game.TournamentTitle() << game.TournamentNo() << game.TournamentDate().toString(Qt::ISODate)
      << game.TournamentTimeString() << game.TournamentPlace() << QString::number(game.Quarter());
    const GameSetting& rules = game.Setting();
    s << QStringLiteral("rules %1 %2 %3 %4")
             .arg(rules.QuarterMinutes())
             .arg(rules.ShotClockSecond())
             .arg(rules.TeamFoulMax())
             .arg(rules.PlayerFoulMax());
    s << QStringLiteral("turnover %1 %2").arg(game.TeamATurnOverPoint()).arg(game.TeamBTurnOverPoint());
    for (int t = 0; t < 2; ++t) {
        ::Team& team = game.Team(t);
        s << team.Name() << team.Coach().Name() << team.ACoach().Name();
        QString timeOuts;
        for (int i = 1; i <= TimeOutSlotCount; ++i)
            timeOuts += QStringLiteral("%1/%2 ").arg(team.TimeOutted(i)).arg(team.AnElapsedTime(i));
        s << timeOuts;
        QString scores;
        for (int q = 0; q < QuarterCode::Count; ++q)
            scores += QStringLiteral("%1/%2 ").arg(team.QuarterScore(q)).arg(team.QuarterFoulCount(q));
        s << scores;
        auto counters = [](const ::Player& p) {
            QString text = QStringLiteral("%1|%2|").arg(p.IsThownOut()).arg(p.Name());
            for (int type = 1; type <= TopicTypeCode::Max; ++type)
                text += QString::number(p.TopicCount(type)) + u' ';
            for (int slot = 1; slot <= FoulSlotCount; ++slot)
                text += p.FoulType(slot) + u'/';
            return text;
        };
        // The coaches' other fields are not saved.
        auto person = [&](const ::Player& p) {
            if (p.UniformNumber() < PersonNumber::None)
                return QString::number(p.UniformNumber()) + u'|' + counters(p);
            return QStringLiteral("%1|%2|%3|%4|%5|%6|")
                       .arg(p.UniformNumber())
                       .arg(p.Position(), p.PlayTime(), p.LenovoStats())
                       .arg(p.IsStartingMember())
                       .arg(p.IsCaptain())
                + counters(p);
        };
        s << person(team.Coach()) << person(team.ACoach());
        for (int slot = 1; slot <= RosterSize; ++slot)
            s << person(team.Player(slot));
    }
    for (int q = 0; q < QuarterCode::Count; ++q) {
        for (int i = 1; i <= game.Journal().TopicCount(q); ++i) {
            const JournalTopic& topic = game.Journal().Topic(q, i);
            s << QStringLiteral("%1 %2 %3 %4").arg(q).arg(topic.ClipText(), TopicParamText(topic.TopicParam1()),
                                                          TopicParamText(topic.TopicParam2()));
        }
    }
    // Reading IsPlayIn rewrites every LenovoStats; put them back afterwards so
    // that taking a snapshot changes nothing a later snapshot sees.
    std::vector<std::pair<::Player*, QString>> lenovo;
    for (int t = 0; t < 2; ++t) {
        for (int slot = 1; slot <= RosterSize; ++slot)
            lenovo.emplace_back(&game.Team(t).Player(slot), game.Team(t).Player(slot).LenovoStats());
    }
    for (int t = 0; t < 2; ++t) {
        QString court = QStringLiteral("court ");
        for (int place = 1; place <= GameMemberCount; ++place)
            court += QString::number(game.Team(t).GameMember(place).UniformNumber()) + u' ';
        court += QStringLiteral("in ");
        for (int slot = 1; slot <= RosterSize; ++slot) {
            if (game.Team(t).Player(slot).IsPlayIn())
                court += QString::number(game.Team(t).Player(slot).UniformNumber()) + u' ';
        }
        s << court;
    }
    for (const auto& [player, value] : lenovo)
        player->SetLenovoStats(value);
    return s;
}

} // namespace filetest

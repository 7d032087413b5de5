#include "console/support/consolefixture.h"

#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"

#include <QAction>
#include <QApplication>
#include <QTest>

void ConsoleFixture::SetUp()
{
    StartMainGame();
    window = std::make_unique<frmMain>(&clock);
    window->show();
    QApplication::setActiveWindow(window.get());
}

void ConsoleFixture::TearDown()
{
    window.reset();
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QStringLiteral("\n")).toStdString();
}

void ConsoleFixture::Click(const QString& buttonName)
{
    QPushButton* button = ButtonNamed(buttonName);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ConsoleFixture::ShowConsolePage()
{
    window->findChild<QAction*>(QStringLiteral("mnuViewGameRecord"))->trigger();
}

void ConsoleFixture::RunOutPeriod()
{
    Spinner(QStringLiteral("vsGameTime"))->SetValue(1);
    PauseButton();
    clock.Seconds(1);
}

QStringList ConsoleFixture::PlayTimesOnCourt() const
{
    QStringList times;
    for (int t = 0; t < 2; ++t) {
        for (int place = 1; place <= 5; ++place)
            times << game().Team(t).GameMember(place).PlayTime();
    }
    return times;
}

void ConsoleFixture::GiveTeamFoul(int team)
{
    game().Team(team).GameMember(1).Foul(QStringLiteral("P"));
}

/*
 * Builds the main window over a new game for each console test and gives the tests clicks, short
 * cuts into game states and a readable picture of what the window shows. The helpers reach widgets
 * by object name through the window, so they work only between SetUp and TearDown. TearDown fails
 * the test if an error text is still recorded, so a test that expects an error has to clear the
 * list itself.
 */
#include "console/support/consolefixture.h"

#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"

#include <QAction>
#include <QLineEdit>
#include "platform/flexgrid.h"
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
    // The window goes first, so that an error raised while it is being destroyed still counts in
    // the check below.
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

std::map<QString, QString> ConsoleFixture::ShownTexts() const
{
    static const QStringList clocks{QStringLiteral("lblGameTime"), QStringLiteral("lbl24Second"),
                                    QStringLiteral("lblTimeOut_0"), QStringLiteral("lblTimeOut_1")};
    std::map<QString, QString> shown;
    int unnamed = 0;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Labels without a name get a running number, so two of them become #0 and #1 instead of
        // overwriting each other; a named label gets #0, as in lblTeamA_0#0.
        if (!clocks.contains(label->objectName()))
            shown[label->objectName() + QStringLiteral("#%1").arg(label->objectName().isEmpty() ? unnamed++ : 0)] =
                label->text();
    }
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // isHidden looks at the field's own flag, so a field on a page that is not in front still
        // counts as shown.
        if (!field->isHidden() && field->objectName().startsWith(QLatin1String("txt")))
            shown[field->objectName()] = field->text();
    }
    for (FlexGrid* grid : window->findChildren<FlexGrid*>()) {
        const QString name = grid->parent()->objectName() + QLatin1Char('/') + grid->objectName();
        for (int row = 0; row < grid->Rows(); ++row) {
            for (int col = 0; col < grid->Cols(); ++col)
                shown[QStringLiteral("%1[%2,%3]").arg(name).arg(row).arg(col)] = grid->TextMatrix(row, col);
        }
    }
    return shown;
}

/*
 * Puts the registration panel in an active window over a newly started game and logs its signals
 * in the fixture's fields for the tests to compare. A field outside the panel takes the focus when
 * a test has to leave one of the panel's fields. Teardown destroys the window and then fails the
 * test if an error text was recorded.
 */
#include "console/support/panelfixture.h"

#include "model/player.h"
#include "model/startup.h"
#include "model/team.h"

#include <QApplication>
#include <QTest>

void PanelFixture::SetUp()
{
    // Comes first because the panel is built on the game that game() returns.
    StartMainGame();
    host = std::make_unique<QWidget>();
    host->resize(685, 470);
    panel = new PanelRegist(game(), host.get());
    panel->resize(PanelRegist::PanelWidth, PanelRegist::PanelHeight);
    elsewhere = new QLineEdit(host.get());
    elsewhere->setObjectName(QStringLiteral("elsewhere"));
    elsewhere->setGeometry(0, 445, 100, 20);
    QObject::connect(panel, &PanelRegist::ChangeTeamName, [this](qint16 t) { teamNameChanges.push_back(t); });
    QObject::connect(panel, &PanelRegist::ClearResult, [this] { ++clearResults; });
    QObject::connect(panel, &PanelRegist::ShotClockControlsVisible, [this](bool shown) { shotClockShown.push_back(shown); });
    host->show();
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    panel->ShowContents();
    // Drops what the first ShowContents reported, so a test sees only the changes it causes.
    shotClockShown.clear();
}

void PanelFixture::TearDown()
{
    // The host owns the panel and the outside field as its children. Both pointers are dead after
    // this, and errors raised while they are destroyed still count below.
    host.reset();
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QStringLiteral("\n")).toStdString();
}

void PanelFixture::EnterField(const QString& name, const QString& text)
{
    TypeOverField(Find<QLineEdit>(name), text);
    FocusAway();
}

void PanelFixture::FocusAway()
{
    elsewhere->setFocus(Qt::TabFocusReason);
}

void PanelFixture::ClickOption(const QString& name)
{
    ClickOptionButton(Find<QRadioButton>(name));
}

std::vector<int> PanelFixture::StarterRows(int team) const
{
    std::vector<int> rows;
    for (int row = 1; row <= RosterSize; ++row) {
        // The rows come from the marks in column 5, and each row is also checked against the
        // model.
        const bool marked = Cell(team, row, 5) == QStringLiteral("○");
        EXPECT_EQ(marked, game().Team(team).Player(row).IsStartingMember()) << "row " << row;
        if (marked)
            rows.push_back(row);
    }
    return rows;
}

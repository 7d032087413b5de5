/*
 * Drives a ClockSpinner by mouse, keys, wheel and direct calls and checks the seconds it holds.
 * Its scale runs from full time at the top to zero at the bottom, so a step up adds time. The
 * fixture starts it at 300 of 420, which leaves room to step either way: 301 is one step up and
 * 299 one step down.
 */
#include "console/recording/clockspinner.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class ClockSpinnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        spinner.resize(9, 33);
        spinner.SetMin(420);
        spinner.SetValue(420);
        spinner.SetValue(300);
        spinner.show();
    }

    // Asks the style where a part of the scroll bar lies, using the spinner's present size, range
    // and position. The point goes stale once any of these change, so it is worked out anew for
    // each click.
    QPoint ControlCentre(QStyle::SubControl control)
    {
        QStyleOptionSlider option;
        option.initFrom(&spinner);
        option.orientation = Qt::Vertical;
        option.minimum = spinner.minimum();
        option.maximum = spinner.maximum();
        option.sliderPosition = spinner.sliderPosition();
        option.sliderValue = spinner.value();
        option.upsideDown = spinner.invertedAppearance();
        option.subControls = QStyle::SC_All;
        return spinner.style()->subControlRect(QStyle::CC_ScrollBar, &option, control, &spinner).center();
    }

    ClockSpinner spinner;
};

TEST_F(ClockSpinnerTest, RangeRunsFromFullTimeOnTopToZero)
{
    EXPECT_EQ(spinner.Min(), 420);
    EXPECT_EQ(spinner.Max(), 0);
    EXPECT_EQ(spinner.Value(), 300);
}

TEST_F(ClockSpinnerTest, UpperArrowAddsASecondAndLowerTakesOneAway)
{
    // In a vertical bar SubLine is the upper arrow. The value goes from 300 to 301, then by two
    // lower clicks to 299.
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, ControlCentre(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(spinner.Value(), 301);
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, ControlCentre(QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, ControlCentre(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(spinner.Value(), 299);
}

TEST_F(ClockSpinnerTest, TrackClicksStepOneSecondLikeTheArrows)
{
    // The longer bar gives the track room to be hit on both sides of the thumb.
    spinner.resize(9, 160);
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, ControlCentre(QStyle::SC_ScrollBarSubPage));
    EXPECT_EQ(spinner.Value(), 301);
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, ControlCentre(QStyle::SC_ScrollBarAddPage));
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, ControlCentre(QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(spinner.Value(), 299);
}

TEST_F(ClockSpinnerTest, KeysFollowTheArrows)
{
    spinner.setFocus();
    QTest::keyClick(&spinner, Qt::Key_Up);
    EXPECT_EQ(spinner.Value(), 301);
    QTest::keyClick(&spinner, Qt::Key_Down);
    QTest::keyClick(&spinner, Qt::Key_Down);
    EXPECT_EQ(spinner.Value(), 299);
}

TEST_F(ClockSpinnerTest, StepsStopAtBothEnds)
{
    spinner.SetValue(420);
    spinner.StepUp();
    EXPECT_EQ(spinner.Value(), 420);
    spinner.SetValue(0);
    spinner.StepDown();
    EXPECT_EQ(spinner.Value(), 0);
}

TEST_F(ClockSpinnerTest, ChangeIsRaisedSynchronouslyForEveryValueChangeOnly)
{
    QSignalSpy changes(&spinner, &ClockSpinner::Change);
    spinner.SetValue(10);
    EXPECT_EQ(changes.count(), 1);
    // Setting the value it already has raises nothing; the step from 10 to 11 below does.
    spinner.SetValue(10);
    EXPECT_EQ(changes.count(), 1);
    spinner.StepUp();
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ClockSpinnerTest, DraggingTheThumbMovesOneStepWhenLetGo)
{
    spinner.resize(20, 200);
    QSignalSpy changes(&spinner, &ClockSpinner::Change);
    const QPoint thumb = ControlCentre(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&spinner, Qt::LeftButton, {}, thumb);
    // The pull covers 60 pixels, yet the release moves the clock by one second only, whatever the
    // distance.
    for (int dy = 10; dy <= 60; dy += 10)
        QTest::mouseMove(&spinner, thumb + QPoint(0, dy));
    EXPECT_EQ(changes.count(), 0) << "nothing moves while the thumb is held";
    QTest::mouseRelease(&spinner, Qt::LeftButton, {}, thumb + QPoint(0, 60));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(spinner.Value(), 299) << "down the bar is less time";
}

TEST_F(ClockSpinnerTest, WheelDoesNotMoveTheClock)
{
    QSignalSpy changes(&spinner, &ClockSpinner::Change);
    const QPointF centre(4, 16);
    // One notch each way. Two opposite steps would cancel out and leave 300, so the count of
    // changes is checked as well.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(centre, spinner.mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&spinner, &wheel);
    }
    EXPECT_EQ(spinner.Value(), 300);
    EXPECT_EQ(changes.count(), 0);
}

} // namespace

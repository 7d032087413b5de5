#include "console/registration/registfields.h"

#include <QCalendarWidget>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Made on an English machine, as under C.UTF-8: the calendar still names
// its months and days in Japanese, and the box keeps its own figures.
TEST(RegistDatePicker, CalendarIsJapaneseWhateverTheMachinesLocale)
{
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    RegistDatePicker picker;
    QLocale::setDefault(machine);

    const QLocale shown = picker.calendarWidget()->locale();
    EXPECT_EQ(shown.language(), QLocale::Japanese);
    EXPECT_EQ(shown.standaloneMonthName(11), QStringLiteral("11月"));
    EXPECT_EQ(shown.dayName(1, QLocale::ShortFormat), QStringLiteral("月"));
    picker.ShowDate(QDate(2004, 11, 8));
    EXPECT_EQ(picker.text(), QStringLiteral("2004/11/08"));
    // Only the picker: the program's other figures keep the machine's locale.
    EXPECT_EQ(QLocale().language(), machine.language());
}

} // namespace

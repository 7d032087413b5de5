#include "console/registration/registfields.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QSignalBlocker>

void RegistTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

RegistDatePicker::RegistDatePicker(QWidget* parent)
    : QDateEdit(parent)
    , calendarStart_(QDate::currentDate())
{
    // The calendar's month and day names are Japanese whatever the machine's
    // locale; only this picker's: figures elsewhere keep the program's own formats.
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setCalendarPopup(true);
    setMaximumDate(QDate(9999, 12, 31));
    // The calendar is made here so that its showing can be watched.
    calendarWidget()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this] { held_ = false; });
}

void RegistDatePicker::ShowDate(const QDate& date)
{
    {
        const QSignalBlocker quiet(this);
        if (date.isValid() && date < minimumDate())
            setMinimumDate(date);
        if (date.isValid())
            setDate(date);
    }
    held_ = date != this->date();
    heldDate_ = date;
}

void RegistDatePicker::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    emit LostFocus();
}

bool RegistDatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calendarWidget() && event->type() == QEvent::Show && calendarStart_.isValid())
        calendarWidget()->setCurrentPage(calendarStart_.year(), calendarStart_.month());
    return QDateEdit::eventFilter(watched, event);
}

#pragma once

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>

// A text box that reports every loss of focus, changed or not, once its own
// handling (an input method's pending text included) is done.
class RegistTextBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// The date picker: "yyyy/MM/dd" whatever the locale, a drop-down calendar,
// no upper limit short of the year 9999, and a lower limit that widens for
// any earlier date it is given. Its calendar opens on the month of
// CalendarStart, the selected day still marked.
class RegistDatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit RegistDatePicker(QWidget* parent = nullptr);

    // Holds the date whatever it is: a date earlier than the picker can show
    // (before the year 100) or an invalid one comes back from Value() as it
    // was given until the scorer picks another.
    void ShowDate(const QDate& date);
    QDate Value() const { return held_ ? heldDate_ : date(); }
    QDate CalendarStart() const { return calendarStart_; }
    void SetCalendarStart(const QDate& date) { calendarStart_ = date; }

signals:
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDate calendarStart_;
    QDate heldDate_;
    bool held_ = false;
};

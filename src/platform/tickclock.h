#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The one clock the console runs on: the 1-second tick and the millisecond
// count that the end-of-period wait reads. Tests drive their own.
class TickClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    // Milliseconds since some fixed point; wraps around at 2^32.
    virtual quint32 TickCount() const = 0;
    // Lets pending window events run once (the busy part of a wait).
    virtual void RunPendingEvents() = 0;

signals:
    void Tick();
};

// The program's clock: a repeating precise 1000 ms timer.
class TimerTickClock : public TickClock
{
    Q_OBJECT

public:
    explicit TimerTickClock(QObject* parent = nullptr);

    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override { return timer_->isActive(); }
    quint32 TickCount() const override;
    void RunPendingEvents() override;

private:
    QTimer* timer_;
    QElapsedTimer elapsed_;
};

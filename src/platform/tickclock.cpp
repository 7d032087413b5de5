#include "platform/tickclock.h"

#include <QCoreApplication>
#include <QThread>

TimerTickClock::TimerTickClock(QObject* parent)
    : TickClock(parent)
    , timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("tmrCountDown"));
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &TickClock::Tick);
    elapsed_.start();
}

void TimerTickClock::SetEnabled(bool enabled)
{
    // Restarting a running timer would shift the second; leave it alone.
    if (enabled == timer_->isActive())
        return;
    if (enabled)
        timer_->start();
    else
        timer_->stop();
}

quint32 TimerTickClock::TickCount() const
{
    return static_cast<quint32>(elapsed_.elapsed());
}

void TimerTickClock::RunPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Keeps the wait responsive without spinning a core.
    QThread::msleep(5);
}

/*
 * Keeps a tab bar above a single page frame and reports tab changes together with the tab shown
 * before. A change by mouse, key or SetTab ends in the bar's currentChanged, which
 * OnCurrentChanged turns into Click; previous_ carries the old index from one change to the next.
 * Focus given to the view goes on to the bar, whose key presses pass through eventFilter first.
 */
#include "platform/tabs.h"

#include <QKeyEvent>
#include <QTabBar>

TabView::TabView(QWidget* parent)
    : QWidget(parent)
    , bar_(new QTabBar(this))
    , page_(new QFrame(this))
{
    bar_->setObjectName(QStringLiteral("tabViewBar"));
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->installEventFilter(this);
    page_->setObjectName(QStringLiteral("tabViewPage"));
    page_->setAutoFillBackground(true);
    page_->setFrameShape(QFrame::StyledPanel);
    setFocusProxy(bar_);
    connect(bar_, &QTabBar::currentChanged, this, &TabView::OnCurrentChanged);
}

int TabView::AddTab(const QString& caption)
{
    // The first tab added becomes current without a Click: nothing was shown.
    const QSignalBlocker blocker(bar_);
    const int index = bar_->addTab(caption);
    // Only the first tab gets here with previous_ at -1; it becomes 0, so the first Click names
    // tab 0 as the one left.
    if (previous_ < 0)
        previous_ = bar_->currentIndex();
    return index;
}

int TabView::TabCount() const
{
    return bar_->count();
}

QString TabView::TabCaption(int index) const
{
    return bar_->tabText(index);
}

int TabView::Tab() const
{
    return bar_->currentIndex();
}

void TabView::SetTab(int index)
{
    bar_->setCurrentIndex(index);
}

void TabView::OnCurrentChanged(int index)
{
    // Store first: the host may select another tab from inside its handler.
    const int previous = previous_;
    previous_ = index;
    emit Click(previous);
}

bool TabView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        // The count test keeps the modulo below from dividing by zero.
        if (ctrl && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && TabCount() > 0) {
            // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held, so both count as
            // backwards.
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // Going back adds count - 1 to avoid a negative remainder: from tab 0 of 3, (0 + 2) %
            // 3 selects tab 2.
            SetTab((Tab() + (back ? TabCount() - 1 : 1)) % TabCount());
            // Consumes the key so that it does not also move the focus.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TabView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), barHeight);
    page_->setGeometry(0, barHeight, width(), height() - barHeight);
}

void TabView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    bar_->setFocus();
}

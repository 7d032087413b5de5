#include "console/window/pagecontainer.h"

PageContainer::PageContainer(QWidget* parent)
    : QFrame(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void PageContainer::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    emit GotFocus();
}

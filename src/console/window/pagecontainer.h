#pragma once

#include <QFrame>

// One page's container in the main window's tab view. Taking the focus
// (a click on its background) raises GotFocus, so the host can hand the
// focus on to the tabs and Ctrl+Tab keeps working.
class PageContainer : public QFrame
{
    Q_OBJECT

public:
    explicit PageContainer(QWidget* parent = nullptr);

signals:
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

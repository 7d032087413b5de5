#pragma once

#include <QPushButton>

// A command button whose caption wraps onto further lines when it does not
// fit, as the console's tall two-line buttons expect.
class ConsoleButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

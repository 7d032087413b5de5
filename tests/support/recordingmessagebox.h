#pragma once

#include "platform/messagebox.h"

#include <functional>
#include <vector>

// Records every box and answers from a queue (Ok/Yes when empty).
class RecordingMessageBox : public MessageBoxSeam
{
public:
    struct Shown
    {
        MessageIcon icon;
        QString title;
        QString text;
        MessageButtons buttons;
    };

    MessageResult Show(QWidget* owner, MessageIcon icon, const QString& title,
                       const QString& text, MessageButtons buttons) override;

    std::vector<Shown> shown;
    std::vector<MessageResult> answers;
    // Runs while the box "is open", as ticks or the scorer's clicks would.
    std::function<void()> whileOpen;
};

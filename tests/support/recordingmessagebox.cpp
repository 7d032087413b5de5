/*
 * Stands in for real message boxes, replying from a queue.
 */
#include "support/recordingmessagebox.h"

MessageResult RecordingMessageBox::Show(QWidget*, MessageIcon icon, const QString& title,
                                        const QString& text, MessageButtons buttons)
{
    shown.push_back({icon, title, text, buttons});
    // Runs after recording and before the queue check, so the callback can read the box and queue
    // its answer.
    if (whileOpen)
        whileOpen();
    if (answers.empty())
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Yes;
    const MessageResult answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

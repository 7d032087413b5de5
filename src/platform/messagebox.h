#pragma once

#include "util/seam.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

enum class MessageIcon { None, Exclamation, Question, Critical, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageResult { Ok, Yes, No, Cancel };

// Seam in front of the modal message box; tests install one that answers.
class MessageBoxSeam
{
public:
    virtual ~MessageBoxSeam() = default;
    virtual MessageResult Show(QWidget* owner, MessageIcon icon, const QString& title,
                               const QString& text, MessageButtons buttons) = 0;
};

// Shows the box (or hands it to the installed seam) and returns the answer
// once it is closed; the clock keeps ticking meanwhile.
MessageResult ShowMessageBox(QWidget* owner, MessageIcon icon, const QString& title,
                             const QString& text, MessageButtons buttons = MessageButtons::Ok);

// The real box that ShowMessageBox opens, with Japanese button captions.
std::unique_ptr<QMessageBox> NewMessageBox(QWidget* owner, MessageIcon icon, const QString& title,
                                           const QString& text, MessageButtons buttons);

// Seam<MessageBoxSeam>::Install(nullptr) restores the real box.
using ScopedMessageBoxSeam = Seam<MessageBoxSeam>::Scoped;

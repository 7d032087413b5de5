#pragma once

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

// nullptr restores the real box. The caller keeps ownership.
void InstallMessageBoxSeam(MessageBoxSeam* seam);
MessageBoxSeam* InstalledMessageBoxSeam();

class ScopedMessageBoxSeam
{
public:
    explicit ScopedMessageBoxSeam(MessageBoxSeam* seam)
        : previous_(InstalledMessageBoxSeam())
    {
        InstallMessageBoxSeam(seam);
    }
    ~ScopedMessageBoxSeam() { InstallMessageBoxSeam(previous_); }
    ScopedMessageBoxSeam(const ScopedMessageBoxSeam&) = delete;
    ScopedMessageBoxSeam& operator=(const ScopedMessageBoxSeam&) = delete;

private:
    MessageBoxSeam* previous_;
};

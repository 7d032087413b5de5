#include "platform/messagebox.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include <utility>

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageResult FromQt(int answer)
{
    switch (answer) {
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    // OK lands here together with any code not listed above, so a button added to ToQtButtons
    // needs a case of its own or its answer reads as Ok.
    default:
        return MessageResult::Ok;
    }
}

} // namespace

MessageResult ShowMessageBox(QWidget* owner, MessageIcon icon, const QString& title,
                             const QString& text, MessageButtons buttons)
{
    if (MessageBoxSeam* seam = Seam<MessageBoxSeam>::Installed())
        return seam->Show(owner, icon, title, text, buttons);
    const std::unique_ptr<QMessageBox> box = NewMessageBox(owner, icon, title, text, buttons);
    return FromQt(box->exec());
}

std::unique_ptr<QMessageBox> NewMessageBox(QWidget* owner, MessageIcon icon, const QString& title,
                                           const QString& text, MessageButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(ToQtIcon(icon), title, text, ToQtButtons(buttons), owner);
    // Qt's own captions are English unless a translation is installed.
    const std::pair<QMessageBox::StandardButton, const char16_t*> captions[] = {
        {QMessageBox::Yes, u"はい(&Y)"},
        {QMessageBox::No, u"いいえ(&N)"},
        {QMessageBox::Cancel, u"キャンセル"},
        {QMessageBox::Ok, u"OK"},
    };
    for (const auto& [which, caption] : captions) {
        // button() returns null for a button the box does not have, so one table serves all three
        // sets: a YesNo box takes just the first two captions.
        if (QAbstractButton* button = box->button(which))
            button->setText(QString::fromUtf16(caption));
    }
    return box;
}

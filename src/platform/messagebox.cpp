#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageBoxSeam* g_seam = nullptr;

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
    default:
        return MessageResult::Ok;
    }
}

} // namespace

MessageResult ShowMessageBox(QWidget* owner, MessageIcon icon, const QString& title,
                             const QString& text, MessageButtons buttons)
{
    if (g_seam)
        return g_seam->Show(owner, icon, title, text, buttons);
    QMessageBox box(ToQtIcon(icon), title, text, ToQtButtons(buttons), owner);
    return FromQt(box.exec());
}

void InstallMessageBoxSeam(MessageBoxSeam* seam)
{
    g_seam = seam;
}

MessageBoxSeam* InstalledMessageBoxSeam()
{
    return g_seam;
}


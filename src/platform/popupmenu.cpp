#include "platform/popupmenu.h"

#include "util/errors.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

PopupMenuSeam* installedSeam = nullptr;

const QString separatorCaption = QStringLiteral("-");

} // namespace

void InstallPopupMenuSeam(PopupMenuSeam* seam)
{
    installedSeam = seam;
}

PopupMenuSeam* InstalledPopupMenuSeam()
{
    return installedSeam;
}

PopupMenu::PopupMenu(const QString& name, const QString& caption, QWidget* parent)
    : QObject(parent)
    , menu_(new QMenu(caption, parent))
    , caption_(caption)
    , itemName_(name.endsWith(QLatin1String("Title")) ? name.chopped(5) : name)
{
    setObjectName(name);
    menu_->setObjectName(name);
}

PopupMenu::~PopupMenu()
{
    // The menu shares our parent, which may already be gone when we are not.
    delete menu_;
}

int PopupMenu::AddItem(const QString& caption, const QString& tag)
{
    auto* action = new QAction(menu_);
    action->setObjectName(QStringLiteral("%1_%2").arg(itemName_).arg(Count()));
    menu_->addAction(action);
    items_.append({action, {}, tag, true, true});
    SetItemCaption(Count() - 1, caption);
    return Count() - 1;
}

void PopupMenu::RemoveFrom(int index)
{
    while (Count() > qMax(index, 0)) {
        delete items_.last().action;
        items_.removeLast();
    }
}

const PopupMenu::Item& PopupMenu::ItemAt(int index) const
{
    if (index < 0 || index >= Count())
        RaiseOutOfRange(objectName());
    return items_[index];
}

PopupMenu::Item& PopupMenu::ItemAt(int index)
{
    return const_cast<Item&>(std::as_const(*this).ItemAt(index));
}

QString PopupMenu::ItemCaption(int index) const
{
    return ItemAt(index).caption;
}

void PopupMenu::SetItemCaption(int index, const QString& caption)
{
    Item& item = ItemAt(index);
    item.caption = caption;
    item.action->setSeparator(caption == separatorCaption);
    item.action->setText(caption);
}

QString PopupMenu::ItemTag(int index) const
{
    return ItemAt(index).tag;
}

void PopupMenu::SetItemTag(int index, const QString& tag)
{
    ItemAt(index).tag = tag;
}

bool PopupMenu::ItemEnabled(int index) const
{
    return ItemAt(index).enabled;
}

void PopupMenu::SetItemEnabled(int index, bool enabled)
{
    Item& item = ItemAt(index);
    item.enabled = enabled;
    item.action->setEnabled(enabled);
}

bool PopupMenu::ItemVisible(int index) const
{
    return ItemAt(index).visible;
}

void PopupMenu::SetItemVisible(int index, bool visible)
{
    Item& item = ItemAt(index);
    item.visible = visible;
    item.action->setVisible(visible);
    // Showing the action again must not lose a disabled state set while hidden.
    item.action->setEnabled(item.enabled);
}

bool PopupMenu::IsSeparator(int index) const
{
    return ItemAt(index).action->isSeparator();
}

QAction* PopupMenu::Action(int index) const
{
    return ItemAt(index).action;
}

bool PopupMenu::IsChoosable(int index) const
{
    if (index < 0 || index >= Count())
        return false;
    const Item& item = items_[index];
    return item.enabled && item.visible && !item.action->isSeparator();
}

void PopupMenu::Popup(const QPoint& globalPos)
{
    int chosen = -1;
    if (installedSeam) {
        chosen = installedSeam->Choose(*this, globalPos);
    } else {
        const QAction* action = menu_->exec(globalPos);
        for (int i = 0; action && i < Count(); ++i) {
            if (items_[i].action == action)
                chosen = i;
        }
    }
    Choose(chosen);
}

void PopupMenu::Choose(int index)
{
    if (IsChoosable(index))
        emit Click(index);
}

int ScriptedPopupMenu::Choose(PopupMenu& menu, const QPoint& globalPos)
{
    Shown record{menu.objectName(), globalPos, {}};
    for (int i = 0; i < menu.Count(); ++i)
        record.items.append({menu.ItemCaption(i), menu.ItemTag(i), menu.ItemEnabled(i),
                             menu.ItemVisible(i), menu.IsSeparator(i)});
    shown.append(record);
    if (whileOpen)
        whileOpen();
    if (answers.empty())
        return -1;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

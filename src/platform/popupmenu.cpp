#include "platform/popupmenu.h"

#include "util/errors.h"

#include <QAction>
#include <QMenu>
#include <QScopedValueRollback>
#include <QWidget>

#include <utility>

namespace {

const QString separatorCaption = QStringLiteral("-");

QString ItemBaseName(const QString& name)
{
    // The 5 is the length of "Title": "mnuFileTitle" gives "mnuFile", while a name without that
    // ending is kept whole.
    return name.endsWith(QLatin1String("Title")) ? name.chopped(5) : name;
}

} // namespace

PopupMenu::PopupMenu(const QString& name, const QString& caption, QWidget* parent, int firstIndex)
    : QObject(parent)
    , menu_(new QMenu(caption, parent))
    , caption_(caption)
    , itemName_(ItemBaseName(name))
    , firstIndex_(firstIndex)
{
    setObjectName(name);
    menu_->setObjectName(name);
}

// Builds a submenu. Being a QObject child of the parent menu ties its lifetime to that menu and
// lets Resolve find it by name with findChild.
PopupMenu::PopupMenu(const QString& name, const QString& caption, PopupMenu* parentMenu, int firstIndex)
    : QObject(parentMenu)
    , menu_(new QMenu(caption, parentMenu->menu_))
    , caption_(caption)
    , itemName_(ItemBaseName(name))
    , firstIndex_(firstIndex)
    , parentMenu_(parentMenu)
{
    setObjectName(name);
    menu_->setObjectName(name);
}

// menu_ is a QPointer, so it reads null once Qt has deleted the menu and the delete then does
// nothing. Submenus rely on this: their QMenus go with this one, before their PopupMenu objects
// do.
PopupMenu::~PopupMenu()
{
    // The menu shares our parent, which may already have taken it down.
    delete menu_;
}

QVector<int> PopupMenu::Indexes() const
{
    QVector<int> indexes;
    indexes.reserve(items_.size());
    for (const Item& item : items_)
        indexes.append(item.index);
    return indexes;
}

void PopupMenu::AppendItem(int index, QAction* action, const QString& caption, const QString& tag, PopupMenu* submenu)
{
    action->setObjectName(QStringLiteral("%1_%2").arg(itemName_).arg(index));
    // The caption starts empty because SetItemCaption fills it in. That call looks the item up by
    // index, so the item must already be in the array.
    items_.append({index, action, {}, tag, true, true, submenu});
    SetItemCaption(index, caption);
}

int PopupMenu::AddItem(const QString& caption, const QString& tag)
{
    // Counts on from the last index, not from the number of items: after 0, 1 and 5 the next item
    // gets 6.
    return AddItemAt(items_.isEmpty() ? firstIndex_ : items_.last().index + 1, caption, tag);
}

int PopupMenu::AddItemAt(int index, const QString& caption, const QString& tag)
{
    // Keeps indexes strictly ascending, which rules out duplicates and lets RemoveFrom work from
    // the end alone.
    if (!items_.isEmpty() && index <= items_.last().index)
        RaiseOutOfRange(objectName());
    auto* action = new QAction(menu_);
    menu_->addAction(action);
    // Delivered at the click itself, not when the menu's loop returns.
    connect(action, &QAction::triggered, this, [this, index] { ChooseWhileOpen(index); });
    AppendItem(index, action, caption, tag, nullptr);
    return index;
}

PopupMenu* PopupMenu::AddSubmenu(int index, const QString& name, const QString& caption, int firstIndex)
{
    if (!items_.isEmpty() && index <= items_.last().index)
        RaiseOutOfRange(objectName());
    auto* submenu = new PopupMenu(name, caption, this, firstIndex);
    menu_->addMenu(submenu->menu_);
    AppendItem(index, submenu->menu_->menuAction(), caption, {}, submenu);
    return submenu;
}

PopupMenu* PopupMenu::Submenu(int index) const
{
    return ItemAt(index).submenu;
}

void PopupMenu::RemoveFrom(int index)
{
    while (!items_.isEmpty() && items_.last().index >= index) {
        const Item item = items_.takeLast();
        // Deleting a submenu also deletes its QMenu, which owns the action shown for the item, so
        // that action must not be deleted separately.
        if (item.submenu)
            delete item.submenu;
        else
            delete item.action;
    }
}

int PopupMenu::PositionOf(int index) const
{
    // Usually the array has no gaps.
    const int guess = index - firstIndex_;
    // The guess is checked because gaps shift positions. With first index 1 and items 1, 2 and 4,
    // looking for 4 guesses position 3, past the end, and the scan below finds it at 2.
    if (guess >= 0 && guess < items_.size() && items_[guess].index == index)
        return guess;
    for (int i = 0; i < items_.size(); ++i) {
        if (items_[i].index == index)
            return i;
    }
    return -1;
}

bool PopupMenu::HasItem(int index) const
{
    return PositionOf(index) >= 0;
}

const PopupMenu::Item& PopupMenu::ItemAt(int index) const
{
    const int position = PositionOf(index);
    if (position < 0)
        RaiseOutOfRange(objectName());
    return items_[position];
}

PopupMenu::Item& PopupMenu::ItemAt(int index)
{
    // The const overload holds the lookup and range check; casting const away is sound because
    // this menu is not const. The reference holds only until items are added or removed.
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
    if (item.submenu) {
        item.submenu->caption_ = caption;
        item.submenu->menu_->setTitle(caption);
        return;
    }
    // A separator keeps "-" as its caption but shows no text: styles draw
    // a separator's text beside its line.
    const bool separator = caption == separatorCaption;
    item.action->setSeparator(separator);
    item.action->setText(separator ? QString() : caption);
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

bool PopupMenu::PathIsOffered() const
{
    // Climbs to the top menu, which has no parent and so counts as offered. One disabled or hidden
    // item on the way is enough to block the choice.
    for (const PopupMenu* menu = this; menu->parentMenu_; menu = menu->parentMenu_) {
        bool offered = false;
        for (const Item& item : menu->parentMenu_->items_) {
            if (item.submenu == menu)
                offered = item.enabled && item.visible;
        }
        if (!offered)
            return false;
    }
    return true;
}

bool PopupMenu::IsChoosable(int index) const
{
    const int position = PositionOf(index);
    if (position < 0)
        return false;
    const Item& item = items_[position];
    return item.enabled && item.visible && !item.submenu && !item.action->isSeparator() && PathIsOffered();
}

PopupMenu::OpenPopup* PopupMenu::OpenSession() const
{
    // Only the menu that was popped up holds a session, so a submenu finds it by climbing. The
    // whole tree thus shares one delivered flag.
    for (const PopupMenu* menu = this; menu; menu = menu->parentMenu_) {
        if (menu->open_)
            return menu->open_;
    }
    return nullptr;
}

bool PopupMenu::IsOpen() const
{
    return OpenSession() != nullptr;
}

bool PopupMenu::ChooseWhileOpen(int index)
{
    OpenPopup* open = OpenSession();
    if (!open || open->delivered || !IsChoosable(index))
        return false;
    // Set before the signal, so a Click handler that tries to choose again during the same popup
    // gets false.
    open->delivered = true;
    emit Click(index);
    return true;
}

void PopupMenu::Popup(const QPoint& globalPos)
{
    OpenPopup open;
    const QScopedValueRollback<OpenPopup*> session(open_, &open);
    if (PopupMenuSeam* seam = Seam<PopupMenuSeam>::Installed()) {
        const PopupChoice choice = seam->Choose(*this, globalPos);
        if (choice.menu)
            choice.menu->ChooseWhileOpen(choice.index);
    } else {
        // The items' triggered signals deliver the choice inside the loop.
        menu_->exec(globalPos);
    }
}

/*
 * Stands in for a popup menu: Choose() records the menu, runs whileOpen, then takes the next
 * queued answer. Resolve() turns an answer into a menu and an index, both for the queue and for
 * ChooseNow().
 */
#include "support/scriptedpopupmenu.h"

#include <QScopedValueRollback>

namespace {

ScriptedPopupMenu::Shown Record(const PopupMenu& menu, const QPoint& globalPos)
{
    ScriptedPopupMenu::Shown record{menu.objectName(), globalPos, {}, {}};
    for (const int i : menu.Indexes()) {
        record.items.append({menu.ItemCaption(i), menu.ItemTag(i), menu.ItemEnabled(i), menu.ItemVisible(i),
                             menu.IsSeparator(i), i});
        if (const PopupMenu* submenu = menu.Submenu(i))
            record.submenus.push_back(Record(*submenu, globalPos));
    }
    return record;
}

} // namespace

PopupChoice ScriptedPopupMenu::Choose(PopupMenu& menu, const QPoint& globalPos)
{
    // Recorded first, because whileOpen may change the items.
    shown.append(Record(menu, globalPos));
    {
        // Set only for this block and put back afterwards, so ChooseNow() works just while
        // whileOpen runs.
        const QScopedValueRollback<PopupMenu*> open(open_, &menu);
        if (whileOpen)
            whileOpen();
    }
    if (answers.empty())
        return {};
    const Answer answer = answers.front();
    answers.pop_front();
    return Resolve(menu, answer);
}

PopupChoice ScriptedPopupMenu::Resolve(PopupMenu& menu, const Answer& answer) const
{
    if (answer.submenu.isEmpty())
        return {&menu, answer.index};
    auto* submenu = menu.findChild<PopupMenu*>(answer.submenu);
    // An unknown submenu name gives an empty choice, which ChooseNow() reports as false.
    if (!submenu)
        return {};
    return {submenu, answer.index};
}

bool ScriptedPopupMenu::ChooseNow(const Answer& answer)
{
    if (!open_)
        return false;
    const PopupChoice choice = Resolve(*open_, answer);
    return choice.menu && choice.menu->ChooseWhileOpen(choice.index);
}

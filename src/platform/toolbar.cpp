/*
 * Builds icon-only buttons that carry their key as a dynamic property, and turns the trigger of
 * each one into a single ButtonClick signal with that key.
 */
#include "platform/toolbar.h"

#include <QAction>

namespace {
const char* const KeyProperty = "Key";
}

Toolbar::Toolbar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* Toolbar::AddButton(const QString& key, const QIcon& icon, const QString& toolTip)
{
    QAction* button = addAction(icon, QString());
    button->setObjectName(QStringLiteral("Toolbar_") + key);
    button->setProperty(KeyProperty, key);
    button->setToolTip(toolTip);
    // The key is read at the time of the click, so a later change of the property is what
    // listeners receive.
    connect(button, &QAction::triggered, this, [this, button] { emit ButtonClick(KeyOf(button)); });
    return button;
}

void Toolbar::AddGap()
{
    addSeparator();
}

QAction* Toolbar::Button(const QString& key) const
{
    for (QAction* action : actions()) {
        // With repeated keys the first button wins; a separator has no such property and reads as
        // an empty string.
        if (KeyOf(action) == key)
            return action;
    }
    return nullptr;
}

QString Toolbar::KeyOf(const QAction* button)
{
    return button ? button->property(KeyProperty).toString() : QString();
}

/*
 * Paints the button in two passes: the style draws it without a caption, then the caption is drawn
 * over it with word wrap.
 */
#include "console/shared/consolebutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void ConsoleButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Left in, the caption would be drawn twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().adjusted(2, 1, -2, -1);
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(), caption,
                          QPalette::ButtonText);
}

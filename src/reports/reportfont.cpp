/*
 * Sets size, weight and decorations explicitly, so none is left to QFont's defaults.
 */
#include "reports/reportfont.h"

QFont ReportFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

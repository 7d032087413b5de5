/*
 * Copies chosen attributes one by one instead of assigning the font, so the target's other
 * settings, such as letter spacing, stay.
 */
#include "util/ui/copyfont.h"

#include <QFont>

void CopyFont(const QFont& source, QFont& target)
{
    target.setFamily(source.family());
    target.setPointSizeF(source.pointSizeF());
    target.setBold(source.bold());
    target.setItalic(source.italic());
    target.setUnderline(source.underline());
    target.setStrikeOut(source.strikeOut());
    target.setWeight(source.weight());
}

/*
 * Registers substitute families in Qt's application-wide font table; the static flag makes every
 * later call return at once.
 */
#include "util/ui/fonts.h"

#include <QFont>
#include <QString>

void RegisterFontSubstitutions()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Each entry covers the family name as spelled here, full-width letters included.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
}

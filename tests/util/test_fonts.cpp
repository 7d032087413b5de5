/*
 * Registers the substitutions, then asks QFontInfo, which reports the matched font, where QFont
 * would return the requested name.
 */
#include "util/ui/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, WindowsJapaneseFacesResolveToIpaFonts)
{
    RegisterFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9)).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ Ｐ明朝"), 9)).family(), QStringLiteral("IPAPMincho"));
}

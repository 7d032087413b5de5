/*
 * Checks that CopyFont overwrites the target's family, size, weight and style flags in place, both
 * setting and clearing them.
 */
#include "util/ui/copyfont.h"

#include <QFont>
#include <gtest/gtest.h>

TEST(CopyFont, CopiesEveryPropertyAndTheWeightWinsOverBold)
{
    QFont source(QStringLiteral("ＭＳ Ｐ明朝"));
    source.setPointSizeF(9.75);
    source.setItalic(true);
    source.setUnderline(true);
    source.setStrikeOut(true);
    // DemiBold also counts as bold in Qt; copying the bold flag after the weight would turn it
    // into plain Bold, which the last check catches.
    source.setWeight(QFont::DemiBold);

    QFont target(QStringLiteral("ＭＳ Ｐゴシック"), 20);
    target.setBold(false);
    CopyFont(source, target);

    EXPECT_EQ(target.family(), source.family());
    EXPECT_DOUBLE_EQ(target.pointSizeF(), 9.75);
    EXPECT_TRUE(target.italic());
    EXPECT_TRUE(target.underline());
    EXPECT_TRUE(target.strikeOut());
    EXPECT_EQ(target.weight(), QFont::DemiBold);
}

TEST(CopyFont, ClearsWhatTheSourceLacks)
{
    QFont source(QStringLiteral("ＭＳ Ｐゴシック"), 8);
    QFont target(QStringLiteral("ＭＳ Ｐ明朝"), 14);
    // These start set so that a copy which only switched flags on would fail.
    target.setBold(true);
    target.setItalic(true);
    target.setUnderline(true);
    CopyFont(source, target);
    EXPECT_FALSE(target.bold());
    EXPECT_FALSE(target.italic());
    EXPECT_FALSE(target.underline());
    EXPECT_DOUBLE_EQ(target.pointSizeF(), 8.0);
}

/*
 * Checks how the version number is put into text and what the version box shows. The text is
 * tested from plain numbers first, and the box is then compared with the same function and the
 * shared support constants, so a new version number needs no change here.
 */
#include "console/window/frmversion.h"
#include "console/window/supportinfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct VersionCase
{
    int major, minor, revision;
    const char* text;
};

class VersionTextTest : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionTextTest, JoinsMinorAndRevisionWithNothingBetween)
{
    const VersionCase& c = GetParam();
    EXPECT_EQ(VersionText(c.major, c.minor, c.revision), QString::fromLatin1(c.text));
}

// Nothing separates minor from revision, so the text cannot be split again: 2, 1, 12 gives "ver
// 2.112", and so would 2, 11, 2.
INSTANTIATE_TEST_SUITE_P(Numbers, VersionTextTest,
                         ::testing::Values(VersionCase{2, 1, 7, "ver 2.17"}, VersionCase{2, 1, 12, "ver 2.112"},
                                           VersionCase{1, 0, 0, "ver 1.00"}, VersionCase{10, 12, 345, "ver 10.12345"}));

TEST(VersionBox, ShowsNameVersionAndSupportAddresses)
{
    frmVersion box;
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Korvex"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              VersionText(KORVEX_VERSION_MAJOR, KORVEX_VERSION_MINOR, KORVEX_VERSION_REVISION));
    auto* web = box.findChild<QLineEdit*>(QStringLiteral("Text1"));
    EXPECT_EQ(web->text(), SupportWebPage);
    EXPECT_TRUE(web->isReadOnly());
    EXPECT_EQ(box.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), SupportEMail);
    auto* close = box.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(close->toolTip(), QStringLiteral("バージョン情報を閉じます。"));
    // The box lives on the stack, so closing it must not make Qt delete it.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
}

} // namespace

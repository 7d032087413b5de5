/*
 * Tests filling of text templates and re-raising of error records. FormatTemplate replaces each
 * placeholder, a backslash, at sign and backslash, with the next value in the list; further tests
 * check the single-value form and that ReRaiseError throws an equal record.
 */
#include "util/errors.h"
#include "util/formattemplate.h"

#include <gtest/gtest.h>

#include <ostream>

struct TemplateCase {
    const char* templ;
    QVariantList args;
    const char* expected;
};

void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << '"' << c.templ << '"';
}

class FormatTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(FormatTemplateTest, Fills)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatTemplate(QString::fromUtf8(c.templ), c.args), QString::fromUtf8(c.expected));
}

// Doubled backslashes are C++ escapes, so the third case turns two backslashes into one. A
// placeholder with no value left shrinks to a bare at sign: two placeholders between x, y and z
// with the single value 1 give x1y@z.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTemplateTest,
    ::testing::Values(
        TemplateCase{"'\\@\\' への変更を保存しますか？", {QStringLiteral("大会 1")}, "'大会 1' への変更を保存しますか？"},
        TemplateCase{"・\\@\\ 番目の選手の名前が入っていません。", {7}, "・7 番目の選手の名前が入っていません。"},
        TemplateCase{"a\\\\b", {}, "a\\b"},
        TemplateCase{"\\@\\", {}, "@"},
        TemplateCase{"", {1}, ""},
        TemplateCase{"x\\@\\y\\@\\z", {1}, "x1y@z"},
        TemplateCase{"x\\@\\y\\@\\z", {1, QStringLiteral("二")}, "x1y二z"},
        TemplateCase{"lone \\ backslash", {1}, "lone \\ backslash"},
        TemplateCase{"no placeholder", {1}, "no placeholder"}));

// A QVariant that holds a list counts as that list, so an empty one supplies no value.
TEST(FormatTemplateSingle, SingleValueIsAListOfOne)
{
    EXPECT_EQ(FormatTemplate(QStringLiteral("[\\@\\]"), QVariant(QStringLiteral("x"))), QStringLiteral("[x]"));
    EXPECT_EQ(FormatTemplate(QStringLiteral("[\\@\\]"), QVariant(QVariantList{})), QStringLiteral("[@]"));
}

TEST(ErrorRecord, ReRaiseKeepsAllFiveParts)
{
    const KorvexError original(75, QStringLiteral("src"), QStringLiteral("desc"), QStringLiteral("help"), 42);
    try {
        ReRaiseError(original);
        FAIL() << "no throw";
    } catch (const KorvexError& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_EQ(e.Source(), QStringLiteral("src"));
        EXPECT_EQ(e.Description(), QStringLiteral("desc"));
        EXPECT_EQ(e.HelpFile(), QStringLiteral("help"));
        EXPECT_EQ(e.HelpContext(), 42);
    }
}

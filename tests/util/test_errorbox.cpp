/*
 * Checks how exceptions from handlers and paint code become an error box, a logged warning or
 * silence. The fixture puts a recording box behind the seam, and the tests read back the titles
 * and texts it was given. The paint test stands outside the fixture with a recording box of its
 * own, and counts warnings in a global, since a Qt message handler is a plain function that cannot
 * capture.
 */
#include "util/ui/errorbox.h"
#include "util/ui/guardedconnect.h"
#include "support/recordingerrorbox.h"

#include <QGuiApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

class ErrorBoxTest : public ::testing::Test
{
protected:
    RecordingErrorBox box;
    // Declared after the box it points to: members are destroyed in reverse order, so the seam
    // ends while the box still exists.
    ScopedErrorBoxSeam seam{&box};
};

TEST_F(ErrorBoxTest, ShowsTheSevenLinesWithNumberAndDescription)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvex"));
    ShowUnexpectedError(KorvexError(13, QStringLiteral("src"), QStringLiteral("型が一致しません。")));
    ASSERT_EQ(box.texts.size(), 1);
    EXPECT_EQ(box.titles[0], QStringLiteral("Korvex"));
    // The whole text is compared, so the CRLF line ends, the blank second and fifth lines and the
    // lack of a line end after the seventh all count.
    const QString expected = QStringLiteral(
        "以下の予期しないエラーが発生しました。\r\n"
        "\r\n"
        "エラー番号：13\r\n"
        "エラー内容：型が一致しません。\r\n"
        "\r\n"
        "お手数ですが、エラーが起こった状況と、このエラーの番号・内容をご連絡ください。\r\n"
        "※連絡先は、［ヘルプ］-［バージョン情報］コマンドで確認できます。");
    EXPECT_EQ(box.texts[0], expected);
}

TEST_F(ErrorBoxTest, GuardHandlerShowsTheBoxAndKeepsWhatWasDone)
{
    int done = 0;
    const bool completed = GuardHandler([&] {
        done = 1;
        throw KorvexError(ErrorNumber::FileNotFound, {}, QStringLiteral("ファイルが見つかりません。"));
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(box.texts.size(), 1);
    EXPECT_TRUE(box.texts[0].contains(QStringLiteral("エラー番号：53\r\nエラー内容：ファイルが見つかりません。")));
}

TEST_F(ErrorBoxTest, GuardHandlerTurnsForeignExceptionsIntoAnErrorRecord)
{
    EXPECT_FALSE(GuardHandler([] { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(GuardHandler([] { throw std::bad_alloc(); }));
    EXPECT_FALSE(GuardHandler([] { throw 42; }));
    // The texts stand in call order: the runtime_error gives 51 with its message, bad_alloc gives
    // 7, and the thrown int, which has no message to carry, gives 51 again.
    ASSERT_EQ(box.texts.size(), 3);
    EXPECT_TRUE(box.texts[0].contains(QStringLiteral("エラー番号：51")));
    EXPECT_TRUE(box.texts[0].contains(QStringLiteral("boom")));
    EXPECT_TRUE(box.texts[1].contains(QStringLiteral("エラー番号：7")));
    EXPECT_TRUE(box.texts[2].contains(QStringLiteral("エラー番号：51")));
}

TEST_F(ErrorBoxTest, GuardHandlerSurvivesAFailingBox)
{
    struct ThrowingBox : ErrorBoxSeam {
        void ShowCritical(const QString&, const QString&) override { throw std::runtime_error("box"); }
    } throwing;
    // Nested in the fixture's seam, so the failing box is the one in use. Its exception must not
    // leave GuardHandler, which still answers false.
    ScopedErrorBoxSeam inner(&throwing);
    EXPECT_FALSE(GuardHandler([] { throw KorvexError(5, {}, {}); }));
}

TEST_F(ErrorBoxTest, IgnoreHandlerErrorsShowsNothing)
{
    EXPECT_FALSE(IgnoreHandlerErrors([] { throw KorvexError(5, {}, {}); }));
    EXPECT_TRUE(IgnoreHandlerErrors([] {}));
    EXPECT_TRUE(box.texts.isEmpty());
}

// A connected handler that throws anything shows the box once and the
// signal's sender goes on; the handler takes the signal's arguments.
TEST_F(ErrorBoxTest, GuardedConnectionsCatchEveryKindOfException)
{
    QObject sender;
    QObject context;
    QStringList names;
    int thrown = 0;
    ConnectGuarded(&sender, &QObject::objectNameChanged, &context, [&](const QString& name) {
        names << name;
        // The counter picks the exception by call: a meets bad_alloc, b the length_error and c the
        // KorvexError, which the boxes below show as 7, "too long" and 5.
        switch (thrown++) {
        case 0: throw std::bad_alloc();
        case 1: throw std::length_error("too long");
        default: throw KorvexError(ErrorNumber::InvalidArgument, {}, QStringLiteral("無効"));
        }
    });
    // Qt raises objectNameChanged only when the name really changes, so three different names are
    // needed for three calls.
    for (const char* name : {"a", "b", "c"})
        sender.setObjectName(QLatin1String(name));
    EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
    ASSERT_EQ(box.texts.size(), 3);
    EXPECT_TRUE(box.texts[0].contains(QStringLiteral("エラー番号：7")));
    EXPECT_TRUE(box.texts[1].contains(QStringLiteral("too long")));
    EXPECT_TRUE(box.texts[2].contains(QStringLiteral("エラー番号：5")));

    QObject quiet;
    ConnectIgnoringErrors(&quiet, &QObject::objectNameChanged, &context, [] { throw std::bad_alloc(); });
    quiet.setObjectName(QStringLiteral("d"));
    EXPECT_EQ(box.texts.size(), 3);
}

} // namespace

namespace {

int g_warnings = 0;

void CountWarnings(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // Messages of other types are dropped, so only warnings reach the count.
    if (type == QtWarningMsg)
        ++g_warnings;
}

} // namespace

TEST(GuardPaint, AFailedPaintLogsOnceOpensNoBoxAndRunsTheFallback)
{
    RecordingErrorBox boxes;
    ScopedErrorBoxSeam scope(&boxes);
    QObject painted;
    painted.setObjectName(QStringLiteral("grid"));
    g_warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(CountWarnings);
    int fallbacks = 0;
    // Three failures for one object run the fallback three times but log one warning. The fourth
    // call succeeds and adds to neither count.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(GuardPaint(&painted, [] { throw KorvexError(5, {}, {}); }, [&fallbacks] { ++fallbacks; }));
    EXPECT_TRUE(GuardPaint(&painted, [] {}, [&fallbacks] { ++fallbacks; }));
    // Put back so that later tests log as before.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(g_warnings, 1);
    EXPECT_EQ(fallbacks, 3);
}

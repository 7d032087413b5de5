/*
 * Drives the team text dialog with real key and mouse events while recorders stand in for the file
 * dialog and the error box. Text goes in with CR LF, sits in the edit box with plain LF and comes
 * back with CR LF, either through OK or through a file in code page 932. The fixture shows and
 * activates the dialog and focuses its box before each test. After each test it fails on error
 * texts still recorded, so a test that provokes errors has to check and clear them itself.
 */
#include "console/registration/dlgeditteam.h"
#include "platform/filedialogs.h"
#include "util/cp932.h"
#include "util/ui/errorbox.h"
#include "support/recordingerrorbox.h"
#include "support/recordingfiledialog.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The first line is the team name, which the dialog also offers as file name when saving. The
// closing line break matters to the tests that append text.
const QString ThreeNames = QStringLiteral("東西クラブ\r\n東\r\n西\r\n");

// Member order matters: each seam is declared after the recorder it points to and so is destroyed
// before it, and the dialog, declared last, goes first of all.
class TeamDialog : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body. The window must be active before the focus is set,
    // or the focus would not really reach the box.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        dialog.SetText(ThreeNames);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        box()->setFocus();
    }
    void TearDown() override
    {
        EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join(QStringLiteral("\n")).toStdString();
    }

    QPlainTextEdit* box() const { return dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtMember")); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    // A file that can't be opened is reported as a failure and gives empty bytes; ASSERT can't be
    // used in a function that returns a value.
    QByteArray FileBytes(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    RecordingErrorBox errors;
    ScopedErrorBoxSeam errorScope{&errors};
    RecordingFileDialog files;
    ScopedFileDialogSeam fileScope{&files};
    QTemporaryDir folder;
    dlgEditTeam dialog;
};

TEST_F(TeamDialog, HasItsTitleCaptionsAndNoDefaultButton)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("チームの編集"));
    EXPECT_EQ(button("cmdOK")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(button("cmdCancel")->text(), QStringLiteral("キャンセル(&C)"));
    EXPECT_EQ(button("cmdOpen")->toolTip(), QStringLiteral("ファイルを開く Ctrl + O"));
    EXPECT_EQ(button("cmdSave")->toolTip(), QStringLiteral("ファイルを保存する Ctrl + S"));
    for (const char* name : {"cmdOK", "cmdCancel", "cmdOpen", "cmdSave"}) {
        EXPECT_FALSE(button(name)->isDefault()) << name;
        // Buttons in a QDialog are autoDefault unless told otherwise, and Enter would then press
        // one of them.
        EXPECT_FALSE(button(name)->autoDefault()) << name;
    }
    EXPECT_EQ(box()->toPlainText(), QStringLiteral("東西クラブ\n東\n西\n"));
}

TEST_F(TeamDialog, OKHandsBackTheBoxWithCrLfAndCancelHandsBackNothing)
{
    // The box is already filled here, yet Text() stays empty until OK is pressed.
    EXPECT_EQ(dialog.Text(), QString());
    EXPECT_FALSE(dialog.OKClick());
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(dialog.OKClick());
    EXPECT_EQ(dialog.Text(), ThreeNames);
    EXPECT_FALSE(dialog.isVisible());

    // The dialog is reused after an OK on purpose: Cancel has to take back the earlier acceptance
    // and its text, not merely leave them unset.
    dialog.show();
    QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.OKClick());
    EXPECT_EQ(dialog.Text(), QString());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(TeamDialog, TheCloseBoxCountsAsCancel)
{
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    // Reopened after an OK, so a close that skipped the cancel path would still report the old
    // acceptance.
    dialog.show();
    dialog.close();
    EXPECT_FALSE(dialog.OKClick());
    EXPECT_EQ(dialog.Text(), QString());
}

TEST_F(TeamDialog, EnterMakesANewLineAndEscDoesNothing)
{
    // ThreeNames ends with a line break, so X starts a fourth line and Return puts Y on a fifth.
    box()->moveCursor(QTextCursor::End);
    QTest::keyClicks(box(), QStringLiteral("X"));
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClicks(box(), QStringLiteral("Y"));
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // A button passes on keys it does not use, so these reach the dialog itself, where QDialog
    // would by default reject on Esc.
    QTest::keyClick(button("cmdCancel"), Qt::Key_Escape);
    QTest::keyClick(button("cmdCancel"), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.BoxText(), ThreeNames + QStringLiteral("X\r\nY"));
}

TEST_F(TeamDialog, SaveThenOpenGivesTheSameBytesInCodePage932)
{
    // Covers blank lines, a line of spaces, half-width kana, a circled digit that code page 932
    // has beyond plain Shift_JIS, and a last line without a line end.
    const QString text = QStringLiteral("東西クラブ\r\n監督\r\n\r\n  \r\nｶﾀｶﾅ①\r\n最後の行");
    dialog.SetText(text);
    const QString path = folder.filePath(QStringLiteral("team.txt"));
    files.answers = {path};
    QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(files.shown[0].parent, &dialog);
    EXPECT_EQ(files.shown[0].fileName, QStringLiteral("東西クラブ"));
    EXPECT_EQ(files.shown[0].filter, QStringLiteral("テキストファイル(*.txt)|*.txt"));
    const QByteArray saved = FileBytes(path);
    EXPECT_EQ(saved, EncodeCp932(text)) << "no line end added after the last line";

    // Emptied first, so that the text compared below can only have come from the file.
    dialog.SetText(QString());
    files.answers = {path};
    QTest::keyClick(box(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(files.shown.size(), 2u);
    EXPECT_EQ(files.shown[1].kind, FileDialogKind::Open);
    EXPECT_EQ(files.shown[1].fileName, QString()) << "an empty box offers an empty name";
    EXPECT_EQ(dialog.BoxText(), text);

    const QString again = folder.filePath(QStringLiteral("again.txt"));
    files.answers = {again};
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(FileBytes(again), saved);
    EXPECT_FALSE(dialog.OKClick()) << "the files change nothing but the box";
}

// A "/" in the team name would make the offered name a folder path.
TEST_F(TeamDialog, BothFileButtonsOfferASlashAsFullWidth)
{
    dialog.SetText(QStringLiteral("東/西/南\r\n監督\r\n"));
    // No answers are queued, so both dialogs count as cancelled and the box still holds the same
    // team name for the second one.
    QTest::keyClick(box(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(files.shown.size(), 2u);
    for (const auto& shown : files.shown)
        EXPECT_EQ(shown.fileName, QStringLiteral("東／西／南"));
}

TEST_F(TeamDialog, OnlyExactlyCtrlMakesTheShortcuts)
{
    // Ctrl with a second modifier and Shift alone must all be passed over; a test for Ctrl being
    // merely among the modifiers would open a dialog here.
    for (Qt::KeyboardModifiers modifiers : {Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
                                            Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        QTest::keyClick(box(), Qt::Key_O, modifiers);
        QTest::keyClick(box(), Qt::Key_S, modifiers);
    }
    EXPECT_TRUE(files.shown.empty());
    QTest::keyClick(button("cmdOK"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(files.shown.size(), 1u) << "seen whichever control has the focus";
}

TEST_F(TeamDialog, ACancelledOrFailedFileLeavesTheBoxAsItWas)
{
    QTest::mouseClick(button("cmdOpen"), Qt::LeftButton); // cancelled: no answer
    EXPECT_EQ(dialog.BoxText(), ThreeNames);

    // The first path is for opening a file that does not exist, the second for saving into a
    // folder that does not exist; each adds one error text.
    files.answers = {folder.filePath(QStringLiteral("missing.txt")), folder.filePath(QStringLiteral("no/such/folder.txt"))};
    QTest::mouseClick(button("cmdOpen"), Qt::LeftButton);
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_EQ(dialog.BoxText(), ThreeNames);
    EXPECT_EQ(errors.texts.size(), 2);
    // Without this, TearDown would report the two expected errors as a failure.
    errors.texts.clear();
}

} // namespace

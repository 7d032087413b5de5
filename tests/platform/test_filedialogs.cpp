/*
 * Tests the file dialogs on three levels: the conversion of filter strings, a KorvexFileDialog
 * built and inspected without being run, and the blocking GetOpenFileName and GetSaveFileName
 * calls. Those calls return only once the dialog is over, so a test first queues its user actions
 * on a timer, which the dialog's own event loop then runs. In the fixture a recorder takes the
 * place of message boxes, so a refusal is counted instead of waiting for an answer. The last test
 * replaces the file dialog itself in the same scoped way.
 */
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "support/recordingfiledialog.h"
#include "support/recordingmessagebox.h"

#include <QApplication>
#include <QFile>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The description already contains its pattern, so the Qt filter expected from it is the
// description alone, without a second "(*.txt)".
const QString TextFilter = QStringLiteral("テキストファイル(*.txt)|*.txt");

struct FilterCase
{
    const char* label;
    QString filter;
    QStringList nameFilters;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FilterCase.
// A failing case is then reported by its label.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.label; }

class FileDialogFilters : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(FileDialogFilters, BecomeQtNameFilters)
{
    EXPECT_EQ(FileDialogNameFilters(GetParam().filter), GetParam().nameFilters);
}

// The string alternates description and pattern, split at "|". "Games|*.txt;*.log" becomes "Games
// (*.txt *.log)": the semicolon turns into a space and the pattern is put in parentheses. A
// description with no pattern after it gives no filter.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogFilters,
    ::testing::Values(
        FilterCase{"description naming its pattern", TextFilter, {QStringLiteral("テキストファイル(*.txt)")}},
        FilterCase{"two entries, two patterns", QStringLiteral("Games|*.txt;*.log|All|*.*"),
                   {QStringLiteral("Games (*.txt *.log)"), QStringLiteral("All (*.*)")}},
        FilterCase{"a description without pattern", QStringLiteral("only"), {}},
        FilterCase{"empty", QString(), {}}));

// Gives each test a temporary folder with one file in it, so that existing and missing paths are
// both known.
class FileDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body.
        ASSERT_TRUE(folder.isValid());
        existing = folder.filePath(QStringLiteral("team.txt"));
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // The file dialog as the user sees it once it is open.
    static void WhenOpen(std::function<void(KorvexFileDialog*)> act)
    {
        // Call this before the blocking call. The timer fires only when an event loop runs, which
        // is then the dialog's own, with the dialog as the active modal widget. The action is
        // copied into the timer's lambda because this function has returned by then.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<KorvexFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(dialog);
        });
    }
    static void Type(KorvexFileDialog* dialog, const QString& path)
    {
        // This is the object name of the name box inside Qt's own dialog; a native dialog would
        // have no such child. A failed ASSERT leaves only this helper, and the caller goes on.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(path);
    }

    QTemporaryDir folder;
    QString existing;
    QWidget owner;
    // Must be declared before boxScope: members are destroyed in reverse order, so the seam is
    // taken out while the recorder still exists.
    RecordingMessageBox boxes;
    ScopedMessageBoxSeam boxScope{&boxes};
};

TEST_F(FileDialogTest, OpenAndSaveAreQtDialogsOfTheCallerWithTheFilterAndNoSuffix)
{
    for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        KorvexFileDialog dialog(kind, &owner, QStringLiteral("東京"), TextFilter);
        EXPECT_EQ(dialog.parentWidget(), &owner);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("テキストファイル(*.txt)")});
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("テキストファイル(*.txt)"));
        EXPECT_FALSE(dialog.filter().testFlag(QDir::CaseSensitive)) << "*.txt must show A.TXT";
        // Qt would append a default suffix to a name typed without one.
        EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("東京"));
        if (kind == FileDialogKind::Open) {
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        } else {
            EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            // Qt then does not ask before an existing file is replaced, in line with Refusal
            // accepting one for saving.
            EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        }
    }
}

TEST_F(FileDialogTest, LabelsAndButtonsSpeakJapanese)
{
    KorvexFileDialog open(FileDialogKind::Open, &owner, {}, TextFilter);
    KorvexFileDialog save(FileDialogKind::Save, &owner, {}, TextFilter);
    EXPECT_EQ(open.labelText(QFileDialog::Accept), QStringLiteral("開く(&O)"));
    EXPECT_EQ(save.labelText(QFileDialog::Accept), QStringLiteral("保存(&S)"));
    for (KorvexFileDialog* dialog : {&open, &save}) {
        EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QStringLiteral("ファイル名(&N):"));
        EXPECT_EQ(dialog->labelText(QFileDialog::FileType), QStringLiteral("ファイルの種類:"));
        EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), QStringLiteral("ファイルの場所:"));
        EXPECT_EQ(dialog->labelText(QFileDialog::Reject), QStringLiteral("キャンセル"));
    }

    const auto question = NewMessageBox(&owner, MessageIcon::Question, QStringLiteral("Korvex"), QStringLiteral("?"),
                                        MessageButtons::YesNoCancel);
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(question->button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    const auto notice = NewMessageBox(&owner, MessageIcon::None, QStringLiteral("注意！"), QStringLiteral("!"),
                                      MessageButtons::Ok);
    EXPECT_EQ(notice->buttons().size(), 1);
    EXPECT_EQ(notice->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

TEST_F(FileDialogTest, OffersAFullPathInItsOwnFolder)
{
    KorvexFileDialog dialog(FileDialogKind::Save, &owner, existing, TextFilter);
    // Both sides are resolved because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("team.txt"));
}

TEST_F(FileDialogTest, RefusesAMissingFileToOpenAndAMissingFolderToSaveIn)
{
    const QString missingFile = folder.filePath(QStringLiteral("none.txt"));
    const QString inMissingFolder = folder.filePath(QStringLiteral("gone/new.txt"));
    // Refusal gives empty text for a path it accepts and a message otherwise. The same missing
    // file is refused for opening but is a good new name for saving; there only the missing folder
    // "gone" counts.
    KorvexFileDialog open(FileDialogKind::Open, &owner, {}, TextFilter);
    EXPECT_EQ(open.Refusal(existing), QString());
    EXPECT_EQ(open.Refusal(folder.path()), QString()) << "a folder is opened, not refused";
    EXPECT_FALSE(open.Refusal(missingFile).isEmpty());
    KorvexFileDialog save(FileDialogKind::Save, &owner, {}, TextFilter);
    EXPECT_EQ(save.Refusal(missingFile), QString());
    EXPECT_EQ(save.Refusal(existing), QString()) << "replaced without a question";
    EXPECT_FALSE(save.Refusal(inMissingFolder).isEmpty());
}

TEST_F(FileDialogTest, ARefusedNameKeepsTheDialogOpenWithAMessage)
{
    // The first accept() must leave the dialog open with one recorded message. The second, with a
    // usable name, ends the dialog and lets the blocked call below return.
    WhenOpen([this](KorvexFileDialog* dialog) {
        Type(dialog, folder.filePath(QStringLiteral("gone/new.txt")));
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
        Type(dialog, folder.filePath(QStringLiteral("new.txt")));
        dialog->accept();
    });
    EXPECT_EQ(GetSaveFileName(&owner, {}, TextFilter), folder.filePath(QStringLiteral("new.txt")));
}

// "*" in the name box of the open dialog lists a game saved without ".txt".
TEST_F(FileDialogTest, APatternTypedAsTheNameBecomesTheFilter)
{
    // Without a suffix this file does not match *.txt, so the starting filter would not list it.
    const QString bare = folder.filePath(QStringLiteral("無名大会 X-0"));
    // Opening for writing creates the file; the temporary QFile closes it at once, leaving it
    // empty.
    QFile(bare).open(QIODevice::WriteOnly);
    QStringList qtBoxes;
    // Capturing by reference works here because the call below blocks in this scope while the
    // action runs.
    WhenOpen([&](KorvexFileDialog* dialog) {
        // Qt's own modal "not found" box would hold the dialog: answer it.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                qtBoxes << box->text();
                box->reject();
            }
        });
        Type(dialog, QStringLiteral("*"));
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        // The first accept() took "*" as a filter, replacing the *.txt one, and chose no file.
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("*")});
        Type(dialog, bare);
        dialog->accept();
    });
    EXPECT_EQ(GetOpenFileName(&owner, folder.filePath(QStringLiteral("x.txt")), TextFilter), bare);
    EXPECT_TRUE(qtBoxes.isEmpty()) << qtBoxes.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FileDialogTest, ReturnsTheChosenPathOrEmptyTextOnCancel)
{
    WhenOpen([this](KorvexFileDialog* dialog) {
        EXPECT_EQ(dialog->Kind(), FileDialogKind::Open);
        Type(dialog, existing);
        dialog->accept();
    });
    EXPECT_EQ(GetOpenFileName(&owner, {}, TextFilter), existing);
    // Each queued action fires once, so every blocking call needs its own.
    WhenOpen([](KorvexFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(GetOpenFileName(&owner, {}, TextFilter), QString());
    WhenOpen([](KorvexFileDialog* dialog) { dialog->reject(); });
    // A cancel gives empty text even though a name was offered.
    EXPECT_EQ(GetSaveFileName(&owner, QStringLiteral("a"), TextFilter), QString());
}

TEST_F(FileDialogTest, ClosingTheOwnerWhileTheDialogIsOpenGivesEmptyText)
{
    auto* doomed = new QWidget;
    // Deleting the owner also deletes its child widgets, so the dialog goes away inside its own
    // event loop. The blocked call has to notice this and return without touching it. The owner is
    // on the heap because it is deleted here, in the middle of the call.
    WhenOpen([doomed](KorvexFileDialog*) { delete doomed; });
    EXPECT_EQ(GetOpenFileName(doomed, {}, TextFilter), QString());
}

// Fails in place of a dialog; the test expects the exception to end as a cancel and not reach the
// caller.
class ThrowingSeam : public FileDialogSeam
{
public:
    QString Show(FileDialogKind, QWidget*, const QString&, const QString&) override { throw std::runtime_error("broken"); }
};

TEST(FileDialogSeamTest, AnswersInsteadOfTheDialogAndNeverThrows)
{
    QWidget owner;
    RecordingFileDialog recorder;
    // One answer for two calls: the second finds the list used up.
    recorder.answers = {QStringLiteral("/tmp/a.txt")};
    {
        // The inner block ends the scope, so that Installed() can be checked to be null again
        // afterwards.
        ScopedFileDialogSeam scope(&recorder);
        EXPECT_EQ(GetOpenFileName(&owner, QStringLiteral("名"), TextFilter), QStringLiteral("/tmp/a.txt"));
        EXPECT_EQ(GetSaveFileName(&owner, QString(), TextFilter), QString()) << "no answer left: a cancel";
    }
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].kind, FileDialogKind::Open);
    EXPECT_EQ(recorder.shown[0].parent, &owner);
    EXPECT_EQ(recorder.shown[0].fileName, QStringLiteral("名"));
    EXPECT_EQ(recorder.shown[0].filter, TextFilter);
    EXPECT_EQ(recorder.shown[1].kind, FileDialogKind::Save);
    EXPECT_EQ(Seam<FileDialogSeam>::Installed(), nullptr);

    ThrowingSeam broken;
    // Declared after the seam it installs, so it is removed before that seam is destroyed.
    ScopedFileDialogSeam scope(&broken);
    EXPECT_EQ(GetSaveFileName(&owner, QString(), TextFilter), QString());
}

} // namespace

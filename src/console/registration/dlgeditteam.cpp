/*
 * Shows a team's text in a plain text box and hands it back only after OK. Text enters through
 * SetText, from the caller or from an opened file, and leaves through BoxText, which restores CR
 * LF line ends. OK stores a copy of the box with a flag, while every rejection clears both, so a
 * caller reads Text and OKClick once the dialog has closed. Ctrl+O and Ctrl+S are caught in an
 * event filter on the controls.
 */
#include "console/registration/dlgeditteam.h"

#include "console/shared/consolelayout.h"
#include "console/registration/teamtext.h"
#include "platform/filedialogs.h"
#include "util/paths.h"
#include "util/textfile.h"
#include "util/ui/errorbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

const QString dlgEditTeam::FileFilter = QStringLiteral("テキストファイル(*.txt)|*.txt");

namespace {

const QString CrLf = QStringLiteral("\r\n");

QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    button->setFont(ConsoleFont(9));
    // Enter belongs to the box's lines: no button is the default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

dlgEditTeam::dlgEditTeam(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgEditTeam"));
    setWindowTitle(QStringLiteral("チームの編集"));
    setFont(ConsoleFont(9));
    setFixedSize(300, 400);

    txtMember_ = new QPlainTextEdit(this);
    txtMember_->setObjectName(QStringLiteral("txtMember"));
    txtMember_->setGeometry(8, 30, 284, 326);
    txtMember_->setFont(ConsoleFont(10));
    txtMember_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMember_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMember_->setTabChangesFocus(true);
    txtMember_->setToolTip(QStringLiteral("チーム名は全角8文字以内、ヘッドコーチ、Aコーチ、選手氏名は空白を入れずに全角6文字までです。"));
    lblMember_ = ConsoleLabel(this, "lblMember", QStringLiteral("チーム情報(&I) :"), QRect(8, 8, 180, 18));
    lblMember_->setBuddy(txtMember_);

    cmdOpen_ = DialogButton(this, "cmdOpen", {}, QRect(240, 4, 24, 22));
    cmdOpen_->setIcon(ToolbarImage(QStringLiteral("Open")));
    cmdOpen_->setToolTip(QStringLiteral("ファイルを開く Ctrl + O"));
    cmdSave_ = DialogButton(this, "cmdSave", {}, QRect(268, 4, 24, 22));
    cmdSave_->setIcon(ToolbarImage(QStringLiteral("Save")));
    cmdSave_->setToolTip(QStringLiteral("ファイルを保存する Ctrl + S"));
    cmdOK_ = DialogButton(this, "cmdOK", QStringLiteral("&OK"), QRect(112, 364, 86, 28));
    cmdCancel_ = DialogButton(this, "cmdCancel", QStringLiteral("キャンセル(&C)"), QRect(206, 364, 86, 28));

    // OK and Cancel are guarded here, while Open and Save guard themselves because the event
    // filter calls them too.
    connect(cmdOK_, &QPushButton::clicked, this, [this] { GuardHandler([this] { cmdOK_Click(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { GuardHandler([this] { cmdCancel_Click(); }); });
    connect(cmdOpen_, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    // The dialog sees the keys before its controls, for its two shortcuts.
    for (QWidget* control : std::initializer_list<QWidget*>{txtMember_, cmdOpen_, cmdSave_, cmdOK_, cmdCancel_})
        control->installEventFilter(this);
}

void dlgEditTeam::SetText(const QString& text)
{
    // The box keeps lines, not line ends: CR LF becomes its line break.
    txtMember_->setPlainText(QString(text).replace(CrLf, QStringLiteral("\n")));
}

QString dlgEditTeam::BoxText() const
{
    // The raw text keeps what toPlainText would change (no-break spaces).
    QString text = txtMember_->document()->toRawText();
    // In its raw text a Qt document separates blocks with U+2029 and line breaks inside a block
    // with U+2028. Both must be replaced, or such characters would end up in the team text and in
    // saved files. Two blocks "A" and "B" give "A", CR LF, "B".
    text.replace(QChar::ParagraphSeparator, CrLf);
    text.replace(QChar::LineSeparator, CrLf);
    return text;
}

QString dlgEditTeam::OfferedFileName() const
{
    // A team "東/西" names a file, not a folder.
    return OneFileName(TeamTextLines(BoxText()).value(0));
}

void dlgEditTeam::cmdOK_Click()
{
    // The text is copied before the dialog closes, so Text() does not follow later changes to the
    // box.
    acceptedText_ = BoxText();
    okClick_ = true;
    QDialog::accept();
}

void dlgEditTeam::cmdCancel_Click()
{
    reject();
}

// Cancel and the close box both arrive here. Clearing the text and the flag also drops what an
// earlier OK left, should the same dialog be shown again.
void dlgEditTeam::reject()
{
    acceptedText_.clear();
    okClick_ = false;
    QDialog::reject();
}

void dlgEditTeam::cmdOpen_Click()
{
    GuardHandler([this] {
        const QString path = GetOpenFileName(this, OfferedFileName(), FileFilter);
        if (path.isEmpty())
            return;
        // The file is read before the box is touched, so a read that throws leaves the edited text
        // in place. Otherwise the whole content is replaced.
        SetText(ReadTextFile(path));
    });
}

void dlgEditTeam::cmdSave_Click()
{
    GuardHandler([this] {
        const QString path = GetSaveFileName(this, OfferedFileName(), FileFilter);
        if (path.isEmpty())
            return;
        WriteTextFile(path, BoxText());
    });
}

bool dlgEditTeam::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The mask drops other modifiers, such as the keypad flag, before the exact comparison.
        // Ctrl+S matches, but Ctrl+Shift+S does not.
        const Qt::KeyboardModifiers shift =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (shift == Qt::ControlModifier && (key->key() == Qt::Key_O || key->key() == Qt::Key_S)) {
            if (key->key() == Qt::Key_O)
                cmdOpen_Click();
            else
                cmdSave_Click();
            // Returning true keeps the key from the control that had the focus.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlgEditTeam::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the dialog, and no button takes Enter.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event without calling the base class is what keeps the dialog open:
        // QDialog would reject on Esc and look for a default button on Enter. The text box handles
        // Enter itself, so its new lines do not depend on this.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

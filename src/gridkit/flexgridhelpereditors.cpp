#include "gridkit/flexgridhelpereditors.h"

#include "gridkit/flexgridhelper.h"
#include "platform/flexgrid.h"
#include "util/ui/errorbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Losing the focus to the combo's own list, a popup menu, a message box or
// another window is no decision of the user to leave the cell. The combo's
// list takes the focus a second time once it is shown, with no telling
// reason, so the popup and the new focus widget's window count as well.
bool LeavesTheEditor(const QFocusEvent& event, const QObject* watched)
{
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason)
        return false;
    if (QApplication::activePopupWidget())
        return false;
    const auto* control = qobject_cast<const QWidget*>(watched);
    const QWidget* next = QApplication::focusWidget();
    return !(control && next && next->window() != control->window());
}

void PlaceInTwips(QWidget& control, float left, float top, float width, float height)
{
    control.setGeometry(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width),
                        PixelsFromTwips(height));
}

void Present(QWidget& control)
{
    control.setVisible(true);
    control.setFocus(Qt::OtherFocusReason);
    control.raise();
}

} // namespace

// ---- shared key and focus handling --------------------------------------------------

void FlexGridHelperEditorBase::Bind(FlexGridHelper* parent, QWidget* control)
{
    control->installEventFilter(this);
    parent_ = parent;
}

void FlexGridHelperEditorBase::Term()
{
    parent_ = nullptr;
}

bool FlexGridHelperEditorBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool escape = key->key() == Qt::Key_Escape;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!escape && !enter)
            return false;
        GuardHandler([&] {
            if (!parent_)
                return;
            if (escape)
                parent_->RollbackEdit(true);
            else
                parent_->CommitEdit(CurrentText(), true);
        });
        return true;
    }
    if (event->type() == QEvent::FocusOut && LeavesTheEditor(*static_cast<QFocusEvent*>(event), watched)) {
        GuardHandler([&] {
            if (parent_)
                parent_->CommitEdit(CurrentText(), false);
        });
    }
    return QObject::eventFilter(watched, event);
}

// ---- text box -----------------------------------------------------------------------

void FlexGridHelperTextEditor::Init(FlexGridHelper* parent, QWidget* control)
{
    txtEditor_ = qobject_cast<QLineEdit*>(control);
    if (!txtEditor_)
        return;
    Bind(parent, control);
    Hide();
}

void FlexGridHelperTextEditor::Show(const QString& text, qint16 keyAscii, float left, float top,
                                    float width, float height)
{
    if (!txtEditor_)
        return;
    PlaceInTwips(*txtEditor_, left, top, width, height);
    if (keyAscii != 0) {
        // Typing replaces the cell's text.
        txtEditor_->setText(TextFromKeyAscii(keyAscii));
        txtEditor_->setCursorPosition(txtEditor_->text().length());
    } else {
        txtEditor_->setText(text);
        txtEditor_->selectAll();
    }
    Present(*txtEditor_);
}

void FlexGridHelperTextEditor::Hide()
{
    if (txtEditor_)
        txtEditor_->setVisible(false);
}

QWidget* FlexGridHelperTextEditor::InputWidget() const
{
    return txtEditor_;
}

QString FlexGridHelperTextEditor::CurrentText() const
{
    return txtEditor_ ? txtEditor_->text() : QString();
}

// ---- combo box ----------------------------------------------------------------------

void FlexGridHelperComboEditor::Init(FlexGridHelper* parent, QWidget* control)
{
    combo_ = qobject_cast<QComboBox*>(control);
    if (!combo_)
        return;
    KeepTypedText();
    Bind(parent, control);
    if (combo_->lineEdit())
        combo_->lineEdit()->installEventFilter(this);
    Hide();
}

void FlexGridHelperComboEditor::Show(const QString& text, qint16 keyAscii, float left, float top,
                                     float width, float height)
{
    if (!combo_)
        return;
    // The owner may have made the combo editable only after binding it.
    KeepTypedText();
    combo_->setGeometry(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width + height),
                        combo_->height());
    // A combo that refuses the text keeps the one it had.
    IgnoreHandlerErrors([&] {
        QLineEdit* edit = combo_->lineEdit();
        if (!edit)
            return;
        if (keyAscii != 0) {
            edit->setText(TextFromKeyAscii(keyAscii));
            edit->setCursorPosition(edit->text().length());
        } else {
            edit->setText(text);
            edit->selectAll();
        }
    });
    Present(*combo_);
}

// Typed text must neither join the list nor be completed from it ("P" stays
// "P", not "PG"); an editable combo gets a completer whenever it is made so.
void FlexGridHelperComboEditor::KeepTypedText()
{
    combo_->setInsertPolicy(QComboBox::NoInsert);
    if (combo_->isEditable() && combo_->completer())
        combo_->setCompleter(nullptr);
}

void FlexGridHelperComboEditor::Hide()
{
    if (combo_)
        combo_->setVisible(false);
}

QWidget* FlexGridHelperComboEditor::InputWidget() const
{
    if (combo_ && combo_->lineEdit())
        return combo_->lineEdit();
    return combo_;
}

QString FlexGridHelperComboEditor::CurrentText() const
{
    return combo_ ? combo_->currentText() : QString();
}

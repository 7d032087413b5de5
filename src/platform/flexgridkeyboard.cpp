#include "platform/flexgrid.h"

#include "util/ui/errorbox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Windows virtual-key codes for the keys the handlers tell apart; digits and
// letters keep their (upper-case) character code.
int KeyCodeFromQt(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return FlexKey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return FlexKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return FlexKey::Return;
    case Qt::Key_Escape: return FlexKey::Escape;
    case Qt::Key_Space: return FlexKey::Space;
    case Qt::Key_PageUp: return FlexKey::PageUp;
    case Qt::Key_PageDown: return FlexKey::PageDown;
    case Qt::Key_End: return FlexKey::End;
    case Qt::Key_Home: return FlexKey::Home;
    case Qt::Key_Left: return FlexKey::Left;
    case Qt::Key_Up: return FlexKey::Up;
    case Qt::Key_Right: return FlexKey::Right;
    case Qt::Key_Down: return FlexKey::Down;
    case Qt::Key_Insert: return FlexKey::Insert;
    case Qt::Key_Delete: return FlexKey::Delete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F24)
        return FlexKey::F1 + (event.key() - Qt::Key_F1);
    const int key = event.key();
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if (event.modifiers() & Qt::KeypadModifier) {
        if (digit)
            return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (digit || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    // Punctuation has its own codes: its character codes would read as
    // Delete (".") or the arrows ("%&'("). Keys whose code depends on the
    // keyboard layout raise no KeyDown, only KeyPress.
    switch (key) {
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return 0;
    }
}

} // namespace

qint16 KeyAsciiFromChar(QChar ch)
{
    QStringEncoder encoder("CP932");
    const QByteArray bytes = encoder.encode(QString(ch));
    if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2)
        return '?';
    if (bytes.size() == 1)
        return static_cast<qint16>(static_cast<uchar>(bytes[0]));
    return static_cast<qint16>((static_cast<uchar>(bytes[0]) << 8) | static_cast<uchar>(bytes[1]));
}

QString TextFromKeyAscii(qint16 keyAscii)
{
    if (keyAscii == 0)
        return {};
    const auto code = static_cast<quint16>(keyAscii);
    QByteArray bytes;
    if (code > 0xFF)
        bytes.append(static_cast<char>(code >> 8));
    bytes.append(static_cast<char>(code & 0xFF));
    QStringDecoder decoder("CP932");
    return decoder.decode(bytes);
}

// ---- keyboard and input method -----------------------------------------------------

// The mouse events give the same masks.
int FlexGrid::ShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= FlexKey::ShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= FlexKey::CtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= FlexKey::AltMask;
    return shift;
}

void FlexGrid::KeyNavigate(int keyCode, int shift)
{
    if (Rows() <= fixedRows_ || cols_ <= fixedCols_)
        return;
    const bool extend = shift & FlexKey::ShiftMask;
    const bool ctrl = shift & FlexKey::CtrlMask;
    int row = extend ? sel_.rowSel : sel_.row;
    int col = extend ? sel_.colSel : sel_.col;
    const int lastRow = Rows() - 1, lastCol = cols_ - 1;
    switch (keyCode) {
    case FlexKey::Up: --row; break;
    case FlexKey::Down: ++row; break;
    case FlexKey::Left: --col; break;
    case FlexKey::Right: ++col; break;
    case FlexKey::PageUp: row -= std::max(1, viewport()->height() / std::max(1, RowPixels(row < Rows() ? row : 0))); break;
    case FlexKey::PageDown: row += std::max(1, viewport()->height() / std::max(1, RowPixels(row < Rows() ? row : 0))); break;
    case FlexKey::Home:
        col = fixedCols_;
        if (ctrl)
            row = fixedRows_;
        break;
    case FlexKey::End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    default:
        return;
    }
    row = std::clamp(row, fixedRows_, lastRow);
    col = std::clamp(col, fixedCols_, lastCol);
    if (extend)
        MoveTo({sel_.row, sel_.col, row, col});
    else
        MoveTo({row, col, row, col});
    ScrollIntoView(row, col);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    GuardHandler([&] {
        const int shift = ShiftState(event->modifiers());
        int keyCode = KeyCodeFromQt(*event);
        bool consumed = false;
        if (keyCode != 0) {
            emit KeyDown(keyCode, shift);
            consumed = keyCode == 0;
            if (!consumed)
                KeyNavigate(keyCode, shift);
        }
        if (consumed)
            return;
        TypeCharacters(event->text());
    });
}

// One KeyPress per character. When a listener opened an editor on the first
// one, the rest is typed into that editor rather than reopening it.
void FlexGrid::TypeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const ushort u = ch.unicode();
        if (ch.isSurrogate() || u == 0x7F || (u < 0x20 && u != 8 && u != 13 && u != 27))
            continue;
        int keyAscii = KeyAsciiFromChar(ch);
        emit KeyPress(keyAscii);
        QWidget* focus = window()->focusWidget();
        if (focus && focus != this && i + 1 < text.size()) {
            QInputMethodEvent rest;
            rest.setCommitString(text.mid(i + 1));
            QApplication::sendEvent(focus, &rest);
            return;
        }
    }
}

void FlexGrid::inputMethodEvent(QInputMethodEvent* event)
{
    GuardHandler([&] {
        event->accept();
        if (!event->preeditString().isEmpty()) {
            emit Composition(event);
            return;
        }
        TypeCharacters(event->commitString());
    });
}

QVariant FlexGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        if (sel_.row < Rows() && sel_.col < cols_)
            return QRectF(CellRect(sel_.row, sel_.col).translated(viewport()->pos()));
        return QRectF();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

#pragma once

#include <QString>

class FlexGridHelper;
class QWidget;

// An in-place editor as the kit sees it: a control laid over a cell that hands
// its text back through CommitEdit / RollbackEdit.
class IFlexGridHelperEditor
{
public:
    virtual ~IFlexGridHelperEditor() = default;

    // Binds the control (hiding it) and remembers the kit.
    virtual void Init(FlexGridHelper* parent, QWidget* control) = 0;
    // Drops the link to the kit; the control stays bound.
    virtual void Term() = 0;
    // Places the control (twips of its container), fills it and focuses it.
    // A non-zero keyAscii replaces the text by that one character.
    virtual void Show(const QString& text, qint16 keyAscii, float left, float top, float width,
                      float height) = 0;
    virtual void Hide() = 0;
    // The widget that takes typed text (for forwarding input-method events).
    virtual QWidget* InputWidget() const = 0;
};

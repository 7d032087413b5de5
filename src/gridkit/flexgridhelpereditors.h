#pragma once

#include "gridkit/flexgridhelpereditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

// Shared key and focus handling of both editors: Esc rolls back, Enter
// commits and moves on, a real loss of focus commits where the user left.
class FlexGridHelperEditorBase : public QObject, public IFlexGridHelperEditor
{
    Q_OBJECT

public:
    void Term() override;
    FlexGridHelper* Parent() const { return parent_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual QString CurrentText() const = 0;
    void Bind(FlexGridHelper* parent, QWidget* control);

private:
    QPointer<FlexGridHelper> parent_;
};

// Text box editor.
class FlexGridHelperTextEditor : public FlexGridHelperEditorBase
{
    Q_OBJECT

public:
    void Init(FlexGridHelper* parent, QWidget* control) override;
    void Show(const QString& text, qint16 keyAscii, float left, float top, float width,
              float height) override;
    void Hide() override;
    QWidget* InputWidget() const override;

    QLineEdit* txtEditor() const { return txtEditor_; }

protected:
    QString CurrentText() const override;

private:
    QPointer<QLineEdit> txtEditor_;
};

// Combo box editor: typed or picked text; the combo is as wide as the cell
// plus the cell's height and keeps its own height. Its list is never grown by
// typing and nothing is completed.
class FlexGridHelperComboEditor : public FlexGridHelperEditorBase
{
    Q_OBJECT

public:
    void Init(FlexGridHelper* parent, QWidget* control) override;
    void Show(const QString& text, qint16 keyAscii, float left, float top, float width,
              float height) override;
    void Hide() override;
    QWidget* InputWidget() const override;

    // Two names for the one combo.
    QComboBox* cboEditor() const { return combo_; }
    QComboBox* PoEditor() const { return combo_; }

protected:
    QString CurrentText() const override;

private:
    void KeepTypedText();

    QPointer<QComboBox> combo_;
};

#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

// One control of a form layout, in the units of its form's scale.
struct FormControl {
    // "Label", "PictureBox", "Shape", "Line" or any other, which is skipped.
    QString TypeName;
    float Left = 0, Top = 0, Width = 0, Height = 0;
    // Line controls run from (X1, Y1) to (X2, Y2).
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // 0 none, 1 a solid border.
    int BorderStyle = 0;
    QFont Font;
    QString Caption;
    // 0 left, 1 right, 2 centre.
    int Alignment = 0;
    QImage Picture;
    // 0 a rectangle; others (oval, circle, ...) are not drawn.
    int Shape = 0;
};

// A page designed as a form: its controls in their own order, kept in twips
// as a designer places them and read in the form's current ScaleMode.
class PrintForm
{
public:
    // Adds a control whose geometry is given in twips.
    void AddControl(const FormControl& controlInTwips);

    int ScaleMode() const { return scaleMode_; }
    // The fixed-unit modes 1 (twips) to 8 (hundredths of a millimetre) but 4.
    void SetScaleMode(int mode);

    int ControlCount() const { return int(controls_.size()); }
    // The control with its geometry in the current scale.
    FormControl Control(int index) const;

private:
    std::vector<FormControl> controls_;
    int scaleMode_ = 1;
};

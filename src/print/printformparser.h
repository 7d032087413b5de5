#pragma once

#include "print/printengine.h"
#include "print/printrect.h"

#include <memory>

class PrintForm;
struct FormControl;
class Surface;

// Draws a form's labels, pictures, rectangles and lines as one page, taking
// the controls' positions in centimetres and everything in the engine's
// current colour and width.
class PrintFormParser
{
public:
    // Leaves the form in the centimetre scale.
    void Execute(PrintForm& form, Surface& canvas, float left, float top, float right, float bottom,
                 bool monochrome);
    PrintEngine* Engine() const { return engine_.get(); }

private:
    static PrintRect GetControlRect(const FormControl& control);
    static PrintRect GetLineControlRect(const FormControl& line);
    void DrawLabelControl(const FormControl& control);
    void DrawPictureBoxControl(const FormControl& control);
    void DrawShapeControl(const FormControl& control);
    void DrawLineControl(const FormControl& control);

    std::unique_ptr<PrintEngine> engine_;
};

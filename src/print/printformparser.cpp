/*
 * Prints a form as one page by walking its controls in order and handing each known type to its
 * own draw method. Each method turns the control into a page rectangle, skips it when it lies
 * wholly outside the page, and passes the rest to the engine. Later controls are drawn after
 * earlier ones, so form order decides what ends up on top.
 */
#include "print/printformparser.h"

#include "platform/surface.h"
#include "print/printform.h"

namespace {

constexpr int SolidBorder = 1;
constexpr int RectangleShape = 0;

} // namespace

void PrintFormParser::Execute(PrintForm& form, Surface& canvas, float left, float top, float right, float bottom,
                              bool monochrome)
{
    // Each run replaces the engine, so a pointer taken from Engine() before this call no longer
    // holds.
    engine_ = std::make_unique<PrintEngine>();
    engine_->BeginPage(canvas, left, top, right, bottom, monochrome);
    // Must come before the first Control call, which converts geometry to whatever scale is
    // current.
    form.SetScaleMode(Surface::ScaleCentimetres);
    for (int i = 0; i < form.ControlCount(); ++i) {
        const FormControl control = form.Control(i);
        if (control.TypeName == u"Label")
            DrawLabelControl(control);
        else if (control.TypeName == u"PictureBox")
            DrawPictureBoxControl(control);
        else if (control.TypeName == u"Shape")
            DrawShapeControl(control);
        else if (control.TypeName == u"Line")
            DrawLineControl(control);
    }
    engine_->EndPage();
}

PrintRect PrintFormParser::GetControlRect(const FormControl& control)
{
    PrintRect rect;
    rect.Left = control.Left;
    rect.Top = control.Top;
    rect.Right = rect.Left + control.Width;
    rect.Bottom = rect.Top + control.Height;
    return rect;
}

PrintRect PrintFormParser::GetLineControlRect(const FormControl& line)
{
    PrintRect rect;
    // Left and Top always take the smaller end; the flips keep the direction. A line from X1 = 5
    // to X2 = 2 gives Left 2, Right 5 and FlipX true.
    rect.FlipX = line.X1 >= line.X2;
    rect.Left = rect.FlipX ? line.X2 : line.X1;
    rect.Right = rect.FlipX ? line.X1 : line.X2;
    rect.FlipY = line.Y1 >= line.Y2;
    rect.Top = rect.FlipY ? line.Y2 : line.Y1;
    rect.Bottom = rect.FlipY ? line.Y1 : line.Y2;
    return rect;
}

void PrintFormParser::DrawLabelControl(const FormControl& control)
{
    const PrintRect rect = GetControlRect(control);
    if (engine_->IsOutsidePage(rect))
        return;
    if (control.BorderStyle == SolidBorder)
        engine_->DrawBoxRect(rect);
    // This font stays set after the label, but the next label sets its own before drawing text.
    engine_->SetFont(control.Font);
    engine_->DrawTextRect(rect, control.Caption, control.Alignment);
}

void PrintFormParser::DrawPictureBoxControl(const FormControl& control)
{
    const PrintRect rect = GetControlRect(control);
    if (!engine_->IsOutsidePage(rect))
        engine_->DrawPictureRect(rect, control.Picture);
}

void PrintFormParser::DrawShapeControl(const FormControl& control)
{
    const PrintRect rect = GetControlRect(control);
    if (control.Shape == RectangleShape && !engine_->IsOutsidePage(rect) && control.BorderStyle == SolidBorder)
        engine_->DrawBoxRect(rect);
}

void PrintFormParser::DrawLineControl(const FormControl& control)
{
    const PrintRect rect = GetLineControlRect(control);
    if (!engine_->IsOutsidePage(rect) && control.BorderStyle == SolidBorder)
        engine_->DrawLineRect(rect);
}

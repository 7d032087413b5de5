/*
 * Keeps a form's controls in twips and converts them only when one is read. Changing the scale
 * mode therefore never touches stored geometry, and repeated changes add no rounding error.
 */
#include "print/printform.h"

#include "platform/surface.h"
#include "util/errors.h"

namespace {

// Zero marks a mode with no fixed size; SetScaleMode refuses it, so Control never divides by zero.
double TwipsPerUnit(int mode)
{
    switch (mode) {
    case Surface::ScaleTwips: return 1.0;
    case Surface::ScalePoints: return 20.0;
    case Surface::ScalePixels: return ScreenTwipsPerPixelX();
    case Surface::ScaleInches: return 1440.0;
    case Surface::ScaleMillimetres: return 1440.0 / 25.4;
    case Surface::ScaleCentimetres: return 1440.0 / 2.54;
    case Surface::ScaleHimetric: return 1440.0 / 2540.0;
    default: return 0.0;
    }
}

} // namespace

void PrintForm::AddControl(const FormControl& controlInTwips)
{
    controls_.push_back(controlInTwips);
}

void PrintForm::SetScaleMode(int mode)
{
    if (TwipsPerUnit(mode) == 0.0)
        RaiseInvalidArgument(QStringLiteral("PrintForm.ScaleMode"));
    scaleMode_ = mode;
}

FormControl PrintForm::Control(int index) const
{
    if (index < 0 || index >= ControlCount())
        RaiseOutOfRange(QStringLiteral("PrintForm.Control"));
    FormControl control = controls_[std::size_t(index)];
    const double perUnit = TwipsPerUnit(scaleMode_);
    // Works on a copy: in centimetres, a stored width of 1440 twips reads as 1440 / (1440 / 2.54)
    // = 2.54.
    for (float* value : {&control.Left, &control.Top, &control.Width, &control.Height,
                         &control.X1, &control.Y1, &control.X2, &control.Y2})
        *value = float(*value / perUnit);
    return control;
}

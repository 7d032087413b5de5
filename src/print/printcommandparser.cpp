/*
 * Gives each run its own engine, so no offset, matrix or font carries over from the previous
 * report, and encloses the drawing between BeginPage and EndPage.
 */
#include "print/printcommandparser.h"

#include "print/iprintcommander.h"

void PrintCommandParser::Execute(IPrintCommander& commander, Surface& canvas, float left, float top, float right,
                                 float bottom, bool monochrome)
{
    engine_ = std::make_unique<PrintEngine>();
    engine_->BeginPage(canvas, left, top, right, bottom, monochrome);
    commander.ExecuteCommand(*engine_);
    engine_->EndPage();
}

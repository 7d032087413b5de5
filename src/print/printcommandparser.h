#pragma once

#include "print/printengine.h"

#include <memory>

class IPrintCommander;
class Surface;

// Draws one report onto one surface with a fresh engine. The caller scales
// and clears the surface before and ends a printer document after; a report
// that fails leaves what it drew and no margin masks.
class PrintCommandParser
{
public:
    void Execute(IPrintCommander& commander, Surface& canvas, float left, float top, float right, float bottom,
                 bool monochrome);
    // The engine of the latest run; null before the first.
    PrintEngine* Engine() const { return engine_.get(); }

private:
    std::unique_ptr<PrintEngine> engine_;
};

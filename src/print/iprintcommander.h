#pragma once

class PrintEngine;

// A report: draws one whole page on the engine, between the runner's
// BeginPage and EndPage. Its data comes through its own Init beforehand.
class IPrintCommander
{
public:
    virtual ~IPrintCommander() = default;
    virtual void ExecuteCommand(PrintEngine& engine) = 0;
};

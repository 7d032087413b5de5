#pragma once

class PrintEngine;

// A report: draws one whole page on the engine, between the runner's
// BeginPage and EndPage. Its data comes through its own Init beforehand.
class IPrintCommander
{
public:
    virtual ~IPrintCommander() = default;
    virtual void ExecuteCommand(PrintEngine& engine) = 0;
    // The next run only checks that the page can be drawn (before a print
    // job starts): it must change nothing of the report's data.
    virtual void SetCheckOnly() {}
};

#pragma once

#include "util/seam.h"

#include <memory>

class QPrinter;

// Seam in front of the system's default printer. Tests install one that
// hands out PDF-file printers (or none).
class PrinterSeam
{
public:
    virtual ~PrinterSeam() = default;
    virtual std::unique_ptr<QPrinter> NewDefaultPrinter() = 0;
};

// A new printer object on the system's default printer with its current
// settings, or null when the system has none. Every print takes a new one,
// so nothing of an earlier job carries over.
std::unique_ptr<QPrinter> NewDefaultPrinter();

// Seam<PrinterSeam>::Install(nullptr) restores the system's printer.
using ScopedPrinterSeam = Seam<PrinterSeam>::Scoped;

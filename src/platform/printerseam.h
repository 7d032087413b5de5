#pragma once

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

// nullptr restores the system's printer. The caller keeps ownership.
void InstallPrinterSeam(PrinterSeam* seam);
PrinterSeam* InstalledPrinterSeam();

class ScopedPrinterSeam
{
public:
    explicit ScopedPrinterSeam(PrinterSeam* seam)
        : previous_(InstalledPrinterSeam())
    {
        InstallPrinterSeam(seam);
    }
    ~ScopedPrinterSeam() { InstallPrinterSeam(previous_); }
    ScopedPrinterSeam(const ScopedPrinterSeam&) = delete;
    ScopedPrinterSeam& operator=(const ScopedPrinterSeam&) = delete;

private:
    PrinterSeam* previous_;
};

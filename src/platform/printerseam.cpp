/*
 * Hands out printers: an installed seam answers first, otherwise each call builds a fresh
 * high-resolution QPrinter on the system's default, or returns null when there is none.
 */
#include "platform/printerseam.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrinterSeam* g_seam = nullptr;

} // namespace

std::unique_ptr<QPrinter> NewDefaultPrinter()
{
    if (g_seam)
        return g_seam->NewDefaultPrinter();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void InstallPrinterSeam(PrinterSeam* seam)
{
    g_seam = seam;
}

PrinterSeam* InstalledPrinterSeam()
{
    return g_seam;
}

/*
 * Asks an installed seam for the printer first; only without one does it query the system, giving
 * null for none.
 */
#include "platform/printerseam.h"

#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> NewDefaultPrinter()
{
    if (PrinterSeam* seam = Seam<PrinterSeam>::Installed())
        return seam->NewDefaultPrinter();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

#pragma once

#include "platform/printerseam.h"

#include <QString>
#include <QStringList>

// Hands out a new A4 portrait PDF-file printer at 600 dots per inch with a
// printable area of 20 by 28.5 cm for each print, or none at all.
class PdfPrinterSeam : public PrinterSeam
{
public:
    explicit PdfPrinterSeam(QString file) : file_(std::move(file)) {}
    std::unique_ptr<QPrinter> NewDefaultPrinter() override;

    bool noPrinter = false;
    int made = 0;
    // Printers that drawing was started on.
    int begun = 0;
    // Each printer's document name (the job's name in the queue), as it
    // stood when the printer was done with.
    QStringList docNames;

private:
    QString file_;
};

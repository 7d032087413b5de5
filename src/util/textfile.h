#pragma once

#include <QString>

// Whole-file text in code page 932, used for the team texts.

// Reads all of the file and decodes it; the line ends stay in the text.
// Raises KorvexError when the file cannot be opened or read.
QString ReadTextFile(const QString& path);
// Replaces the file with the encoded text (nothing added). The old file stays
// as it was when writing fails; raises KorvexError then.
void WriteTextFile(const QString& path, const QString& text);

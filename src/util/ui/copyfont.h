#pragma once

class QFont;

// Copies face, size, bold, italic, underline, strikethrough and weight, in
// that order (Qt fonts carry no character set of their own); the weight comes
// last, so it wins over bold.
void CopyFont(const QFont& source, QFont& target);

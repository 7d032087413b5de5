/*
 * Turns colour codes into Qt colours, taking system colours from a palette and unpacking the
 * others byte by byte.
 */
#include "util/ui/colourcode.h"

#include <QGuiApplication>

QPalette::ColorRole SystemColourRole(quint32 code)
{
    switch (code & 0xFFu) {
    case 0x05: return QPalette::Base;            // window background
    case 0x08: return QPalette::Text;            // window text
    case 0x0C: return QPalette::Mid;             // application workspace
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;          // button face
    case 0x10: return QPalette::Dark;            // button shadow
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;           // button highlight
    default: return QPalette::Window;
    }
}

QColor ColourFromCode(quint32 code, const QPalette& palette)
{
    // Tested before unpacking, or 0x8000000C would come out as the near-black RGB (12, 0, 0).
    if (code & ColourCode::SystemBit)
        return palette.color(SystemColourRole(code));
    // Red is the lowest byte, so 0xFF0000 gives (0, 0, 255), blue.
    return QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF));
}

QColor ColourFromCode(quint32 code)
{
    // The palette is fetched on each call, so a changed theme shows at the next one.
    return ColourFromCode(code, QGuiApplication::palette());
}

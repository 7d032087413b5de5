/*
 * Supplies the console's shared look: twip measures become pixel geometry, and fonts, labels,
 * frames, colours and icons are made in one place. Colour codes are resolved by ColourFromCode
 * against the widget's current palette, then written back as a changed copy. Labels and frames
 * belong to the parent they are given, while icons are returned by value. The icon functions need
 * a running QApplication, because they use pixmaps or its style.
 */
#include "console/shared/consolelayout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>

QRect Twips(int left, int top, int width, int height)
{
    return {PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height)};
}

QSize TwipsSize(int width, int height)
{
    // The registration page's 10275 by 6615 twips come out as 685 by 441 pixels.
    return {PixelsFromTwips(width), PixelsFromTwips(height)};
}

namespace {

QFont FaceAt(const QString& face, qreal pointSize, bool bold)
{
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ConsoleFont(qreal pointSize, bool bold)
{
    return FaceAt(QStringLiteral("ＭＳ Ｐゴシック"), pointSize, bold);
}

QFont ConsoleFixedPitchFont(qreal pointSize, bool bold)
{
    return FaceAt(QStringLiteral("ＭＳ ゴシック"), pointSize, bold);
}

QLabel* ConsoleLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                     const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setFont(font);
    return label;
}

void SetTextColour(QWidget* widget, quint32 code)
{
    QPalette palette = widget->palette();
    const QColor colour = ColourFromCode(code, palette);
    // Labels draw with WindowText, text fields with Text and buttons with ButtonText, so setting
    // all three lets one function serve them all.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetBackColour(QWidget* widget, quint32 code)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColourFromCode(code, palette));
    widget->setPalette(palette);
    // A child widget does not fill its own background by default; without this the parent would
    // show through.
    widget->setAutoFillBackground(true);
}

QFrame* ShapeFrame(QWidget* parent, const QString& name, const QRect& rect, quint32 colour)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    // A plain box frame is drawn in the WindowText colour.
    palette.setColor(QPalette::WindowText, ColourFromCode(colour, palette));
    frame->setPalette(palette);
    // Clicks pass through to whatever lies under the frame, so it cannot block controls it
    // surrounds.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QString IndexedName(const char* name, int index)
{
    // "txtTeamName" with 1 gives "txtTeamName_1", the second form PanelRegist::GetControlByName
    // looks for.
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

namespace {

// A small square picture: a coloured tile with one or two characters.
QIcon GlyphImage(const QColor& tile, const QString& glyph)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(tile.darker(140));
    painter.setBrush(tile);
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps the straight
    // edges sharp.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = ConsoleFont(glyph.size() > 1 ? 5.5 : 8, true);
    // The pixel size replaces the point size, so the glyph fits the 16-pixel tile at any screen
    // resolution. Two characters get the smaller size.
    font.setPixelSize(glyph.size() > 1 ? 8 : 11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

} // namespace

// An orange ball with two straight and two curved seams. The two-pixel margin leaves room for the
// outline.
QIcon ProgramIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x20, 0x10), 1.5));
    painter.setBrush(QColor(0xE8, 0x70, 0x20));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.drawLine(QPointF(16, 2), QPointF(16, 30));
    painter.drawLine(QPointF(2, 16), QPointF(30, 16));
    QPainterPath seams;
    seams.moveTo(6, 6);
    seams.quadTo(14, 16, 6, 26);
    seams.moveTo(26, 6);
    seams.quadTo(18, 16, 26, 26);
    // With the ball's brush still set, drawPath would fill the open seam curves as well.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(seams);
    return QIcon(pixmap);
}

// Four keys use the style's standard icons and the rest a painted tile. Keys are case-sensitive,
// and an unknown one gives a null icon.
QIcon ToolbarImage(const QString& key)
{
    QStyle* style = QApplication::style();
    if (key == QLatin1String("New"))
        return style->standardIcon(QStyle::SP_FileIcon);
    if (key == QLatin1String("Open"))
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (key == QLatin1String("Save"))
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (key == QLatin1String("Exit"))
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    struct Glyph
    {
        const char* key;
        QColor tile;
        const char* text;
    };
    static const Glyph glyphs[] = {
        {"Print", QColor(0x30, 0x60, 0xA0), "P"},  {"BoxscorePrint", QColor(0x30, 0x60, 0xA0), "B"},
        {"Regist", QColor(0x20, 0x80, 0x40), "R"}, {"GameRecord", QColor(0xC0, 0x40, 0x20), "G"},
        {"Journal", QColor(0x70, 0x50, 0x90), "J"}, {"Preview", QColor(0x20, 0x70, 0x80), "S"},
        {"Stats", QColor(0x20, 0x70, 0x80), "BX"},  {"Average", QColor(0x90, 0x70, 0x10), "AV"},
        // The style's own help picture reads as a broken image at this size.
        {"Help", QColor(0x30, 0x60, 0xA0), "?"},
    };
    for (const Glyph& glyph : glyphs) {
        if (key == QLatin1String(glyph.key))
            return GlyphImage(glyph.tile, QString::fromLatin1(glyph.text));
    }
    return {};
}

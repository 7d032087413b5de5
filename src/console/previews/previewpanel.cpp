/*
 * Builds a report preview from a page canvas inside a clipping viewport, two scroll bars, zoom and
 * colour options and a print button. A zoom choice gives the canvas a new blank page, resets the
 * bars and, if the panel is visible, runs the report again; a colour choice keeps the page size
 * and only runs the report. Scrolling just moves the canvas widget, so the drawn picture is
 * reused. The constructor connects its signals before it checks the 100 % option, because that
 * check is what first sizes the canvas.
 */
#include "console/previews/previewpanel.h"

#include "console/shared/consolelayout.h"
#include "console/shared/propertybag.h"
#include "model/game.h"
#include "platform/surfacepainter.h"
#include "platform/viewscrollbar.h"
#include "print/iprintcommander.h"
#include "util/ui/errorbox.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <cmath>

namespace {

const QString KeyBackColor = QStringLiteral("BackColor");

// Bar thickness and the strip below the viewport, in twips.
constexpr int BarSize = 255;
constexpr int BarGap = 60;
constexpr int PrintButtonHeight = 375;
// 375 + 180 = 555 twips stay free below the horizontal bar for the options and the print button,
// which Layout never moves.
constexpr int BottomStrip = PrintButtonHeight + 180;

struct PageSize {
    double width;
    double height;
};
// The canvas at 50, 100 and 200 per cent, in centimetres.
constexpr PageSize ZoomSizes[3] = {{10.5, 14.9}, {21.0, 29.8}, {42.0, 59.6}};

// To the nearest whole number, halves to even.
int RoundEven(double value)
{
    // nearbyint follows the current rounding mode, which is to even by default: 20.5 gives 20 and
    // 21.5 gives 22.
    return int(std::nearbyint(value));
}

QRadioButton* OptionButton(QWidget* frame, const char* name, int index, const QString& caption, int left,
                           const QString& tooltip)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(IndexedName(name, index));
    option->setGeometry(Twips(left, 0, 795, 315));
    option->setToolTip(tooltip);
    // The stand-in face runs wider than the layout's; narrowed, "200 %"
    // fits its place beside the indicator.
    QFont font = option->font();
    font.setStretch(85);
    option->setFont(font);
    SetBackColour(option, ColourCode::ButtonFace);
    return option;
}

QFrame* ChoiceFrame(QWidget* parent, const char* name, const QRect& rect)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(rect);
    return frame;
}

} // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // exposed area itself. That works because SetPageSize makes the widget as large as the
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::SetPageSize(double widthCm, double heightCm)
{
    // The old picture goes, drawing included; the page stays blank until the next DoPreview.
    image_ = NewSurfacePicture(widthCm, heightCm);
    resize(image_.size());
}

void PreviewCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

PreviewPanel::PreviewPanel(const PreviewPanelNames& names, ReportFactory factory, Game& game, QWidget* parent,
                           const PropertyBag* saved)
    : QWidget(parent)
    , factory_(std::move(factory))
    , game_(game)
{
    setFont(ConsoleFont(9));
    view_ = new QWidget(this);
    view_->setObjectName(QLatin1String(names.view));
    SetBackColour(view_, ColourCode::ButtonFace);
    canvas_ = new PreviewCanvas(view_);
    canvas_->setObjectName(QLatin1String(names.canvas));
    vsb_ = new ViewScrollBar(Qt::Vertical, this);
    vsb_->setObjectName(QLatin1String(names.vsb));
    // A provisional place, as for the other bar and the corner; Layout sets the real one on a
    // resize.
    vsb_->setGeometry(Twips(0, 0, BarSize, BarSize));
    hsb_ = new ViewScrollBar(Qt::Horizontal, this);
    hsb_->setObjectName(QLatin1String(names.hsb));
    hsb_->setGeometry(Twips(0, 0, BarSize, BarSize));
    corner_ = new QPushButton(this);
    corner_->setObjectName(QLatin1String(names.corner));
    corner_->setEnabled(false);
    corner_->setGeometry(Twips(0, 0, BarSize, BarSize));

    zoomLabel_ = ConsoleLabel(this, names.zoomLabel, QString::fromUtf16(names.zoomCaption), Twips(0, 6300, 1275, 255));
    // Radio buttons under one parent exclude each other, so the zoom and colour choices each need
    // a frame of their own.
    zoomFrame_ = ChoiceFrame(this, names.zoomFrame, Twips(1260, 6240, 2415, 375));
    const QString zoomTip = QStringLiteral("倍率を指定してください。");
    if (names.zoomFrameTooltip)
        zoomFrame_->setToolTip(zoomTip);
    const char* zoomCaptions[3] = {"50 %", "100 %", "200 %"};
    // The options start at 0, 780 and 1560 twips; the last ends at 1560 + 795 = 2355, inside the
    // frame's 2415.
    for (int i = 0; i < 3; ++i)
        zoomOptions_[i] = OptionButton(zoomFrame_, names.zoomOption, i, QLatin1String(zoomCaptions[i]), 780 * i, zoomTip);

    colorLabel_ = ConsoleLabel(this, names.colorLabel, QString::fromUtf16(names.colorCaption), Twips(3960, 6300, 555, 255));
    colorFrame_ = ChoiceFrame(this, names.colorFrame, Twips(4500, 6240, 1635, 375));
    const QString colorTip = QStringLiteral("カラーを選択してください。");
    colorOptions_[0] = OptionButton(colorFrame_, names.colorOption, 0, QStringLiteral("カラー"), 0, colorTip);
    colorOptions_[1] = OptionButton(colorFrame_, names.colorOption, 1, QStringLiteral("白黒"), 780, colorTip);
    // The labels keep their own background whatever the panel's colour.
    SetBackColour(zoomLabel_, ColourCode::ButtonFace);
    SetBackColour(colorLabel_, ColourCode::ButtonFace);
    // Hidden options still count: the colour option is checked below either way, so Monochrome()
    // is false on a panel that doesn't show the choice.
    colorLabel_->setVisible(names.colorShown);
    for (QRadioButton* option : colorOptions_)
        option->setVisible(names.colorShown);

    print_ = new QPushButton(QString::fromUtf16(names.printCaption), this);
    print_->setObjectName(QLatin1String(names.print));
    print_->setGeometry(Twips(8340, 6180, 1875, PrintButtonHeight));
    print_->setToolTip(QString::fromUtf16(names.printTooltip));

    for (int i = 0; i < 3; ++i)
        connect(zoomOptions_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the option being switched off; reacting only to the one
            // switched on gives one run per choice.
            if (on)
                ZoomChosen(i);
        });
    for (QRadioButton* option : colorOptions_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ColorChosen();
        });
    connect(print_, &QPushButton::clicked, this, [this] { PrintClicked(); });
    // Bar values run from 0 down to a negative overhang, so a value is the canvas position itself:
    // -394 shifts the page 394 pixels to the left.
    connect(hsb_, &ViewScrollBar::Change, this, [this] { GuardHandler([this] { canvas_->move(hsb_->Value(), canvas_->y()); }); });
    connect(vsb_, &ViewScrollBar::Change, this, [this] { GuardHandler([this] { canvas_->move(canvas_->x(), vsb_->Value()); }); });

    SetBackColour(this, backColor_);
    SetBackColour(zoomFrame_, backColor_);
    SetBackColour(colorFrame_, backColor_);
    GuardHandler([this, saved] {
        // This toggle runs ZoomChosen(1), which makes the 21.0 by 29.8 cm page. The panel isn't
        // visible yet, so no report runs.
        zoomOptions_[1]->setChecked(true);
        // Colour is the choice the panel is built with, not a click.
        const QSignalBlocker quiet(colorOptions_[0]);
        // ColorChosen has no visibility check and would run the report from inside the
        // constructor, hence the blocked signal. The buddy it would have set is set by hand next.
        colorOptions_[0]->setChecked(true);
        colorLabel_->setBuddy(colorOptions_[0]);
        if (saved)
            ReadProperties(*saved);
    });
}

void PreviewPanel::SetBackColor(quint32 color)
{
    backColor_ = color;
    SetBackColour(this, color);
    SetBackColour(zoomFrame_, color);
    SetBackColour(colorFrame_, color);
    emit PropertyChanged(KeyBackColor);
}

void PreviewPanel::ReadProperties(const PropertyBag& bag)
{
    backColor_ = ReadColorProperty(bag, KeyBackColor, DefaultBackColor);
    SetBackColour(this, backColor_);
}

void PreviewPanel::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty(KeyBackColor, backColor_, DefaultBackColor);
}

bool PreviewPanel::Monochrome() const
{
    return colorOptions_[1]->isChecked();
}

void PreviewPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    GuardHandler([this] { Layout(); });
}

void PreviewPanel::Layout()
{
    const int w = width() * TwipsPerPixel;
    const int h = height() * TwipsPerPixel;
    // A panel 6735 twips high gives 6735 - 255 - 555 = 5925, so the bar ends at 6180, level with
    // the top of the print button.
    const int barsTop = h - BarSize - BottomStrip;
    const int barsLeft = w - BarSize - BarGap;
    hsb_->setGeometry(Twips(0, barsTop, std::max(0, barsLeft), BarSize));
    vsb_->setGeometry(Twips(barsLeft, 0, BarSize, std::max(0, barsTop)));
    corner_->setGeometry(Twips(barsLeft, barsTop, BarSize, BarSize));
    // The corner's pixel position is the viewport's size, so the corner must be placed first. The
    // clamps avoid negative sizes on a very small panel.
    view_->setGeometry(0, 0, std::max(0, corner_->x()), std::max(0, corner_->y()));
    UpdateScrollBars();
}

// Each bar runs from 0 down to what the canvas overhangs, 0 to 0 when it fits.
void PreviewPanel::UpdateScrollBars()
{
    // A viewport of 410 pixels on a canvas of 794 gives a range of 0 to -384, a large change of
    // 410 and a small change of 20 (20.5 to even).
    auto update = [](ViewScrollBar* bar, int viewport, int canvas) {
        bar->SetMin(0);
        bar->SetMax(std::min(0, RoundEven(viewport - canvas)));
        bar->SetValue(0);
        const int large = RoundEven(viewport);
        bar->SetLargeChange(large);
        bar->SetSmallChange(RoundEven(large / 20.0));
    };
    update(hsb_, view_->width(), canvas_->width());
    update(vsb_, view_->height(), canvas_->height());
}

void PreviewPanel::ZoomChosen(int index)
{
    // Sizing and drawing are guarded apart: if sizing fails, nothing is drawn on a page of
    // uncertain size.
    const bool sized = GuardHandler([this, index] {
        zoom_ = index;
        // Back to the origin, to agree with the bars, which UpdateScrollBars sets to 0.
        canvas_->move(0, 0);
        canvas_->SetPageSize(ZoomSizes[index].width, ZoomSizes[index].height);
        UpdateScrollBars();
        zoomLabel_->setBuddy(zoomOptions_[index]);
    });
    if (!sized)
        return;
    // A failed redraw after a zoom change goes unreported.
    IgnoreHandlerErrors([this] {
        if (isVisible())
            DoPreview();
    });
}

void PreviewPanel::ColorChosen()
{
    GuardHandler([this] {
        // The label's access key leads to its buddy, so the buddy follows the checked option.
        colorLabel_->setBuddy(colorOptions_[Monochrome() ? 1 : 0]);
        DoPreview();
    });
}

void PreviewPanel::PrintClicked()
{
    GuardHandler([this] { DoPrint(); });
}

std::unique_ptr<IPrintCommander> PreviewPanel::NewReport() const
{
    // Each run gets a fresh report. DoPrint calls this twice, so nothing its trial run leaves in a
    // report can reach the printed one.
    return factory_(game_);
}

#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class Game;
class IPrintCommander;
class PropertyBag;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class ViewScrollBar;

// The page held by the preview: a retained picture at 96 dots per inch,
// shown as it was drawn; scrolling and repainting never run the report.
class PreviewCanvas : public QWidget
{
public:
    explicit PreviewCanvas(QWidget* parent);
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    // A white picture of that size in centimetres; the widget takes its size.
    void SetPageSize(double widthCm, double heightCm);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// Makes the report for a run and gives it the game; released after the run.
using ReportFactory = std::function<std::unique_ptr<IPrintCommander>(Game&)>;

// The names and captions that tell the two preview panels apart.
struct PreviewPanelNames {
    const char* view;
    const char* canvas;
    const char* vsb;
    const char* hsb;
    const char* corner;
    const char* zoomLabel;
    const char16_t* zoomCaption;
    const char* zoomFrame;
    bool zoomFrameTooltip;
    const char* zoomOption;
    const char* colorLabel;
    const char16_t* colorCaption;
    const char* colorFrame;
    const char* colorOption;
    bool colorShown;
    const char* print;
    const char16_t* printCaption;
    const char16_t* printTooltip;
};

// One report of the game it is given as a page on screen at 50, 100 or 200
// per cent, in colour or black and white, and printed on the default printer
// without a dialog.
class PreviewPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr quint32 DefaultBackColor = 0xC0FFC0;

    quint32 BackColor() const { return backColor_; }
    // The panel and both frames, then PropertyChanged("BackColor").
    void SetBackColor(quint32 color);
    // Only the panel's own background, as stored.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Draws the report of the game as it is now on the canvas; failures reach
    // the caller.
    void DoPreview();
    // Prints the report of the game as it is now on the default printer as one
    // page; false when there is no printer (the scorer is told so). A report
    // that fails sends nothing. Other failures reach the caller.
    bool DoPrint();

    void SetReportFactory(ReportFactory factory) { factory_ = std::move(factory); }

    PreviewCanvas* Canvas() const { return canvas_; }
    ViewScrollBar* VerticalBar() const { return vsb_; }
    ViewScrollBar* HorizontalBar() const { return hsb_; }
    // 0, 1 or 2: 50, 100 or 200 per cent.
    int Zoom() const { return zoom_; }
    bool Monochrome() const;

signals:
    void PropertyChanged(const QString& name);

protected:
    PreviewPanel(const PreviewPanelNames& names, ReportFactory factory, Game& game, QWidget* parent,
                 const PropertyBag* saved);
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void UpdateScrollBars();
    void ZoomChosen(int index);
    void ColorChosen();
    void PrintClicked();
    std::unique_ptr<IPrintCommander> NewReport() const;

    ReportFactory factory_;
    Game& game_;
    quint32 backColor_ = DefaultBackColor;
    int zoom_ = -1;
    QWidget* view_ = nullptr;
    PreviewCanvas* canvas_ = nullptr;
    ViewScrollBar* vsb_ = nullptr;
    ViewScrollBar* hsb_ = nullptr;
    QPushButton* corner_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QFrame* zoomFrame_ = nullptr;
    QRadioButton* zoomOptions_[3] = {};
    QLabel* colorLabel_ = nullptr;
    QFrame* colorFrame_ = nullptr;
    QRadioButton* colorOptions_[2] = {};
    QPushButton* print_ = nullptr;
};

// The message shown when the system has no printer to print on.
QString NoPrinterMessage();

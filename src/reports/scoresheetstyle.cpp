#include "reports/scoresheetstyle.h"

#include "reports/reportfont.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString Mincho = QStringLiteral("ＭＳ Ｐ明朝");
// The faces of the numbers in the narrow cells. The layout counts on
// half-width digits and letters, which the proportional faces standing in
// here do not have ("10" would break over two lines in a 0.4 cm cell); the
// fixed-pitch faces of the same family have them and the same kanji.
const QString GothicFixed = QStringLiteral("ＭＳ ゴシック");
const QString MinchoFixed = QStringLiteral("ＭＳ 明朝");

// The brace's box: BraceWidth by BraceHeight units, its point on the left.
constexpr double BraceWidth = 300;
constexpr double BraceHeight = 1000;

// A left brace as one filled outline: down the outer edge from the top tip
// to the point and on to the bottom tip, then back up the inner edge. With
// mirrored, the right brace.
QPicture BracePicture(bool mirrored)
{
    auto x = [mirrored](double value) { return mirrored ? BraceWidth - value : value; };
    QPainterPath path;
    path.moveTo(x(300), 0);
    path.cubicTo(x(200), 0, x(130), 40, x(130), 120);
    path.lineTo(x(130), 400);
    path.cubicTo(x(130), 460, x(80), 490, x(0), 500);
    path.cubicTo(x(80), 510, x(130), 540, x(130), 600);
    path.lineTo(x(130), 880);
    path.cubicTo(x(130), 960, x(200), 1000, x(300), 1000);
    path.lineTo(x(300), 975);
    path.cubicTo(x(220), 975, x(175), 945, x(175), 870);
    path.lineTo(x(175), 610);
    path.cubicTo(x(175), 550, x(140), 515, x(70), 500);
    path.cubicTo(x(140), 485, x(175), 450, x(175), 390);
    path.lineTo(x(175), 130);
    path.cubicTo(x(175), 55, x(220), 25, x(300), 25);
    path.closeSubpath();

    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.end();
    // Stretching goes by this box, not by where the ink happens to end.
    picture.setBoundingRect(QRect(0, 0, int(BraceWidth), int(BraceHeight)));
    return picture;
}

} // namespace

ScoreSheetStyle::ScoreSheetStyle()
    : lblTitle(ReportFont(Gothic, 15.75))
    , lblCaption(ReportFont(Mincho, 9.75))
    , lblValue(ReportFont(GothicFixed, 9.75))
    , lblTeamName(ReportFont(Gothic, 12, true))
    , lblTeamScore(ReportFont(Gothic, 14.25))
    , lblCaptionSmall(ReportFont(MinchoFixed, 8.25))
    , lblCaptionXSmall(ReportFont(Mincho, 6))
    , lblCaptionXXSmall(ReportFont(Mincho, 3))
    , lblValueXSmall(ReportFont(Gothic, 6))
    , lblValueProportional(ReportFont(Gothic, 9.75))
    , picLeftParen(BracePicture(false))
    , picRightParen(BracePicture(true))
{
}

/*
 * Builds the dialog that shows the program's name, version, web page and mail address. The
 * constructor places the widgets at fixed positions and calls Form_Load at the end, which writes
 * the version into a label that must exist by then. The dialog deletes itself when closed, so it
 * has to be created with new, and a plain pointer to it is no longer valid after closing.
 */
#include "console/window/frmversion.h"

#include "console/shared/consolelayout.h"
#include "console/window/supportinfo.h"
#include "util/ui/errorbox.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

// There is a dot after the major number but none between minor and revision: 1, 2 and 3 give "ver
// 1.23".
QString VersionText(int major, int minor, int revision)
{
    return QStringLiteral("ver %1.%2%3").arg(major).arg(minor).arg(revision);
}

QString ProgramVersionText()
{
    return VersionText(KORVEX_VERSION_MAJOR, KORVEX_VERSION_MINOR, KORVEX_VERSION_REVISION);
}

namespace {

// Reads like a label, but the address can be selected and copied.
QLineEdit* AddressBox(QWidget* parent, const char* name, const QString& text, const QRect& rect)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setGeometry(rect);
    // A read-only line edit keeps its field background; painting the base in the button colour
    // makes it blend in with the labels around it.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

} // namespace

frmVersion::frmVersion(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(QStringLiteral("Korvexのバージョン情報"));
    setFont(ConsoleFont(9));
    // Closing frees the dialog and its child widgets, so the code that opens it does not delete
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(6015, 2700));

    Picture1_ = new QLabel(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setGeometry(Twips(120, 120, 480, 480));
    Picture1_->setPixmap(ProgramIcon().pixmap(32, 32));

    auto blueBold = [this](const char* name, const QString& text, const QRect& rect) {
        QLabel* label = ConsoleLabel(this, name, text, rect, ConsoleFont(12, true));
        SetTextColour(label, ColourCode::Blue);
        return label;
    };
    Label1_ = blueBold("Label1", QStringLiteral("Korvex"), Twips(840, 240, 3675, 255));
    // Left empty here; Form_Load writes the text and widens the label if needed.
    lblVersion_ = blueBold("lblVersion", QString(), Twips(4680, 240, 1035, 255));
    ConsoleLabel(this, "Label4", QStringLiteral("Web page ："), Twips(360, 720, 975, 255));
    Text1_ = AddressBox(this, "Text1", SupportWebPage, Twips(1440, 720, 3375, 285));
    ConsoleLabel(this, "Label3", QStringLiteral("E-Mail ："), Twips(480, 1080, 855, 255));
    Text2_ = AddressBox(this, "Text2", SupportEMail, Twips(1440, 1080, 2535, 285));
    // The rectangle is 30 twips high and starts 15 above the given position, so the sunken line is
    // centred on it: for 1440 it covers 1425 to 1455.
    for (const auto& [name, top] : {std::pair{"Line1", 1440}, std::pair{"Line2", 2520}}) {
        auto* line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(Twips(120, top - 15, 5760, 30));
    }

    cmdCancel_ = new QPushButton(QStringLiteral("閉じる"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setToolTip(QStringLiteral("バージョン情報を閉じます。"));
    cmdCancel_->setGeometry(Twips(4920, 960, 975, 375));
    // Enter presses this button.
    cmdCancel_->setDefault(true);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { GuardHandler([this] { cmdCancel_Click(); }); });
    // The Tab key goes from the close button to the web page and then to the mail address. Both
    // boxes must have been created before this.
    setTabOrder(cmdCancel_, Text1_);
    setTabOrder(Text1_, Text2_);
    // Otherwise the focus could start in an address box.
    cmdCancel_->setFocus();

    Form_Load();
}

void frmVersion::Form_Load()
{
    // The text has to be set before the next step, because sizeHint() is measured from it.
    lblVersion_->setText(ProgramVersionText());
    // This face runs wider than the one the layout was drawn for.
    lblVersion_->resize(qMax(lblVersion_->width(), lblVersion_->sizeHint().width()), lblVersion_->height());
}

// Takes the same way out as the title bar's close box, so the dialog is deleted in both cases.
void frmVersion::cmdCancel_Click()
{
    close();
}

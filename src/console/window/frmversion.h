#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "ver " + major + "." + minor + revision, with nothing between the last two.
QString VersionText(int major, int minor, int revision);
// The program's own version (from the build).
QString ProgramVersionText();

// The modeless version box.
class frmVersion : public QDialog
{
    Q_OBJECT

public:
    explicit frmVersion(QWidget* parent = nullptr);

private:
    void Form_Load();
    void cmdCancel_Click();

    QLabel* Picture1_;
    QLabel* Label1_;
    QLabel* lblVersion_;
    QLineEdit* Text1_;
    QLineEdit* Text2_;
    QPushButton* cmdCancel_;
};

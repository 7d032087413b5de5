#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Edits one team's names as team text (one name per line, CR LF ended) and
// opens or saves it as a text file. Enter makes a new line and Esc does
// nothing; the close box counts as Cancel.
class dlgEditTeam : public QDialog
{
    Q_OBJECT

public:
    static const QString FileFilter;

    explicit dlgEditTeam(QWidget* parent = nullptr);

    // Fills the box.
    void SetText(const QString& text);
    // The box's text at the moment OK was pressed, or empty text.
    QString Text() const { return acceptedText_; }
    bool OKClick() const { return okClick_; }

    // The box's text now, with CR LF line ends.
    QString BoxText() const;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdOpen_Click();
    void cmdSave_Click();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The first line of the box, offered as the file name.
    QString OfferedFileName() const;

    QLabel* lblMember_ = nullptr;
    QPlainTextEdit* txtMember_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QString acceptedText_;
    bool okClick_ = false;
};

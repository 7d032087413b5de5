#pragma once

#include "util/seam.h"

#include <QFileDialog>
#include <QString>

#include <vector>

class QWidget;

// The two file dialogs every caller shares. fileName is offered in the name
// box; filter is "description|pattern" pairs joined by "|" (the first one is
// selected). Both return the chosen full path, or empty text when the user
// cancels or the dialog fails; neither throws. The save dialog never asks
// before replacing a file: a caller that must ask does so itself.
QString GetOpenFileName(QWidget* parent, const QString& fileName, const QString& filter);
QString GetSaveFileName(QWidget* parent, const QString& fileName, const QString& filter);

enum class FileDialogKind { Open, Save };

// Qt's name filters for a "description|pattern|…" text: a description that
// already ends in its patterns is kept as it is ("テキストファイル(*.txt)").
QStringList FileDialogNameFilters(const QString& filter);

// The dialog the two functions show (Qt's own widgets, never the desktop's):
// open accepts only an existing file, save only a name in an existing folder.
// A name holding "*" or "?" becomes the filter, as a pattern of the folder.
// Patterns match regardless of case, so "*.txt" shows "A.TXT" as well.
class KorvexFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    KorvexFileDialog(FileDialogKind kind, QWidget* parent, const QString& fileName, const QString& filterText);

    FileDialogKind Kind() const { return kind_; }
    // What accept() would refuse the chosen path for, or empty text.
    QString Refusal(const QString& path) const;

public slots:
    void accept() override;

private:
    FileDialogKind kind_;
};

// Seam in front of the dialogs; tests install one that answers.
class FileDialogSeam
{
public:
    virtual ~FileDialogSeam() = default;
    virtual QString Show(FileDialogKind kind, QWidget* parent, const QString& fileName, const QString& filter) = 0;
};

// Seam<FileDialogSeam>::Install(nullptr) restores the real dialogs.
using ScopedFileDialogSeam = Seam<FileDialogSeam>::Scoped;

#pragma once

#include "platform/filedialogs.h"

#include <vector>

// Records every dialog and answers from a queue (empty text, as a
// cancel, when the queue is empty).
class RecordingFileDialog : public FileDialogSeam
{
public:
    struct Shown
    {
        FileDialogKind kind;
        QWidget* parent;
        QString fileName;
        QString filter;
    };

    QString Show(FileDialogKind kind, QWidget* parent, const QString& fileName, const QString& filter) override;

    std::vector<Shown> shown;
    std::vector<QString> answers;
};

/*
 * Show opens nothing: it notes the call first, then hands out the answers oldest first, each once.
 */
#include "support/recordingfiledialog.h"

QString RecordingFileDialog::Show(FileDialogKind kind, QWidget* parent, const QString& fileName, const QString& filter)
{
    shown.push_back({kind, parent, fileName, filter});
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

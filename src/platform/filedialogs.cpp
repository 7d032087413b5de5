/*
 * Asks the user for a file to open or a name to save under. Both public functions go through Show,
 * which asks an installed seam if there is one and otherwise runs a KorvexFileDialog until it
 * closes. The constructor sets up labels, filters and the offered name. On each confirmation
 * accept() then either turns a pattern into the filter, shows a refusal and stays open, or hands
 * over to Qt.
 */
#include "platform/filedialogs.h"

#include "platform/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

QString Show(FileDialogKind kind, QWidget* parent, const QString& fileName, const QString& filter) noexcept
{
    // The function is noexcept, so an exception that got out would end the program. One thrown by
    // the seam or the dialog becomes empty text, the same answer as a cancel.
    try {
        if (FileDialogSeam* seam = Seam<FileDialogSeam>::Installed())
            return seam->Show(kind, parent, fileName, filter);
        // On the heap: closing the parent while the dialog is open deletes it.
        QPointer<KorvexFileDialog> dialog = new KorvexFileDialog(kind, parent, fileName, filter);
        const int answer = dialog->exec();
        // exec() runs its own event loop, in which the dialog can be destroyed. The QPointer is
        // null then, and reading the selection would touch freed memory.
        if (!dialog)
            return {};
        const QString chosen = answer == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        // Deleted only after the selection has been read. Without this the dialog would live on as
        // long as its parent, or for good if it has none.
        delete dialog.data();
        return chosen;
    } catch (...) {
        return {};
    }
}

bool HasWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

} // namespace

QStringList FileDialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Takes the parts in pairs and drops a last part without a partner: "A|*.a|B" gives one
    // filter. Empty text splits into a single empty part and gives none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // Qt separates patterns by spaces, so "Text|*.txt;*.csv" becomes "Text (*.txt *.csv)",
        // while "Text(*.txt)|*.txt" keeps its description unchanged.
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ').simplified();
        if (description.endsWith(u'(' + patterns + u')'))
            filters.append(description);
        else
            filters.append(description + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

KorvexFileDialog::KorvexFileDialog(FileDialogKind kind, QWidget* parent, const QString& fileName,
                                   const QString& filterText)
    : QFileDialog(parent)
    , kind_(kind)
{
    setObjectName(QStringLiteral("dlgOpenSave"));
    // Qt wants this option set before the other properties of the dialog.
    setOption(QFileDialog::DontUseNativeDialog);
    if (kind == FileDialogKind::Open) {
        setWindowTitle(QStringLiteral("ファイルを開く"));
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
    } else {
        setWindowTitle(QStringLiteral("名前を付けて保存"));
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite);
    }
    // Qt's own labels are English unless a translation is installed.
    setLabelText(QFileDialog::LookIn, QStringLiteral("ファイルの場所:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名(&N):"));
    setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
    setLabelText(QFileDialog::Accept, kind == FileDialogKind::Open ? QStringLiteral("開く(&O)") : QStringLiteral("保存(&S)"));
    setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    // A name typed without an extension is used as typed.
    setDefaultSuffix(QString());
    // Without QDir::CaseSensitive the patterns match "A.TXT" too.
    setFilter(filter() & ~QDir::CaseSensitive);
    const QStringList nameFilters = FileDialogNameFilters(filterText);
    if (!nameFilters.isEmpty()) {
        setNameFilters(nameFilters);
        selectNameFilter(nameFilters.first());
    }
    const QFileInfo offered(fileName);
    // The slash is required because QFileInfo resolves a bare name against the working directory,
    // which would move the dialog there. "/games/a.txt" opens /games with "a.txt" in the name box
    // if that folder exists; otherwise the text is offered whole.
    if (fileName.contains(u'/') && offered.absoluteDir().exists()) {
        setDirectory(offered.absolutePath());
        selectFile(offered.fileName());
    } else if (!fileName.isEmpty()) {
        selectFile(fileName);
    }
}

QString KorvexFileDialog::Refusal(const QString& path) const
{
    // Empty text means no objection here, not that the path names a file: accept() deals with
    // patterns itself.
    if (path.isEmpty() || HasWildcard(QFileInfo(path).fileName()))
        return {};
    const QFileInfo chosen(path);
    if (chosen.isDir())
        return {}; // the dialog opens the folder
    if (kind_ == FileDialogKind::Open)
        return chosen.isFile() ? QString() : QStringLiteral("ファイルが見つかりません。ファイル名を確認してください。");
    // For saving, the file itself may be missing, but the folder that would hold it must exist.
    return QFileInfo(chosen.absolutePath()).isDir() ? QString()
                                                    : QStringLiteral("フォルダが見つかりません。フォルダ名を確認してください。");
}

void KorvexFileDialog::accept()
{
    const QString path = selectedFiles().value(0);
    // A pattern typed as the name is no file: the folder's files matching it
    // are shown instead, so "*" lists a game saved without ".txt".
    if (const QFileInfo typed(path); HasWildcard(typed.fileName())) {
        if (typed.absoluteDir() != directory())
            setDirectory(typed.absolutePath());
        // Replaces the filters set by the constructor with this one pattern. The dialog stays
        // open, since the base accept() is not called.
        setNameFilter(typed.fileName());
        return;
    }
    const QString refusal = Refusal(path);
    if (!refusal.isEmpty()) {
        ShowMessageBox(this, MessageIcon::Exclamation, windowTitle(), QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + refusal);
        return;
    }
    // Reached with a path that passed Refusal, which includes a folder: Qt enters that instead of
    // closing.
    QFileDialog::accept();
}

QString GetOpenFileName(QWidget* parent, const QString& fileName, const QString& filter)
{
    return Show(FileDialogKind::Open, parent, fileName, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& fileName, const QString& filter)
{
    return Show(FileDialogKind::Save, parent, fileName, filter);
}


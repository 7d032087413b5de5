// The main window's file commands: new, open, save, print, exit and the
// question before closing. The decisions are FileCommands'; this file hands
// it the window.
#include "console/window/frmmain.h"

#include "console/window/filecommands.h"
#include "console/previews/panelboxscorepreview.h"
#include "console/previews/panelpreview.h"
#include "console/registration/panelregist.h"
#include "model/game.h"
#include "model/startup.h"
#include "platform/filedialogs.h"

// The window as the file commands see it.
class MainWindowFileHost final : public FileCommandsHost
{
public:
    explicit MainWindowFileHost(frmMain& window)
        : window_(window)
    {
    }

    QWidget* CommandOwner() override { return &window_; }
    void PauseIfRunning() override { window_.PauseIfRunning(); }
    // A field that still has the focus may hold text the game has not taken yet; the panel hands
    // it over here, so a command that reads the game sees what was typed.
    void CommitEditedField() override { window_.PanelRegist_->CommitEditing(); }
    void ClearStarterOrder() override { window_.PanelRegist_->nPiSMClickOrder_ClearAll(); }
    void SetStandbyState() override { window_.SetStandbyState(); }
    void SetGameOverState() override { window_.SetGameOverState(); }
    void RefreshAll() override { window_.RefreshAll(); }
    void SelectPage(Page page) override { window_.SelectPage(page); }
    QString GetOpenFileName(const QString& fileName, const QString& filter) override
    {
        // Goes through the window's own method so that the dialog gets the window as its parent.
        return window_.GetOpenFileName(fileName, filter);
    }
    QString GetSaveFileName(const QString& fileName, const QString& filter) override
    {
        return window_.GetSaveFileName(fileName, filter);
    }
    void PrintScoreSheet() override { window_.PanelPreview_->DoPrint(); }
    void PrintBoxScore() override { window_.PanelBoxscorePreview_->DoPrint(); }

private:
    // Not owned. The window keeps this host in fileHost_, and the host must not be used after the
    // window is gone.
    frmMain& window_;
};

// Makes a fresh FileCommands for each call, while the host behind it is created on the first call
// and then reused. The game is looked up again every time, so a command works on whatever
// gmCurrent_ points to at that moment.
FileCommands frmMain::Files()
{
    if (!fileHost_)
        fileHost_ = std::make_unique<MainWindowFileHost>(*this);
    // While gmCurrent_ is still null the commands work on CurrentGame() instead, so this can be
    // called before the window has its game.
    return FileCommands(gmCurrent_ ? *gmCurrent_ : CurrentGame(), *fileHost_);
}

void frmMain::mnuFileNew_Click()
{
    Files().New();
}

void frmMain::mnuFileOpen_Click()
{
    Files().Open();
}

void frmMain::mnuFileSave_Click()
{
    Files().Save();
}

void frmMain::mnuFileSaveAs_Click()
{
    Files().SaveAs();
}

void frmMain::mnuFilePrint_Click()
{
    Files().PrintScoreSheet();
}

void frmMain::mnuBoxscorePrint_Click()
{
    Files().PrintBoxScore();
}

void frmMain::mnuFileExit_Click()
{
    // As the close box does: the question comes from closeEvent.
    close();
}

// The leading :: is needed: without it the name would find this two-argument member, and the call
// with three arguments would not compile.
QString frmMain::GetOpenFileName(const QString& FileName, const QString& Filter)
{
    return ::GetOpenFileName(this, FileName, Filter);
}

QString frmMain::GetSaveFileName(const QString& FileName, const QString& Filter)
{
    return ::GetSaveFileName(this, FileName, Filter);
}

void frmMain::LoadGame(const QString& name)
{
    Files().LoadGame(name);
}

bool frmMain::SaveGame(bool saveAs)
{
    return Files().SaveGame(saveAs);
}

// The answer of FileCommands is passed on unchanged; no decision about closing is taken here.
bool frmMain::Form_QueryUnload()
{
    return Files().QueryUnload();
}

#pragma once

#include "console/shared/pages.h"

#include <QString>

class Game;
class QWidget;

// The filter every caller of the file dialogs passes: one entry, ".txt" files.
inline const QString GameFileFilter = QStringLiteral("テキストファイル(*.txt)|*.txt");

// What the file commands need of the window around them.
class FileCommandsHost
{
public:
    virtual ~FileCommandsHost() = default;

    virtual QWidget* CommandOwner() = 0;
    virtual void PauseIfRunning() = 0;
    // The field being edited on the registration page reaches the game.
    virtual void CommitEditedField() = 0;
    // The registration panel forgets the order its starters were marked in.
    virtual void ClearStarterOrder() = 0;
    virtual void SetStandbyState() = 0;
    virtual void SetGameOverState() = 0;
    virtual void RefreshAll() = 0;
    virtual void SelectPage(Page page) = 0;
    virtual QString GetOpenFileName(const QString& fileName, const QString& filter) = 0;
    virtual QString GetSaveFileName(const QString& fileName, const QString& filter) = 0;
    virtual void PrintScoreSheet() = 0;
    virtual void PrintBoxScore() = 0;
};

// New, Open, Save, Save As, the two prints and the question asked before a
// changed game is given up. Errors pass to the caller (the window's guarded
// handlers show them).
class FileCommands
{
public:
    FileCommands(Game& game, FileCommandsHost& host);

    void New();
    void Open();
    void Save();
    void SaveAs();
    void PrintScoreSheet();
    void PrintBoxScore();

    // Replaces the game by the file name, or by an empty game when name is
    // empty. A file that fails to read leaves the game and the console as
    // they were.
    void LoadGame(const QString& name);
    // False when the scorer cancelled the file dialog; true once both files
    // are written.
    bool SaveGame(bool saveAs);
    // Before the window closes: false keeps it open.
    bool QueryUnload();
    // The closing question for a changed game; false when the scorer
    // cancelled, or cancelled the save that Yes asked for.
    bool AskToSaveChanges();

private:
    // The scorer's last word on a command: clock paused, field committed.
    void Prepare();
    bool ConfirmOverwrite(const QString& name);

    Game& game_;
    FileCommandsHost& host_;
};

// The closing question's text for the game as it is named now.
QString SaveChangesQuestion(const Game& game);
// The name the save dialog offers: the game's own file, or for a game never
// saved its default name, made safe to use as one file name.
QString OfferedSaveName(const Game& game);

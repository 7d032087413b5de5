/*
 * Runs the file commands against the game, reaching the window only through its host. Each command
 * starts with Prepare, so the clock is paused and the edited field is in the game before the
 * changed flag is tested or anything is written or printed. New, Open and closing then pass
 * through AskToSaveChanges and go no further when it returns false. Loading and saving end in
 * LoadGame and SaveGame, which catch no errors.
 */
#include "console/window/filecommands.h"
#include "util/ui/errorbox.h"

#include "model/game.h"
#include "model/mconst.h"
#include "platform/messagebox.h"
#include "util/formattemplate.h"
#include "util/paths.h"

#include <QFileInfo>
#include <QGuiApplication>

QString SaveChangesQuestion(const Game& game)
{
    return FormatTemplate(QStringLiteral("'\\@\\' への変更を保存しますか？"), game.FileName());
}

QString OfferedSaveName(const Game& game)
{
    if (!game.Path().isEmpty())
        return game.FullName();
    // A "/" in the tournament title would make the default name a folder path.
    return OneFileName(game.FileName());
}

FileCommands::FileCommands(Game& game, FileCommandsHost& host)
    : game_(game)
    , host_(host)
{
}

void FileCommands::Prepare()
{
    host_.PauseIfRunning();
    host_.CommitEditedField();
}

void FileCommands::New()
{
    Prepare();
    if (!AskToSaveChanges())
        return;
    // Comes after the question, so a cancelled New keeps the order in which the starters were
    // marked.
    host_.ClearStarterOrder();
    LoadGame(QString());
}

void FileCommands::Open()
{
    Prepare();
    if (!AskToSaveChanges())
        return;
    const QString name = host_.GetOpenFileName(QString(), GameFileFilter);
    if (!name.isEmpty())
        LoadGame(name);
}

void FileCommands::Save()
{
    Prepare();
    SaveGame(false);
}

void FileCommands::SaveAs()
{
    Prepare();
    SaveGame(true);
}

void FileCommands::PrintScoreSheet()
{
    Prepare();
    host_.PrintScoreSheet();
}

void FileCommands::PrintBoxScore()
{
    Prepare();
    host_.PrintBoxScore();
}

void FileCommands::LoadGame(const QString& name)
{
    if (name.isEmpty()) {
        // The points after turnovers belong to the console and outlive a new game.
        const qint16 pointsA = game_.TeamATurnOverPoint();
        const qint16 pointsB = game_.TeamBTurnOverPoint();
        game_.Clear();
        game_.SetTeamATurnOverPoint(pointsA);
        game_.SetTeamBTurnOverPoint(pointsB);
    } else {
        // The reader replaces the game only once the whole file has read
        // well; an error leaves game, console and displays untouched.
        game_.ReadFile(name);
    }
    // Standby is set for every load, and a finished game is moved on from there. An error thrown
    // by ReadFile skips all of these steps, which is what leaves the console as it was.
    host_.SetStandbyState();
    host_.RefreshAll();
    if (game_.Quarter() == QuarterCode::GameOver)
        host_.SetGameOverState();
    host_.SelectPage(Page::Regist);
}

bool FileCommands::SaveGame(bool saveAs)
{
    QString name;
    if (!game_.Path().isEmpty() && !saveAs) {
        name = game_.FullName();
    } else {
        // The loop ends with a name that is new or confirmed, or with a cancelled dialog, which
        // returns before anything is written. A refused overwrite reopens the dialog with the
        // refused name, so the scorer can alter it instead of typing it again.
        QString offered = OfferedSaveName(game_);
        for (;;) {
            name = host_.GetSaveFileName(offered, GameFileFilter);
            if (name.isEmpty())
                return false;
            // The journal beside an existing game file goes with it, unseen.
            if (!QFileInfo::exists(name) || ConfirmOverwrite(name))
                break;
            offered = name;
        }
    }
    game_.WriteFile(name);
    return true;
}

bool FileCommands::ConfirmOverwrite(const QString& name)
{
    const QString text = ExtractFileName(name) + QStringLiteral(" は既に存在します。\n上書きしますか?");
    return ShowMessageBox(host_.CommandOwner(), MessageIcon::Exclamation, QStringLiteral("名前を付けて保存の確認"), text,
                          MessageButtons::YesNo) == MessageResult::Yes;
}

bool FileCommands::AskToSaveChanges()
{
    // An unchanged game passes without a question.
    if (!game_.IsDirty())
        return true;
    switch (ShowMessageBox(host_.CommandOwner(), MessageIcon::None, ApplicationTitle(),
                           SaveChangesQuestion(game_), MessageButtons::YesNoCancel)) {
    case MessageResult::No:
        return true;
    case MessageResult::Yes:
        // A game without a path gets the file dialog here, and cancelling that dialog also stops
        // the command that asked.
        return SaveGame(false);
    default:
        return false;
    }
}

bool FileCommands::QueryUnload()
{
    Prepare();
    return AskToSaveChanges();
}

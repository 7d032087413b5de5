#include "model/file_io.h"
#include "model/game.h"

#include "util/atomicfiles.h"
#include "util/paths.h"

#include <QHash>

namespace fileformat {
namespace {

const QString Colon = QStringLiteral("：");
const QString FieldSeparator = QStringLiteral("、");
const QString TournamentSection = QStringLiteral("大会情報");
const QString RulesSection = QStringLiteral("試合ルール");
const QString DateWritten = QStringLiteral("yyyy/MM/dd");
const QString DateRead = QStringLiteral("yyyy/M/d");
const QString Starter = QStringLiteral("スターティングメンバー");
const QString Captain = QStringLiteral("キャプテン");
constexpr int PlayerFieldCount = 7;

QString TeamSection(int teamIndex)
{
    return teamIndex == 0 ? QStringLiteral("チームＡ") : QStringLiteral("チームＢ");
}

QString TimeOutKey(int slot) { return QStringLiteral("チャージドタイムアウト%1").arg(slot); }
QString ElapsedKey(int slot) { return QStringLiteral("チャージドタイムアウト%1の経過時間").arg(slot); }
const QString TurnOverAKey = QStringLiteral("Aチームのターンオーバーポイント");
const QString TurnOverBKey = QStringLiteral("Bチームのターンオーバーポイント");

// A player field may not hold the field separator; the half-width form looks alike.
QString PlayerField(const QString& text)
{
    QString field = OneLine(text);
    field.replace(FieldSeparator, QStringLiteral("､"));
    return field;
}

class Writer
{
public:
    void Line(const QString& text) { text_ += OneLine(text) + CrLf; }
    void Value(const QString& key, const QString& value) { Line(key + Colon + value); }
    void Value(const QString& key, int value) { Value(key, QString::number(value)); }
    QString Text() const { return text_; }

private:
    QString text_;
};

void WriteTeam(Writer& out, const Game& game, int teamIndex)
{
    const ::Team& team = game.Team(teamIndex);
    out.Line(TeamSection(teamIndex));
    out.Value(QStringLiteral("チーム名"), team.Name());
    out.Value(QStringLiteral("コーチ名"), team.Coach().Name());
    out.Value(QStringLiteral("Ａコーチ名"), team.ACoach().Name());
    for (int slot = 1; slot <= TimeOutSlotCount; ++slot)
        out.Value(TimeOutKey(slot), team.TimeOutted(slot));
    for (int slot = 1; slot <= TimeOutSlotCount; ++slot)
        out.Value(ElapsedKey(slot), team.AnElapsedTime(slot));
    out.Value(TurnOverAKey, game.TeamATurnOverPoint());
    out.Value(TurnOverBKey, game.TeamBTurnOverPoint());
    for (int slot = 1; slot <= RosterSize; ++slot) {
        const ::Player& player = team.Player(slot);
        const QStringList fields{
            QString::number(player.UniformNumber()),
            PlayerField(player.Name()),
            player.IsStartingMember() ? Starter : QString(),
            player.IsCaptain() ? Captain : QString(),
            PlayerField(player.Position()),
            PlayerField(player.PlayTime()),
            PlayerField(player.LenovoStats()),
        };
        out.Value(QStringLiteral("選手%1").arg(slot), fields.join(FieldSeparator));
    }
}

// Reads one section's keys into changes; the value is checked now, stored later.
class Reader
{
public:
    explicit Reader(const QString& path)
        : path_(path)
    {
    }

    std::vector<GameFileChange> Read(const QStringList& lines)
    {
        for (int i = 0; i < lines.size(); ++i) {
            where_ = Location{path_, i + 1};
            ReadLine(lines[i]);
        }
        return std::move(changes_);
    }

private:
    enum class Section { None, Tournament, Rules, Team };

    void Change(std::function<void(Game&)> apply) { changes_.push_back({where_, std::move(apply)}); }

    void ReadLine(const QString& line)
    {
        const qsizetype colon = line.indexOf(Colon);
        const QString key = colon < 0 ? line : line.left(colon);
        const QString value = colon < 0 ? QString() : line.mid(colon + 1);
        if (key == TournamentSection) {
            section_ = Section::Tournament;
        } else if (key == RulesSection) {
            section_ = Section::Rules;
        } else if (key == TeamSection(0) || key == TeamSection(1)) {
            section_ = Section::Team;
            team_ = key == TeamSection(0) ? 0 : 1;
        } else if (colon >= 0) {
            // Lines before the first heading, and keys a section does not know, are ignored.
            switch (section_) {
            case Section::Tournament: ReadTournament(key, value); break;
            case Section::Rules: ReadRule(key, value); break;
            case Section::Team: ReadTeam(key, value); break;
            case Section::None: break;
            }
        }
    }

    void ReadTournament(const QString& key, const QString& value)
    {
        if (key == QStringLiteral("名称"))
            Change([value](Game& g) { g.SetTournamentTitle(value); });
        else if (key == QStringLiteral("No"))
            Change([value](Game& g) { g.SetTournamentNo(value); });
        else if (key == QStringLiteral("日付"))
            Change([date = ReadDate(value)](Game& g) { g.SetTournamentDate(date); });
        else if (key == QStringLiteral("時刻"))
            Change([value](Game& g) { g.SetTournamentTimeString(value); });
        else if (key == QStringLiteral("場所"))
            Change([value](Game& g) { g.SetTournamentPlace(value); });
        else if (key == QStringLiteral("クオーター"))
            Change([quarter = StringToQuarter(value)](Game& g) { g.SetQuarter(quarter); });
    }

    // A rule the console cannot run with is refused like an unreadable one.
    void ReadRule(const QString& key, const QString& value)
    {
        constexpr int Unlimited = std::numeric_limits<int>::max();
        if (key == QStringLiteral("ゲーム時間（分）"))
            Change([v = ReadWhole(value, 1, 99, where_)](Game& g) { g.Setting().SetQuarterMinutes(v); });
        else if (key == QStringLiteral("ショットクロック（秒）"))
            Change([v = ReadWhole(value, 1, 99, where_)](Game& g) { g.Setting().SetShotClockSecond(v); });
        else if (key == QStringLiteral("チームファウル（回）"))
            Change([v = ReadWhole(value, 1, Unlimited, where_)](Game& g) { g.Setting().SetTeamFoulMax(v); });
        else if (key == QStringLiteral("個人ファウル（回）"))
            Change([v = ReadWhole(value, 1, Unlimited, where_)](Game& g) { g.Setting().SetPlayerFoulMax(v); });
    }

    void ReadTeam(const QString& key, const QString& value)
    {
        const int t = team_;
        if (key == QStringLiteral("チーム名")) {
            Change([t, value](Game& g) { g.Team(t).SetName(value); });
        } else if (key == QStringLiteral("コーチ名")) {
            Change([t, value](Game& g) { g.Team(t).Coach().SetName(value); });
        } else if (key == QStringLiteral("Ａコーチ名")) {
            Change([t, value](Game& g) { g.Team(t).ACoach().SetName(value); });
        } else if (key == TurnOverAKey) {
            Change([v = ReadInt16(value, where_)](Game& g) { g.SetTeamATurnOverPoint(v); });
        } else if (key == TurnOverBKey) {
            Change([v = ReadInt16(value, where_)](Game& g) { g.SetTeamBTurnOverPoint(v); });
        } else if (key.startsWith(QStringLiteral("選手"))) {
            ReadPlayer(key.mid(2), value);
        } else if (const int slot = TimeOutSlots().value(key); slot > 0) {
            Change([t, slot, v = ReadInt16(value, where_)](Game& g) { g.Team(t).SetTimeOutted(slot, v); });
        } else if (const int slot = ElapsedSlots().value(key); slot > 0) {
            Change([t, slot, v = ReadInt16(value, where_)](Game& g) { g.Team(t).SetAnElapsedTime(slot, v); });
        }
    }

    void ReadPlayer(const QString& slotText, const QString& value)
    {
        const int slot = ReadInt32(slotText, where_);
        if (slot < 1 || slot > RosterSize)
            RaiseAt(ErrorNumber::OutOfRange, where_, QStringLiteral("選手の番号が 1 から %1 の範囲にありません:「%2」").arg(RosterSize).arg(slotText));
        const QStringList fields = value.split(FieldSeparator);
        if (fields.size() < PlayerFieldCount)
            RaiseAt(ErrorNumber::BadFileFormat, where_, QStringLiteral("選手の項目が足りません:「%1」").arg(value));
        const int number = ReadInt32(fields[0], where_);
        Change([t = team_, slot, number, fields](Game& g) {
            ::Player& player = g.Team(t).Player(slot);
            player.SetUniformNumber(number);
            player.SetName(fields[1]);
            player.SetIsStartingMember(!fields[2].isEmpty());
            player.SetIsCaptain(!fields[3].isEmpty());
            player.SetPosition(fields[4]);
            player.SetPlayTime(fields[5]);
            player.SetLenovoStats(fields[6]);
        });
    }

    QDate ReadDate(const QString& value) const
    {
        // A time of day after the date is accepted and dropped.
        const QString text = value.trimmed().section(QLatin1Char(' '), 0, 0);
        const QDate date = QDate::fromString(text, DateRead);
        if (!date.isValid())
            RaiseAt(ErrorNumber::TypeMismatch, where_, QStringLiteral("日付として読めません:「%1」").arg(value));
        return date;
    }

    static const QHash<QString, int>& TimeOutSlots()
    {
        static const QHash<QString, int> keys = SlotKeys(TimeOutKey);
        return keys;
    }

    static const QHash<QString, int>& ElapsedSlots()
    {
        static const QHash<QString, int> keys = SlotKeys(ElapsedKey);
        return keys;
    }

    static QHash<QString, int> SlotKeys(QString (*key)(int))
    {
        QHash<QString, int> keys;
        for (int slot = 1; slot <= TimeOutSlotCount; ++slot)
            keys.insert(key(slot), slot);
        return keys;
    }

    QString path_;
    Location where_;
    Section section_ = Section::None;
    int team_ = 0;
    std::vector<GameFileChange> changes_;
};

} // namespace

QString GameFileText(const Game& game)
{
    Writer out;
    out.Line(TournamentSection);
    out.Value(QStringLiteral("名称"), game.TournamentTitle());
    out.Value(QStringLiteral("No"), game.TournamentNo());
    out.Value(QStringLiteral("日付"), game.TournamentDate().toString(DateWritten));
    out.Value(QStringLiteral("時刻"), game.TournamentTimeString());
    out.Value(QStringLiteral("場所"), game.TournamentPlace());
    out.Value(QStringLiteral("クオーター"), QuarterToString(game.Quarter()));
    out.Line(RulesSection);
    out.Value(QStringLiteral("ゲーム時間（分）"), game.Setting().QuarterMinutes());
    out.Value(QStringLiteral("ショットクロック（秒）"), game.Setting().ShotClockSecond());
    out.Value(QStringLiteral("チームファウル（回）"), game.Setting().TeamFoulMax());
    out.Value(QStringLiteral("個人ファウル（回）"), game.Setting().PlayerFoulMax());
    WriteTeam(out, game, 0);
    WriteTeam(out, game, 1);
    return out.Text();
}

std::vector<GameFileChange> ParseGameFile(const QStringList& lines, const QString& path)
{
    return Reader(path).Read(lines);
}

} // namespace fileformat

namespace {

// Stores what was read into a game just cleared: the game file's values, the
// starters on court, then the journal replayed.
void Fill(Game& game, const std::vector<fileformat::GameFileChange>& changes,
          const std::vector<fileformat::JournalLine>& journal)
{
    for (const fileformat::GameFileChange& change : changes) {
        try {
            change.apply(game);
        } catch (const KorvexError& error) {
            fileformat::ReRaiseAt(error, change.where);
        }
    }
    game.Team(0).ApplyStartingMember();
    game.Team(1).ApplyStartingMember();
    fileformat::ApplyJournal(game, journal);
}

} // namespace

QString Game::JournalFilePath() const
{
    return fileformat::JournalPathFor(path_, fileName_);
}

void Game::WriteFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    path_ = ExtractDirectory(fileName);
    fileName_ = ExtractFileName(fileName);
    // Both files are complete before either replaces its old copy.
    WriteFilesAtomically({
        PendingFile{FullName(), EncodeCp932(fileformat::GameFileText(*this))},
        PendingFile{JournalFilePath(), EncodeCp932(fileformat::JournalFileText(*this))},
    });
    ClearDirty();
}

void Game::ReadFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    const QString directory = ExtractDirectory(fileName);
    const QString name = ExtractFileName(fileName);
    const QString gamePath = directory + name;
    const QString journalPath = fileformat::JournalPathFor(directory, name);
    const auto changes = fileformat::ParseGameFile(fileformat::ReadLines(gamePath), gamePath);
    const auto journal = fileformat::ParseJournalFile(fileformat::ReadLines(journalPath), journalPath);

    // A trial run on a game of its own finds what the model refuses, so a
    // failed open leaves this game as it was.
    {
        Game trial;
        trial.Init();
        trial.Clear();
        Fill(trial, changes, journal);
    }

    Clear();
    Fill(*this, changes, journal);
    path_ = directory;
    fileName_ = name;
    ClearDirty();
}

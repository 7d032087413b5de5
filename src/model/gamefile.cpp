/*
 * Turns a game into the text of its game file and back, and saves or opens that file together with
 * its journal. On saving, Game::WriteFile lets Writer build the text in memory, encodes and checks
 * both files, then replaces them together. On opening, Reader turns the text into a list of
 * deferred changes, which Fill applies first to a trial game and then to the real one, followed by
 * the starters and the journal. Writer and Reader share the key constants and the rule table, so a
 * key altered there changes for both directions at once.
 */
#include "model/file_io.h"
#include "model/game.h"

#include "util/atomicfiles.h"
#include "util/paths.h"

#include <QHash>

namespace fileformat {
namespace {

// Both separators are part of the file format. A line is cut at its first Colon into key and
// value; a player's value is then cut at FieldSeparator.
const QString Colon = QStringLiteral("：");
const QString FieldSeparator = QStringLiteral("、");
const QString TournamentSection = QStringLiteral("大会情報");
const QString RulesSection = QStringLiteral("試合ルール");
// Only the writing side uses these two marks. ReadPlayer takes any non-empty text in their places
// as a yes.
const QString Starter = QStringLiteral("スターティングメンバー");
const QString Captain = QStringLiteral("キャプテン");
constexpr int PlayerFieldCount = 7;

// The result is a heading and also the prefix that keeps the two teams' changes apart in Reader.
// Any index but 0 gives the second team.
QString TeamSection(int teamIndex)
{
    return teamIndex == 0 ? QStringLiteral("チームＡ") : QStringLiteral("チームＢ");
}

QString TimeOutKey(int slot) { return QStringLiteral("チャージドタイムアウト%1").arg(slot); }
// Begins with the whole text of TimeOutKey for the same slot, so readers must compare complete
// keys; a prefix test would mistake an elapsed time for a time-out.
QString ElapsedKey(int slot) { return QStringLiteral("チャージドタイムアウト%1の経過時間").arg(slot); }
const QString TurnOverAKey = QStringLiteral("Aチームのターンオーバーポイント");
const QString TurnOverBKey = QStringLiteral("Bチームのターンオーバーポイント");

// A player field may not hold the field separator; the half-width form looks alike.
QString PlayerField(const QString& text)
{
    QString field = OneLine(text);
    // Without this, a name such as "X、Y" would be split on reading: "X" becomes the name, and "Y"
    // lands in the starter field, where any text marks the player as a starter.
    field.replace(FieldSeparator, QStringLiteral("､"));
    return field;
}

// Collects lines in memory, so the complete text exists for checking before a file is touched.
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
    // Both points belong to the game, yet they are written in each team's section. ReadTeam stores
    // them under a key without the team, so the copies collapse into one change per point.
    out.Value(TurnOverAKey, game.TeamATurnOverPoint());
    out.Value(TurnOverBKey, game.TeamBTurnOverPoint());
    // Empty roster slots are written too, with -1 as their number, so the file holds a line for
    // all 18 slots.
    for (int slot = 1; slot <= RosterSize; ++slot) {
        const ::Player& player = team.Player(slot);
        // The order is fixed: ReadPlayer picks these fields by index 0 to 6, and PlayerFieldCount
        // must equal their number. An unset mark stays as an empty field to keep the later ones in
        // place.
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

    // Good for one call per Reader, because the collected changes are moved out at the end and the
    // section state is not reset.
    std::vector<GameFileChange> Read(const QString& text)
    {
        LineReader lines(text);
        int number = 0;
        for (QStringView line; lines.Next(line);) {
            // Set before the line is read, since the value checks report it and Change copies it
            // for errors that appear only when the change is applied. Lines count from 1.
            where_ = Location{path_, ++number};
            ReadLine(line.toString());
        }
        // Tested after the loop, so an empty text ends here as well.
        if (!headingFound_)
            throw KorvexError(ErrorNumber::BadFileFormat, QStringLiteral("Korvex"),
                              QStringLiteral("ゲームファイルではありません: 見出し（大会情報、試合ルール、チームＡ、チームＢ）が一つもありません。"
                                             "文字コードがシフト JIS でないファイルもこうなります。（%1）")
                                  .arg(QDir::toNativeSeparators(path_)));
        return std::move(changes_);
    }

private:
    enum class Section { None, Tournament, Rules, Team };

    // One change per thing it sets: a key read again replaces the earlier
    // value, so that a long file of repeated lines holds no more than a short one.
    void Change(const QString& target, std::function<void(Game&)> apply)
    {
        // targets_ maps a target to its index in changes_. An index stays valid when the vector
        // grows, where a pointer would not.
        const auto found = targets_.constFind(target);
        if (found == targets_.constEnd()) {
            // Must come before push_back: the size at this moment is the index the new change will
            // get.
            targets_.insert(target, changes_.size());
            changes_.push_back({where_, std::move(apply)});
        } else {
            // The later value takes over the earlier one's place in the order, but carries its own
            // line for error messages.
            changes_[found.value()] = {where_, std::move(apply)};
        }
    }

    void ReadLine(const QString& line)
    {
        // Only the first colon cuts, so a value may hold more of them: "場所：X：Y" gives the key "場所"
        // and the value "X：Y".
        const qsizetype colon = line.indexOf(Colon);
        const QString key = colon < 0 ? line : line.left(colon);
        const QString value = colon < 0 ? QString() : line.mid(colon + 1);
        // Headings are tested before the section's keys, whichever section is open, so sections
        // may come in any order or appear twice.
        if (key == TournamentSection) {
            section_ = Section::Tournament;
            headingFound_ = true;
        } else if (key == RulesSection) {
            section_ = Section::Rules;
            headingFound_ = true;
        } else if (key == TeamSection(0) || key == TeamSection(1)) {
            section_ = Section::Team;
            team_ = key == TeamSection(0) ? 0 : 1;
            headingFound_ = true;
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
        // The lambdas hold copies because they run after this line's strings are gone. Date and
        // quarter are converted here, so an unreadable date is reported while reading; an unknown
        // quarter text becomes 0, the practice period.
        if (key == QStringLiteral("名称"))
            Change(key, [value](Game& g) { g.SetTournamentTitle(value); });
        else if (key == QStringLiteral("No"))
            Change(key, [value](Game& g) { g.SetTournamentNo(value); });
        else if (key == QStringLiteral("日付"))
            Change(key, [date = ReadDate(value)](Game& g) { g.SetTournamentDate(date); });
        else if (key == QStringLiteral("時刻"))
            Change(key, [value](Game& g) { g.SetTournamentTimeString(value); });
        else if (key == QStringLiteral("場所"))
            Change(key, [value](Game& g) { g.SetTournamentPlace(value); });
        else if (key == QStringLiteral("クオーター"))
            Change(key, [quarter = StringToQuarter(value)](Game& g) { g.SetQuarter(quarter); });
    }

    void ReadRule(const QString& key, const QString& value)
    {
        for (const RuleField& rule : RuleFields()) {
            if (key == rule.key) {
                // ReadWhole runs while the lambda is being created, so a value it refuses is
                // reported at this line. The setter is kept as a member pointer and called on the
                // settings of whichever game the change is applied to.
                Change(key, [v = ReadWhole(value, rule.range, where_), set = rule.set](Game& g) { (g.Setting().*set)(v); });
                return;
            }
        }
    }

    void ReadTeam(const QString& key, const QString& value)
    {
        const int t = team_;
        // The team prefix keeps the same key in the two team sections from replacing each other's
        // change.
        const QString target = TeamSection(t) + key;
        if (key == QStringLiteral("チーム名")) {
            Change(target, [t, value](Game& g) { g.Team(t).SetName(value); });
        } else if (key == QStringLiteral("コーチ名")) {
            Change(target, [t, value](Game& g) { g.Team(t).Coach().SetName(value); });
        } else if (key == QStringLiteral("Ａコーチ名")) {
            Change(target, [t, value](Game& g) { g.Team(t).ACoach().SetName(value); });
        } else if (key == TurnOverAKey) {
            Change(key, [v = ReadInt16(value, where_)](Game& g) { g.SetTeamATurnOverPoint(v); });
        } else if (key == TurnOverBKey) {
            Change(key, [v = ReadInt16(value, where_)](Game& g) { g.SetTeamBTurnOverPoint(v); });
        } else if (key.startsWith(QStringLiteral("選手"))) {
            // Drops the two characters of "選手", so "選手12" passes on "12".
            ReadPlayer(key.mid(2), value);
        } else if (const int slot = TimeOutSlots().value(key); slot > 0) {
            // The lookup gives 0 for an unknown key, and slots start at 1, so the test slot > 0
            // also means the key was found.
            Change(target, [t, slot, v = ReadInt16(value, where_)](Game& g) { g.Team(t).SetTimeOutted(slot, v); });
        } else if (const int slot = ElapsedSlots().value(key); slot > 0) {
            Change(target, [t, slot, v = ReadInt16(value, where_)](Game& g) { g.Team(t).SetAnElapsedTime(slot, v); });
        }
    }

    void ReadPlayer(const QString& slotText, const QString& value)
    {
        const QString team = TeamSection(team_);
        const int slot = ReadInt32(slotText, where_, team + QStringLiteral("の選手の番号"));
        if (slot < 1 || slot > RosterSize)
            RaiseAt(ErrorNumber::OutOfRange, where_,
                    QStringLiteral("%1の選手の番号が 1 から %2 の範囲にありません:").arg(team).arg(RosterSize) + Quote(slotText));
        const QString subject = QStringLiteral("%1の選手 %2").arg(team).arg(slot);
        // Empty fields are kept by split, so a player without marks still has his position at
        // index 4.
        const QStringList fields = value.split(FieldSeparator);
        // Fewer than seven fields are refused; extra ones at the end are ignored.
        if (fields.size() < PlayerFieldCount)
            RaiseAt(ErrorNumber::BadFileFormat, where_,
                    QStringLiteral("%1 の項目が足りません（%2 個、%3 個必要です）:").arg(subject).arg(fields.size()).arg(PlayerFieldCount)
                        + Quote(value));
        const int number = ReadInt32(fields[0], where_, subject + QStringLiteral(" の背番号"));
        // The target uses the parsed slot, so two lines for the same slot replace each other. The
        // whole line is one change, and the later line wins with all its fields.
        Change(QStringLiteral("%1/%2").arg(team).arg(slot), [t = team_, slot, number, fields](Game& g) {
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
        const QDate date = ParseDate(value);
        if (!date.isValid())
            RaiseAt(ErrorNumber::TypeMismatch, where_, QStringLiteral("日付として読めません:") + Quote(value));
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

    // Builds the lookup from the function that also writes the keys. For TimeOutKey it maps the
    // text ending in 1 to 1, and so on up to slot 7.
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
    // Meaningful only while section_ is Team.
    int team_ = 0;
    bool headingFound_ = false;
    std::vector<GameFileChange> changes_;
    QHash<QString, std::size_t> targets_;
};

} // namespace

QString GameFileText(const Game& game)
{
    Writer out;
    out.Line(TournamentSection);
    out.Value(QStringLiteral("名称"), game.TournamentTitle());
    out.Value(QStringLiteral("No"), game.TournamentNo());
    out.Value(QStringLiteral("日付"), DateText(game.TournamentDate()));
    out.Value(QStringLiteral("時刻"), game.TournamentTimeString());
    out.Value(QStringLiteral("場所"), game.TournamentPlace());
    out.Value(QStringLiteral("クオーター"), QuarterToString(game.Quarter()));
    out.Line(RulesSection);
    for (const RuleField& rule : RuleFields())
        out.Value(rule.key, (game.Setting().*rule.get)());
    WriteTeam(out, game, 0);
    WriteTeam(out, game, 1);
    return out.Text();
}

// The path is used only in error messages and locations; nothing is read from disk here.
std::vector<GameFileChange> ParseGameFile(const QString& text, const QString& path)
{
    return Reader(path).Read(text);
}

} // namespace fileformat

namespace {

// Stores what was read into a game just cleared: the game file's values, the
// starters on court, then the journal replayed.
void Fill(Game& game, const std::vector<fileformat::GameFileChange>& changes,
          const std::vector<fileformat::JournalLine>& journal)
{
    // ReadFile runs this twice over the same list, so a change must be repeatable and must not use
    // up what it captured.
    for (const fileformat::GameFileChange& change : changes) {
        try {
            change.apply(game);
        } catch (const KorvexError& error) {
            // An error from the model does not know the file, so the line the value came from is
            // added here.
            fileformat::ReRaiseAt(error, change.where);
        }
    }
    // Needs the starter marks that the player lines have just set, so it cannot move above the
    // loop.
    game.Team(0).ApplyStartingMember();
    game.Team(1).ApplyStartingMember();
    // Last, because entries are credited by uniform number: the rosters must have their numbers
    // first, and SetUniformNumber restricts changes once a player has entries.
    fileformat::ApplyJournal(game, journal);
}

} // namespace

// Follows the current path_ and fileName_, so WriteFile must set both before it asks for this
// path.
QString Game::JournalFilePath() const
{
    return fileformat::JournalPathFor(path_, fileName_);
}

void Game::WriteFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // Refused before anything changes: nothing written, the name kept.
    fileformat::CheckSavableName(fileName);
    fileformat::CheckSavable(*this);
    const QString gameText = fileformat::GameFileText(*this);
    QByteArray gameBytes = EncodeCp932(gameText);
    fileformat::CheckSavableFile(QStringLiteral("ゲームファイル"), gameText, gameBytes);
    const QString journalText = fileformat::JournalFileText(*this);
    QByteArray journalBytes = EncodeCp932(journalText);
    fileformat::CheckSavableFile(QStringLiteral("ジャーナルファイル"), journalText, journalBytes);
    // Set only after the checks above have passed, and before the write, because FullName and
    // JournalFilePath build the targets from these fields.
    path_ = ExtractDirectory(fileName);
    fileName_ = ExtractFileName(fileName);
    // Both files are complete before either replaces its old copy.
    WriteFilesAtomically({
        PendingFile{FullName(), std::move(gameBytes)},
        PendingFile{JournalFilePath(), std::move(journalBytes)},
    });
    // Reached only when the write did not throw, so a failed save leaves the game marked as
    // changed.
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
    // A save that a crash interrupted is finished (or undone) first, so that
    // the two files read always belong to one save.
    const std::vector<QString> sources = SettleFilesForReading({gamePath, journalPath});
    // The text comes from the place SettleFilesForReading names, but errors show the path the user
    // opened. The order of sources follows the list passed in: game file, then journal.
    const auto changes = fileformat::ParseGameFile(fileformat::ReadText(sources[0]), gamePath);
    const auto journal = fileformat::ParseJournalFile(fileformat::ReadText(sources[1]), journalPath);

    // A trial run on a game of its own finds what the model refuses, so a
    // failed open leaves this game as it was.
    {
        // Gets the same list and the same Fill as the real game below; an exception here leaves
        // before Clear is reached.
        Game trial;
        trial.Init();
        trial.Clear();
        Fill(trial, changes, journal);
    }

    Clear();
    Fill(*this, changes, journal);
    path_ = directory;
    fileName_ = name;
    // Comes last because the setters called by Fill mark the game's parts as changed.
    ClearDirty();
}

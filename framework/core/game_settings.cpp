// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/game_settings.h"

#include "framework/core/code_page_text.h"
#include "framework/resourcelib/check_values.h"
#include "framework/savefile/typed_stream.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
// Every settings part starts with this string; LoadSettings rejects a part whose first string
// differs.
constexpr const char *kMarker = "AXO";
// SaveSettings ends each part with this many '0' characters, and LoadSettings reads that string
// back without looking at it.
constexpr int kTrailerLength = 100;
// Largest score a saved player may have, either sign.
constexpr std::int32_t kMostScore = 1 << 30;

// Gives the text that numbers are folded into the check value as, e.g. 12 gives "12".
std::string Decimal(long long value)
{
    return std::to_string(value);
}

// An option index read from a saved game; one outside its list gives 0.
int IndexIn(std::int32_t value, int items)
{
    // For example, IndexIn(2, 3) gives 2, while IndexIn(5, 3) and IndexIn(-1, 3) give 0.
    return value >= 0 && value < items ? value : 0;
}

// True for an integer of any of the three widths, so LoadSettings can tell whether an optional
// number follows.
bool IsIntegerTag(int tag)
{
    return tag == savefile::Int8Tag || tag == savefile::Int16Tag || tag == savefile::Int32Tag;
}
} // namespace

GameSettings::GameSettings()
{
    // Slot 0 is skipped; all 40 slots get a default name, not only those in play.
    for (int n = 1; n <= kPlayerSlots; ++n)
        Players[n].Name = DefaultName(n);
}

GameSettings::~GameSettings() = default;

QString GameSettings::DefaultName(int slot)
{
    // For example, slot 3 gives "Joueur 3".
    return QStringLiteral("Joueur ") + QString::number(slot);
}

QString GameSettings::DefaultNameList()
{
    return QStringLiteral("Albane;Bertin;Cyrielle;Dorian;");
}

QString GameSettings::Language()
{
    return QStringLiteral("FR");
}

QString GameSettings::ProgramVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    // The result is written into each saved part and read back as SettingsVersion.
    return version.isEmpty() ? QStringLiteral("1.0.1.0") : version;
}

void GameSettings::SetPlayerNames(int count, const QString &names)
{
    // The last character ends the list and never belongs to a name.
    const QStringList parts =
        names.isEmpty() ? QStringList() : names.left(names.size() - 1).split(QLatin1Char(';'));
    // Slots above count, or all slots when count is 0 or less, keep everything; each slot handled
    // also loses its level, score, time and computer flag. Example: names "Ana;§;" with count 3
    // gives "Ana", "Joueur 2", "Joueur 3".
    for (int n = 1; n <= std::min(count, kPlayerSlots); ++n) {
        Tjoueur &player = Players[n];
        const QString name = n <= parts.size() ? parts[n - 1] : QString();
        player.Name = name.isEmpty() || name == QStringLiteral("§") ? DefaultName(n) : name;
        player.IsComputer = false;
        player.Level = 0;
        player.Score = 0;
        player.TimeMs = 0;
    }
}

void GameSettings::NextPlayer()
{
    // Wraps after the last player in play: with PlayerCount 3, player 3 passes to 1. ShowStatus
    // may be unset, hence the test.
    CurrentPlayer = CurrentPlayer + 1 > PlayerCount ? 1 : CurrentPlayer + 1;
    if (ShowStatus)
        ShowStatus(QStringLiteral("Le joueur « %1 » a la main").arg(Players[CurrentPlayer].Name));
}

void GameSettings::ApplyDialog(int selectedCount)
{
    // For example, 0 becomes 1, and 7 with MostPlayers 4 becomes 4.
    PlayerCount = std::clamp(selectedCount, 1, MostPlayers);
    CurrentPlayer = 1;
    AllComputers = true;
    for (int n = 1; n <= PlayerCount; ++n) {
        // IsComputer is set again from the level, so a level of 0 always means human. AllComputers
        // stays true only if every player in play has a level.
        Players[n].IsComputer = Players[n].Level != 0;
        AllComputers = AllComputers && Players[n].IsComputer;
    }
}

void GameSettings::ClearScores()
{
    // Covers all 40 slots, including those not in play.
    for (int n = 1; n <= kPlayerSlots; ++n) {
        Players[n].Score = 0;
        Players[n].TimeMs = 0;
    }
}

int GameSettings::MaxLevel() const
{
    // A kind with no row, such as GameKindCode::None, gives kMostComputerLevel.
    const GameKindRow *row = FindGameKindRow(GameKind);
    return row ? row->MaxLevel : kMostComputerLevel;
}

QString GameSettings::PlayerKindText(int level) const
{
    const GameKindRow *row = FindGameKindRow(GameKind);
    const QString human = QStringLiteral("Joueur humain");
    // With no row, the texts of ComputerLevels are used. Example: under HumanOrComputer, level 1
    // gives "Ordinateur" and 2 gives "2"; under ComputerLevels, 3 gives "Ordinateur niveau 3".
    switch (row ? row->PlayerKinds : PlayerKindTexts::ComputerLevels) {
    case PlayerKindTexts::HumanOnly:
        return human;
    case PlayerKindTexts::HumanOrComputer:
        if (level == 0)
            return human;
        return level == 1 ? QStringLiteral("Ordinateur") : QString::number(level);
    case PlayerKindTexts::ComputerLevels:
        break;
    }
    return level == 0 ? human : QStringLiteral("Ordinateur niveau %1").arg(level);
}

QStringList GameSettings::FillKindList() const
{
    // The list's index is the player's level.
    QStringList list;
    // MaxLevel() + 1 entries, so that entry 0 is the human player.
    for (int level = 0; level <= MaxLevel(); ++level)
        list << PlayerKindText(level);
    return list;
}

std::int32_t GameSettings::SettingsChecksum() const
{
    // Starts at -1 and folds in each value in turn, so the order of these calls is part of the
    // result: reordering them gives other values for files already saved. The kind and slot number
    // are folded in again for each player, so a player in another slot changes the value.
    std::int32_t c = -1;
    c = crcs(c, Decimal(ToInt(GameKind)));
    c = crcs(c, ToCodePage(Section));
    c = crcs(c, Decimal(PlayerCount));
    c = crcs(c, Decimal(CurrentPlayer));
    // std::min keeps a PlayerCount above 40 inside the array.
    for (int n = 1; n <= std::min(PlayerCount, kPlayerSlots); ++n) {
        const Tjoueur &player = Players[n];
        c = crcs(c, Decimal(ToInt(GameKind)));
        c = crcs(c, Decimal(n));
        c = crcs(c, ToCodePage(player.Name));
        c = crcs(c, Decimal(player.Level));
        c = crcs(c, Decimal(player.Score));
        c = crcs(c, Decimal(player.TimeMs));
    }
    return c;
}

void GameSettings::SaveSettings(savefile::TypedWriter &writer) const
{
    // LoadSettings reads these fields back in exactly this order: marker, its check value,
    // checksum, kind, language, version, section, count, current player, A/M, player list, the
    // kind's options, trailer.
    writer.WriteString(kMarker);
    writer.WriteInteger(Keycalc(kMarker));
    writer.WriteInteger(SettingsChecksum());
    writer.WriteInteger(ToInt(GameKind));
    writer.WriteString(ToCodePage(Language()));
    writer.WriteString(ToCodePage(ProgramVersion()));
    writer.WriteString(ToCodePage(Section));
    writer.WriteInteger(PlayerCount);
    writer.WriteInteger(CurrentPlayer);
    writer.WriteString(AllComputers ? "A" : "M");
    writer.WriteListBegin();
    for (int n = 1; n <= std::min(PlayerCount, kPlayerSlots); ++n) {
        const Tjoueur &player = Players[n];
        writer.WriteInteger(n);
        writer.WriteString(ToCodePage(player.Name));
        writer.WriteInteger(player.Level);
        writer.WriteInteger(player.Score);
        writer.WriteInteger(player.TimeMs);
        writer.WriteString(player.IsComputer ? "T" : "F");
    }
    writer.WriteListEnd();
    // The options written depend on the kind's option set, and must match the cases of
    // LoadSettings one for one; a kind with no row writes none.
    if (const GameKindRow *row = FindGameKindRow(GameKind)) {
        switch (row->Options) {
        case GameOptionSet::Hangman:
            writer.WriteString(Options.CB_pendu_lettres ? "T" : "F");
            writer.WriteInteger(Options.CB_pendu_essai);
            break;
        case GameOptionSet::FreeScrabble:
            writer.WriteInteger(Options.ddlb_tirage);
            break;
        case GameOptionSet::Duplicate:
            writer.WriteInteger(Options.ddlb_tirage_duplic);
            writer.WriteInteger(Options.ddlb_vari_duplic);
            break;
        case GameOptionSet::TopWord:
            writer.WriteInteger(Options.ddlb_tirage_topword);
            writer.WriteInteger(Options.ddlb_dim_topword);
            break;
        case GameOptionSet::Philosophe:
            writer.WriteString(Options.CheckBox_mp ? "J" : "N");
            writer.WriteInteger(Options.CB_philo);
            break;
        case GameOptionSet::Avaleur:
            break;
        }
    }
    writer.WriteString(std::string(kTrailerLength, '0'));
}

bool GameSettings::LoadSettings(savefile::TypedReader &reader)
{
    // A copy is taken before anything changes; restore puts it back and returns false, so every
    // rejected part leaves the object as it was.
    struct Remembered {
        GameKindCode kind;
        int count, current;
        bool allComputers;
        QString section, version;
        std::array<Tjoueur, kPlayerSlots + 1> players;
        GameOptions options;
    } const before{GameKind, PlayerCount,     CurrentPlayer, AllComputers,
                   Section,  SettingsVersion, Players,       Options};
    const auto restore = [&] {
        GameKind = before.kind;
        PlayerCount = before.count;
        CurrentPlayer = before.current;
        AllComputers = before.allComputers;
        Section = before.section;
        SettingsVersion = before.version;
        Players = before.players;
        Options = before.options;
        return false;
    };

    try {
        const std::string marker = reader.ReadString();
        reader.ReadInteger(); // the marker's check value, not verified
        if (marker != kMarker)
            return restore();
        const std::int32_t checksum = reader.ReadInteger();
        // An unknown code gives no value; GameKind is None only until the test below rejects it.
        const std::optional<GameKindCode> kind = GameKindFromInt(reader.ReadInteger());
        GameKind = kind.value_or(GameKindCode::None);
        if (FromCodePage(reader.ReadString()) != Language())
            return restore();
        SettingsVersion = FromCodePage(reader.ReadString());
        Section = FromCodePage(reader.ReadString());
        PlayerCount = reader.ReadInteger();
        CurrentPlayer = reader.ReadInteger();
        const std::string allComputers = reader.ReadString();
        AllComputers = allComputers == "A";
        // A game set up for its kind takes only a part of that kind, with
        // no more players than the game has room for.
        const bool setUp = before.kind != GameKindCode::None;
        if (!kind || (setUp && (GameKind != before.kind || Section != before.section)))
            return restore();
        // Example: a set-up game with MostPlayers 4 rejects a count of 5, while unset settings
        // accept up to 40.
        const int most = setUp ? MostPlayers : kPlayerSlots;
        if (PlayerCount < 1 || PlayerCount > most || CurrentPlayer < 1 || CurrentPlayer > PlayerCount ||
            (allComputers != "A" && allComputers != "M"))
            return restore();
        reader.ReadListBegin();
        int n = 0;
        while (!reader.EndOfList()) {
            // Extra entries are rejected here, and missing ones by the count test after the list.
            if (++n > PlayerCount)
                return restore();
            Tjoueur &player = Players[n];
            reader.ReadInteger(); // the player's number: the position counts
            player.Name = FromCodePage(reader.ReadString());
            const std::int32_t level = reader.ReadInteger();
            player.Score = reader.ReadInteger();
            player.TimeMs = reader.ReadInteger();
            const std::string computer = reader.ReadString();
            // Scores and times are added to during the game: far from an
            // overflow, and a time is never negative.
            if (level < 0 || level > MaxLevel() || player.Score < -kMostScore || player.Score > kMostScore ||
                player.TimeMs < 0 || (computer != "T" && computer != "F"))
                return restore();
            player.Level = std::uint8_t(level);
            player.IsComputer = computer == "T";
        }
        reader.ReadListEnd();
        // The check value is worked out from the values just loaded; the options that follow are
        // not part of it.
        if (n != PlayerCount || SettingsChecksum() != checksum)
            return restore();

        const std::string version = ToCodePage(SettingsVersion);
        // The kind was checked above: it has a row.
        switch (FindGameKindRow(GameKind)->Options) {
        case GameOptionSet::Hangman:
            Options.CB_pendu_lettres = reader.ReadString() == "T";
            Options.CB_pendu_essai = IndexIn(reader.ReadInteger(), 3);
            break;
        case GameOptionSet::FreeScrabble:
            Options.ddlb_tirage = IndexIn(reader.ReadInteger(), 2);
            break;
        case GameOptionSet::Duplicate:
            // Older versions wrote neither the draw mode (up to 1.0.0.0) nor
            // the variant (up to 1.0.1.6). A value that is there is read
            // whatever the version says, so that no file is misread.
            Options.ddlb_tirage_duplic =
                version > "1.0.0.0" || IsIntegerTag(reader.PeekTag()) ? IndexIn(reader.ReadInteger(), 2) : 0;
            Options.ddlb_vari_duplic =
                version > "1.0.1.6" || IsIntegerTag(reader.PeekTag()) ? IndexIn(reader.ReadInteger(), 4) : 0;
            break;
        case GameOptionSet::TopWord:
            Options.ddlb_tirage_topword = IndexIn(reader.ReadInteger(), 2);
            Options.ddlb_dim_topword = IndexIn(reader.ReadInteger(), 2);
            break;
        case GameOptionSet::Philosophe:
            Options.CheckBox_mp = reader.ReadString() == "J";
            Options.CB_philo = IndexIn(reader.ReadInteger(), 8);
            break;
        case GameOptionSet::Avaleur:
            break;
        }
        // The trailer is read and discarded.
        reader.ReadString();
        return true;
    } catch (const savefile::ReadError &) {
        return restore();
    }
}

void GameSettings::ExportSettingsText(QTextStream &out) const
{
    // Lines end in CR LF whatever the platform.
    const QString endOfLine = QStringLiteral("\r\n");
    out << endOfLine;
    for (int n = 1; n <= std::min(PlayerCount, kPlayerSlots); ++n)
        out << n << ' ' << Players[n].Name << " : " << Players[n].Score << endOfLine;
    out << endOfLine;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/game_kind.h"

namespace {
// A mutable function-local static, because SetGameWindowFactory writes the Window column after
// start-up while GameKindRows hands the table out read-only.
std::vector<GameKindRow> &Rows()
{
    using K = GameKindCode;
    using P = PlayerKindTexts;
    using O = GameOptionSet;
    // Values follow GameKindRow's field order: code, class, title, menu name, caption, hint,
    // Scrabble submenu, help topic, section, most and default players, settings caption, top
    // level, player kinds and option set. Window keeps its empty default. Only Scrabble and
    // Duplicate sit in the Scrabble submenu. Avaleur allows one player at most, and Duplicate
    // allows up to 40.
    static std::vector<GameKindRow> rows = {
        {K::Avaleur, "TFAvaleur", QStringLiteral("Oxa"), "Avaleur1", QStringLiteral("Avaleur"),
         QStringLiteral("Avaleur|Avaleur est un Pacman avec des lettres"), false, "Avaleur.htm",
         QStringLiteral("Avaleur"), 1, 1, QStringLiteral("Avaleur"), 0, P::HumanOnly, O::Avaleur},
        {K::KeyWord, "TFCle", QStringLiteral("Keyword"), "Lacle", QStringLiteral("La clé"),
         QStringLiteral("La clé|La clé est un jeu contemporain du Scrabble"), false, "Keyword.htm",
         QStringLiteral("slosilo"), 4, 2, QStringLiteral("KeyWord"), kMostComputerLevel, P::ComputerLevels,
         O::FreeScrabble},
        {K::Hangman, "TFPendu", QStringLiteral("Pendu"), "Pendu", QStringLiteral("Pendu"),
         QStringLiteral("Pendu|Le jeu du Pendu en 3D OpenGL"), false, "Pendu.htm", QStringLiteral("Pendo"), 4,
         1, QStringLiteral("Pendu"), 1, P::HumanOrComputer, O::Hangman},
        {K::Philosophe, "TFPhilo", QStringLiteral("Philosophe"), "Philosophe", QStringLiteral("Philosophe"),
         QStringLiteral("Philosophe|Un MasterMind avec des lettres"), false, "Philosophe.htm",
         QStringLiteral("Filozofisto"), 4, 1, QStringLiteral("Philosophe"), 1, P::HumanOrComputer,
         O::Philosophe},
        {K::TopWord, "TFtopword", QStringLiteral("TopWord"), "Topword", QStringLiteral("Topword"),
         QStringLiteral("TopWord|Su une grille mais en 3 dimensions"), false, "TopWord.htm",
         QStringLiteral("TopWord"), 4, 2, QStringLiteral("TopWord"), kMostComputerLevel, P::ComputerLevels,
         O::TopWord},
        {K::Scrabble, "TFScrabble", QStringLiteral("Scrabble"), "ScrabbleClassique",
         QStringLiteral("Partie libre"), QStringLiteral("Scrabble|Le Scrabble version familiale"), true,
         "Scrabble.htm", QStringLiteral("Sbl"), 4, 2, QStringLiteral("Scrabble libre"), kMostComputerLevel,
         P::ComputerLevels, O::FreeScrabble},
        {K::Duplicate, "TFDuplic", QStringLiteral("Duplicate"), "ScrabbleDuplicate",
         QStringLiteral("Duplicate"), QStringLiteral("Scrabble|Le Scrabble version compétition"), true,
         "Duplicate.htm", QStringLiteral("Sbld"), 40, 2, QStringLiteral("Scrabble duplicate"),
         kMostComputerLevel, P::ComputerLevels, O::Duplicate},
        {K::Wordy, "TFWordy", QStringLiteral("Wordy"), "MWordy", QStringLiteral("Wordy"),
         QStringLiteral("Wordy|Wordy est un ancêtre du Scrabble"), false, "Wordy.htm",
         QStringLiteral("Wordy"), 4, 2, QStringLiteral("Wordy"), kMostComputerLevel, P::ComputerLevels,
         O::FreeScrabble},
    };
    // No function here adds or removes rows, so pointers from FindGameKindRow keep pointing at the
    // same row.
    return rows;
}
} // namespace

const std::vector<GameKindRow> &GameKindRows()
{
    return Rows();
}

// A linear search over the rows. None has no row and gives null.
const GameKindRow *FindGameKindRow(GameKindCode code)
{
    for (const GameKindRow &row : GameKindRows())
        if (row.Code == code)
            return &row;
    return nullptr;
}

// Each code sits in one row, so the factory is moved at most once. A code with no row, such as
// None, matches nothing and the factory is dropped.
void SetGameWindowFactory(GameKindCode code, GameWindowFactory factory)
{
    for (GameKindRow &row : Rows())
        if (row.Code == code)
            row.Window = std::move(factory);
}

// For example, 4 gives Duplicate, while 0 and 9 give nullopt.
std::optional<GameKindCode> GameKindFromInt(int value)
{
    // Only a number some row carries is a kind: a cast alone would accept
    // any int.
    for (const GameKindRow &row : GameKindRows())
        if (ToInt(row.Code) == value)
            return row.Code;
    return std::nullopt;
}

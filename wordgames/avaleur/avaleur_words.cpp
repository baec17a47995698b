// SPDX-License-Identifier: GPL-3.0-or-later
// AvaleurWords: scoring a word and sending its letters off by the exit, the
// sprite table, new letters, ghosts and magic items, and the levels.
#include "wordgames/avaleur/avaleur_words.h"
#include "framework/core/letter_tables.h"

#include "wordgames/avaleur/avaleur_game.h"

namespace avaleur {

// Scores a finished word by its length and turns the total score into a level. It also keeps the
// game's sprite table and creates letters, ghosts and magic items. Place 1 of the table is the
// eater, and every other sprite lives in places 2 to kPlaces. MotTrouve is the main path. It
// scores and records the word, takes the eater's train, and sends the kept letters on a path to a
// border exit while the rest vanish. It then adds new letters and calls UpdateLevel, which may add
// magic items or ghosts and shorten the timer period. Length 7 scores 5 and length 12 scores 3 ×
// 12 = 36.
int PointsOfWord(int length)
{
    static constexpr std::array<int, 11> kPoints = {0, 0, 0, 1, 1, 2, 3, 5, 10, 15, 20};
    if (length < 0)
        return 0;
    return length <= 10 ? kPoints[std::size_t(length)] : 3 * length;
}

int LevelOfScore(int score)
{
    // Each threshold reached raises the level by one. A score of 45 passes 10, 20 and 40 but not
    // 70, giving level 3. Scores of 160 and up give 6.
    static constexpr std::array<int, 6> kThresholds = {10, 20, 40, 70, 110, 160};
    int level = 0;
    while (level < 6 && score >= kThresholds[std::size_t(level)])
        ++level;
    return level;
}

TSprite *AvaleurWords::Insere(AvaleurGame &g, std::unique_ptr<TSprite> sprite)
{
    // Takes the first empty place from 2 up. When the table is full it returns nullptr, and the
    // sprite is destroyed when its unique_ptr goes out of scope.
    for (int place = 2; place <= kPlaces; ++place)
        if (!g.Sprites[std::size_t(place)]) {
            sprite->Rang = place;
            g.Sprites[std::size_t(place)] = std::move(sprite);
            return g.Sprites[std::size_t(place)].get();
        }
    return nullptr;
}

std::unique_ptr<TSprite> AvaleurWords::Retire(AvaleurGame &g, int place)
{
    if (place < 2 || place > kPlaces)
        return nullptr;
    // Ownership moves to the caller and the place is left empty. Place 1 and out-of-range places
    // give nullptr.
    return std::move(g.Sprites[std::size_t(place)]);
}

int AvaleurWords::Count(const AvaleurGame &g, SpriteKind kind, const TPlateau *board)
{
    int n = 0;
    for (int place = 2; place <= kPlaces; ++place)
        if (const TSprite *s = g.Sprite(place); s && s->Kind() == kind && s->Plateau == board)
            ++n;
    return n;
}

void AvaleurWords::RetireFinis(AvaleurGame &g)
{
    // Only sprites on the current board whose Retrecit has reached 0 are removed. A removed magic
    // item is replaced by a new one on another board.
    for (int place = 2; place <= kPlaces; ++place) {
        TSprite *s = g.Sprite(place);
        if (!s || s->Retrecit != 0 || s->Plateau != &g.Courant())
            continue;
        const bool magic = s->Kind() == SpriteKind::Magic;
        g.Sprites[std::size_t(place)].reset();
        if (magic)
            g.AjouteMagie(1);
    }
}

void AvaleurWords::MotTrouve(AvaleurGame &g, const std::string &word)
{
    const int length = int(word.size());
    const int points = PointsOfWord(length);
    g.ScoreJeu += points;
    const QString line = QString::fromLatin1(word.c_str()) + QStringLiteral(" (%1).").arg(points);
    if (length >= 2) {
        g.LB_mots << line;
        if (g.hooks.historyChanged)
            g.hooks.historyChanged();
    }
    TPacman &eater = g.Mangeur();
    TPlateau &board = g.Courant();
    // The exit is chosen on the far side of the board: an eater below row 5 sends letters toward
    // the border cell nearest (1, 1), otherwise toward the one nearest (1, 12).
    const CellXY exit = eater.CaseY > 5 ? board.SortieProche(1, 1) : board.SortieProche(1, 12);
    std::vector<std::unique_ptr<TLettre>> letters = eater.TakeTrain();
    const int trainLetters = int(letters.size());
    // A "word" of one letter is no word: all its letters vanish.
    const int kept = length < 2 ? 0 : length;
    CellXY firstStart;
    CellPath firstPath;
    for (int i = 0; i < trainLetters; ++i) {
        // The train's letters go back into the sprite table, so they move and draw as ordinary
        // sprites again.
        auto *letter = static_cast<TLettre *>(g.Insere(std::move(letters[std::size_t(i)])));
        if (!letter)
            continue; // the table is full: the letter is freed
        // Every letter leaves from the current board, as spent, so that
        // nobody eats it again on its way out.
        letter->Attache = 2;
        letter->ChemLettre.clear();
        // A train letter still on the board it trailed through is moved to the eater's cell on the
        // current board. The others are snapped to the cell they stand on.
        if (letter->Plateau != &board) {
            letter->Plateau = &board;
            letter->PlaceSur(eater.CaseX, eater.CaseY);
        } else {
            letter->PlaceSur(letter->CaseDe());
        }
        if (i >= kept) {
            letter->Disparait();
            continue;
        }
        // Kept letters move fast and without delay toward the exit.
        letter->Vitesse = 8;
        letter->Attente = 0;
        const CellXY start{letter->CaseX, letter->CaseY};
        // Only the first kept letter gets a path to the exit. Each later one follows that path
        // with its own path to the first letter's start appended.
        if (!firstStart.Valid()) {
            firstStart = start;
            board.Chemin(start, exit, firstPath);
            letter->PrendChemin(firstPath);
        } else {
            CellPath path = firstPath;
            CellPath toFirst;
            board.Chemin(start, firstStart, toFirst);
            path.append(toFirst);
            letter->PrendChemin(path);
        }
    }
    // Replaces at least as many letters as left. For a train of 4 and a word of 3 with a random
    // draw of 2, 6 letters are added.
    g.AjouteLettres(std::max(trainLetters, length) + g.Random(5));
    g.UpdateLevel();
    g.Status(line + QStringLiteral(". Score : %1.").arg(g.ScoreJeu));
    g.RepaintAll();
}

std::unique_ptr<TLettre> AvaleurWords::NewLetter(AvaleurGame &g, TPlateau &board)
{
    // The letter distribution is built once, on the first call, and shared by every later letter.
    static const std::string distribution = LetterTables::Build().LetterDistribution;
    auto letter = std::make_unique<TLettre>(g, &board);
    // The letter is put on the free cell farthest from the other sprites. A crowded board falls
    // back to (1, 1).
    const CellXY cell = board.PlaceEloignee(*letter);
    letter->PlaceSur(cell.Valid() ? cell : CellXY{1, 1});
    letter->Image = g.Random(20);
    letter->Vitesse = 3 + g.Random(3);
    letter->Lettre = distribution[std::size_t(g.Random(int(distribution.size())))];
    letter->Tour = g.Random(3);
    letter->Attente = 10 + g.Random(100);
    letter->SortDesMurs();
    return letter;
}

std::unique_ptr<TPhantom> AvaleurWords::NewGhost(AvaleurGame &g, TPlateau &board)
{
    auto ghost = std::make_unique<TPhantom>(g, &board);
    ghost->Modele = g.Random(8);
    // Ghosts start near a random cell around column 7 to 11 and row 5 to 7, or at (9, 6) when no
    // free cell is found.
    const CellXY cell = board.CaseLibreProche(7 + g.Random(5), 5 + g.Random(3));
    ghost->PlaceSur(cell.Valid() ? cell : CellXY{9, 6});
    ghost->Vitesse = 2;
    ghost->Image = g.Random(20);
    ghost->SortDesMurs();
    return ghost;
}

std::unique_ptr<TMagic> AvaleurWords::NewMagic(AvaleurGame &g, TPlateau &board)
{
    auto magic = std::make_unique<TMagic>(g, &board);
    const CellXY cell = board.PlaceEloignee(*magic);
    magic->PlaceSur(cell.Valid() ? cell : CellXY{1, 1});
    magic->SortDesMurs();
    return magic;
}

TPlateau *AvaleurWords::FewestOf(const AvaleurGame &g, SpriteKind kind, bool avoidEaterBoard)
{
    const TPlateau *eaterBoard = g.Sprites[1] ? g.Mangeur().Plateau : nullptr;
    TPlateau *best = nullptr;
    // The strict comparison keeps the first board scanned (x outer, y inner) among boards tied for
    // fewest. It returns nullptr only when every board is skipped.
    int fewest = 1 << 30;
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y) {
            TPlateau *board = g.Plateau(x, y);
            if (!board || (avoidEaterBoard && board == eaterBoard))
                continue;
            const int n = g.Count(kind, board);
            if (n < fewest) {
                fewest = n;
                best = board;
            }
        }
    return best;
}

void AvaleurWords::Add(AvaleurGame &g, SpriteKind kind, int n, TPlateau *board, bool avoidEaterBoard)
{
    for (int i = 0; i < n; ++i) {
        // With no board given, each new sprite picks its board again. This spreads a batch over
        // the boards with fewest sprites of that kind.
        TPlateau *target = board ? board : FewestOf(g, kind, avoidEaterBoard);
        if (!target)
            return;
        std::unique_ptr<TSprite> sprite;
        switch (kind) {
        case SpriteKind::Letter:
            sprite = NewLetter(g, *target);
            break;
        case SpriteKind::Ghost:
            sprite = NewGhost(g, *target);
            break;
        default:
            sprite = NewMagic(g, *target);
        }
        // Stops the whole batch at the first full table, so fewer than n may be added.
        if (!g.Insere(std::move(sprite)))
            return; // the table is full
        // PlaceEloignee clears the grid's sprite marks, so they are written again after each
        // insertion.
        target->PlaceSprites();
    }
}

void AvaleurWords::AjouteLettres(AvaleurGame &g, int n, TPlateau *board)
{
    // Letters may appear on the eater's board, while ghosts and magic items avoid it.
    Add(g, SpriteKind::Letter, n, board, false);
}

void AvaleurWords::AjouteFantomes(AvaleurGame &g, int n, TPlateau *board)
{
    Add(g, SpriteKind::Ghost, n, board, true);
}

void AvaleurWords::AjouteMagie(AvaleurGame &g, int n)
{
    Add(g, SpriteKind::Magic, n, nullptr, true);
}

void AvaleurWords::UpdateLevel(AvaleurGame &g)
{
    const int level = LevelOfScore(g.ScoreJeu);
    // The spawns and speed-up in LevelChanged happen only when the level actually changes, not on
    // every word.
    if (level != g.Niveau) {
        g.Niveau = level;
        LevelChanged(g, level);
    }
}

void AvaleurWords::LevelChanged(AvaleurGame &g, int level)
{
    if (g.hooks.caption)
        g.hooks.caption(QStringLiteral("Niveau :%1").arg(level));
    const auto faster = [&g] {
        // Each speed-up takes 10 off the period but never goes below 5: 30 becomes 20, and 12
        // becomes 5.
        g.Periode = std::max(5, g.Periode - 10);
        if (g.hooks.timerPeriod)
            g.hooks.timerPeriod(g.Periode);
    };
    switch (level) {
    case 1:
        g.AjouteMagie(1);
        break;
    case 2:
        g.AjouteMagie(2);
        break;
    case 3:
        g.AjouteFantomes(2);
        break;
    case 4:
        g.AjouteFantomes(2);
        faster();
        g.AjouteMagie(1);
        break;
    case 5:
        g.AjouteFantomes(1);
        faster();
        g.AjouteMagie(1);
        break;
    case 6:
        g.AjouteFantomes(1);
        faster();
        break;
    // Level 0 and any other level only update the caption, set Modified and repaint.
    default:
        break;
    }
    g.Modified = true;
    g.RepaintAll();
}

} // namespace avaleur

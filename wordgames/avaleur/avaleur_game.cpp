// SPDX-License-Identifier: GPL-3.0-or-later
// AvaleurGame: building the world, a new game, the tick with the death
// countdown, showing and changing boards, death and magic.
#include "wordgames/avaleur/avaleur_game.h"

#include <chrono>
#include <cmath>

#include "wordgames/avaleur/avaleur_record.h"
#include "wordgames/avaleur/avaleur_words.h"

namespace avaleur {

namespace {
// Straight-line distance in cells between two sprites; Respawn and ChangePlateau use it to find
// ghosts close to the eater.
double CellDistance(const TSprite &a, const TSprite &b)
{
    return std::hypot(double(a.CaseX - b.CaseX), double(a.CaseY - b.CaseY));
}
} // namespace

AvaleurGame::AvaleurGame(TDictionnaire &dictionary, std::uint32_t seed, AvaleurHooks h)
    : hooks(std::move(h)), dictionary_(dictionary), rng_(seed)
{
    TickCreation = Now();
    // Board (3, 3) first, with no neighbour yet; then every other board fits
    // the openings of those already built.
    CourantX = CourantY = 3;
    // Since board (3, 3) does not exist yet, MontrePlateau builds it with five letters; the loop
    // then builds each missing board column by column and lets it place its own sprites.
    MontrePlateau();
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y)
            if (!Plateaux[std::size_t(x)][std::size_t(y)]) {
                Plateaux[std::size_t(x)][std::size_t(y)] = std::make_unique<TPlateau>(x, *this, y);
                Plateaux[std::size_t(x)][std::size_t(y)]->PlaceSprites();
            }
    // The eater goes into place 1, which Mangeur casts from, so every later access relies on that
    // place. It starts on the free cell nearest (1, 1) of the current board.
    auto eater = std::make_unique<TPacman>(*this, &Courant());
    eater->Demander('P');
    eater->PlaceSur(Courant().CaseLibreProche(1, 1));
    eater->ResetTrail();
    Sprites[1] = std::move(eater);
    Courant().PlaceSprites();
    Vies = 5;
    CompteMort = -1;
    // Because of this flag, the first Tick calls NewGame instead of moving anything.
    AConfigurer = true;
    // Through hooks.timerPeriod, the window's timer gets the period of the starting speed.
    SetSpeed(Vitesse);
}

AvaleurGame::~AvaleurGame()
{
    // Sprites refer to boards: they go first.
    for (auto &sprite : Sprites)
        sprite.reset();
}

TPlateau *AvaleurGame::Plateau(int x, int y) const
{
    // Boards are indexed 1..kWorldSide on both axes, and index 0 of each array is never used.
    // Out-of-range coordinates give null, so ChangePlateau can use null to find the world's edge.
    if (x < 1 || x > kWorldSide || y < 1 || y > kWorldSide)
        return nullptr;
    return Plateaux[std::size_t(x)][std::size_t(y)].get();
}

TPlateau *AvaleurGame::PlateauNumero(int numero) const
{
    if (numero < 1 || numero > kWorldSide * kWorldSide)
        return nullptr;
    // Numbers run with y changing fastest: 1 is (1, 1) and 2 is (1, 2), and x goes up after every
    // kWorldSide numbers.
    return Plateau((numero - 1) / kWorldSide + 1, (numero - 1) % kWorldSide + 1);
}

int AvaleurGame::Random(int n)
{
    // For n of 0 or 1 the result is 0 and nothing is drawn from rng_; otherwise it is uniform in
    // 0..n-1.
    if (n <= 1)
        return 0;
    return int(std::uniform_int_distribution<int>(0, n - 1)(rng_));
}

std::int64_t AvaleurGame::Now() const
{
    if (hooks.now)
        return hooks.now();
    using namespace std::chrono;
    // The +1 keeps a clock reading of 0 from being returned, since 0 in DebutMagie means no magic.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
}

void AvaleurGame::Status(const QString &text)
{
    if (hooks.status)
        hooks.status(text);
}

int PeriodOfSpeed(int speed)
{
    // A linear map after clamping to 1..100: speed 1 gives 104 ms, 50 gives 70 and 100 gives 35.
    return int(std::lround(105.0 - 0.7 * double(std::clamp(speed, 1, 100))));
}

void AvaleurGame::SetSpeed(int speed)
{
    Vitesse = std::clamp(speed, 1, 100);
    Periode = PeriodOfSpeed(Vitesse);
    if (hooks.timerPeriod)
        hooks.timerPeriod(Periode);
}

void AvaleurGame::Demande(char direction)
{
    // Ignored while place 1 holds no sprite.
    if (Sprites[1])
        Mangeur().Demander(direction);
}

void AvaleurGame::NewGame()
{
    // The flag is cleared before the configuration hook runs, so after a cancel the window closes,
    // nothing is reset and later ticks do not ask again.
    AConfigurer = false;
    Status(QStringLiteral("Configuration"));
    if (hooks.runConfiguration && !hooks.runConfiguration()) {
        if (hooks.closeWindow)
            hooks.closeWindow();
        return;
    }
    Status(QString());
    Niveau = 0;
    ScoreJeu = 0;
    Vies = 5;
    CompteMort = -1;
    CourantX = CourantY = 3;
    DebutMagie = 0;
    // Every sprite except the eater leaves the table; each board then gets between 1 and 7 new
    // letters.
    for (int place = 2; place <= kPlaces; ++place)
        Sprites[std::size_t(place)].reset();
    TPacman &eater = Mangeur();
    eater.TakeTrain();
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y) {
            TPlateau &board = *Plateau(x, y);
            AjouteLettres(1 + Random(7), &board);
            board.PlaceSprites();
        }
    // One ghost goes on every board except the starting board (3, 3).
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y)
            if (x != 3 || y != 3)
                AjouteFantomes(1, Plateau(x, y));
    eater.Plateau = &Courant();
    MontrePlateau();
    eater.PlaceSur(Courant().CaseLibreProche(1, 1));
    eater.Demander('P');
    eater.Direction = eater.DirPrec = 'P';
    eater.Visible = true;
    eater.Retrecit = -1;
    eater.ResetTrail();
    Courant().PlaceSprites();
    GameOver = false;
    Modified = false;
    Demarrage = 0;
    LB_mots.clear();
    if (hooks.historyChanged)
        hooks.historyChanged();
    if (hooks.caption)
        hooks.caption(QStringLiteral("Avaleur"));
    // Without a settings hook the current speed is kept; either way SetSpeed recomputes the base
    // period and passes it to the timer.
    SetSpeed(hooks.settingsSpeed ? hooks.settingsSpeed() : Vitesse);
    RepaintAll();
}

void AvaleurGame::MontrePlateau()
{
    // A board not yet built is created here with five letters; the constructor relies on this to
    // build board (3, 3) before all the others.
    if (!Plateau(CourantX, CourantY)) {
        Plateaux[std::size_t(CourantX)][std::size_t(CourantY)] =
            std::make_unique<TPlateau>(CourantX, *this, CourantY);
        AjouteLettres(5, &Courant());
    }
    // Letter sprites whose Attache is 2 leave the table whenever a board is shown.
    for (int place = 2; place <= kPlaces; ++place)
        if (TSprite *s = Sprite(place); s && s->Kind() == SpriteKind::Letter && s->Attache == 2)
            Sprites[std::size_t(place)].reset();
    Courant().PlaceSprites();
    Courant().PickCrosses();
    ++BoardShown;
}

void AvaleurGame::Tick(bool active)
{
    // Loading and a pending new game come before everything else. An inactive window, a finished
    // game or a halted hook skip the whole tick, so the death countdown pauses as well.
    if (EnChargement)
        return;
    if (AConfigurer) {
        NewGame();
        return;
    }
    const auto halted = [this] { return hooks.halted && hooks.halted(); };
    if (!active || GameOver || halted())
        return;
    // 1. The death countdown: the bands close over the board, the eater
    // comes back at the start, the bands open again.
    if (CompteMort == 50) {
        // Meurt sets the count to 100. Ticks that find 100..51 only count down and return, and the
        // tick that finds 50 respawns and goes on to move the sprites. Ticks that find 49..1 count
        // down again, and the one that finds 0 ends the countdown.
        Respawn();
        CompteMort = 49;
    } else if (CompteMort > 0) {
        --CompteMort;
        DebutMagie = 0;
        RepaintAll();
        return;
    } else if (CompteMort == 0) {
        CompteMort = -1;
        RepaintAll();
        // Vies falls below 0 only on a death with no life left: starting from 5, the sixth death
        // ends the game.
        if (Vies < 0) {
            GameOver = true;
            Mangeur().Visible = false;
            Status(QStringLiteral("Partie terminée. Score : %1.").arg(ScoreJeu));
            return;
        }
        Mangeur().Visible = true;
    }
    // 2. The magic lasts 30 seconds.
    if (DebutMagie != 0 && Now() - DebutMagie > 30000)
        DebutMagie = 0;
    // 3. The first two ticks note where the eater starts.
    if (Demarrage < 2) {
        // Demarrage stops at 2, so DebutX and DebutY keep the eater's position as it stood before
        // the moves of the second tick.
        ++Demarrage;
        DebutX = Mangeur().X;
        DebutY = Mangeur().Y;
    }
    // 4. The sprites of the current board, in table order.
    for (int place = 1; place <= kPlaces; ++place) {
        // The place is read again after Avance, because a move can take the sprite out of the
        // table or send it to another board. The old area is marked for repainting, and the new
        // one too if the sprite is still on this board.
        TSprite *s = Sprite(place);
        if (!s || s->Plateau != &Courant())
            continue;
        s->Zone(UpdateRegion);
        s->Avance();
        if ((s = Sprite(place)) != nullptr && s->Plateau == &Courant())
            s->Zone(UpdateRegion);
        // A halt raised during a move ends the loop at once; the sprites in later places wait for
        // the next tick.
        if (halted())
            break;
    }
    // The rectangles the eater collected while eating join the repaint region and are cleared, so
    // each is painted only once.
    DirtyRects &eaten = Mangeur().ZoneLettre;
    UpdateRegion.insert(UpdateRegion.end(), eaten.begin(), eaten.end());
    eaten.clear();
}

void AvaleurGame::Respawn()
{
    CourantX = CourantY = 3;
    TPacman &eater = Mangeur();
    eater.Plateau = &Courant();
    MontrePlateau();
    eater.PlaceSur(Courant().CaseLibreProche(1, 1));
    eater.Demander('P');
    eater.Visible = false; // until the bands have opened
    eater.ResetTrail();
    DebutMagie = 0;
    // Ghosts within 8 cells of the restart point are moved to the free cell nearest (9, 6); when
    // no valid cell is found they stay where they are.
    for (int place = 2; place <= kPlaces; ++place)
        if (TSprite *s = Sprite(place);
            s && s->Kind() == SpriteKind::Ghost && s->Plateau == &Courant() && CellDistance(*s, eater) < 8) {
            const CellXY cell = Courant().CaseLibreProche(9, 6);
            if (cell.Valid())
                s->PlaceSur(cell);
        }
    Courant().PlaceSprites();
    RepaintAll();
}

void AvaleurGame::ChangePlateau(int dx, int dy)
{
    TPacman &eater = Mangeur();
    const int nx = CourantX + dx, ny = CourantY + dy;
    // Only a position outside the world stops here, because Plateau returns null there; a missing
    // board inside the world is built by MontrePlateau below.
    if (!Plateau(nx, ny) && (nx < 1 || nx > kWorldSide || ny < 1 || ny > kWorldSide)) {
        // The world's edge is walled; should the eater get there anyway it
        // stays where it stood.
        eater.X = eater.PrecX;
        eater.Y = eater.PrecY;
        return;
    }
    const int oldX = CourantX, oldY = CourantY;
    const CellXY from = eater.CaseDe();
    CourantX = nx;
    CourantY = ny;
    CellXY entry = from;
    // The eater enters on the opposite edge and keeps its other coordinate: with dx < 0 it enters
    // at column kColumns, with dy < 0 at row kRows.
    if (dx < 0)
        entry.x = kColumns;
    else if (dx > 0)
        entry.x = 1;
    else if (dy < 0)
        entry.y = kRows;
    else
        entry.y = 1;
    MontrePlateau();
    // When this draw hits, a randomly chosen board gets Prepare, unless the pick lands on the new
    // or the old board, in which case nothing happens.
    if (Random(2121) % 3 == 0) {
        TPlateau *other = Plateau(1 + Random(kWorldSide), 1 + Random(kWorldSide));
        if (other && other != &Courant() && other != Plateau(oldX, oldY))
            other->Prepare(Random(5), true);
    }
    eater.Plateau = &Courant();
    eater.Demande = ' ';
    // When PlaceEntree succeeds, ghosts within 3 cells of the eater are moved to a free cell near
    // columns 7..11 and rows 5..7. Otherwise the old board is restored and the eater goes back to
    // where it stood.
    if (eater.PlaceEntree(entry.x, entry.y)) {
        for (int place = 2; place <= kPlaces; ++place)
            if (TSprite *s = Sprite(place); s && s->Kind() == SpriteKind::Ghost && s->Plateau == &Courant() &&
                                            CellDistance(*s, eater) < 3) {
                const CellXY cell = Courant().CaseLibreProche(7 + Random(5), 5 + Random(3));
                if (cell.Valid())
                    s->PlaceSur(cell);
            }
    } else {
        CourantX = oldX;
        CourantY = oldY;
        eater.Plateau = &Courant();
        eater.X = eater.PrecX;
        eater.Y = eater.PrecY;
        MontrePlateau();
    }
    Courant().PlaceSprites();
    RepaintAll();
}

void AvaleurGame::Meurt()
{
    // A death while the countdown runs is ignored, so one collision costs only one life.
    if (CompteMort >= 0)
        return;
    Modified = true;
    --Vies;
    TPacman &eater = Mangeur();
    eater.TakeTrain(); // the letters of the word are lost
    eater.Direction = 'M';
    eater.Demande = 'M';
    CompteMort = 100;
    RepaintAll();
}

void AvaleurGame::Magie()
{
    ScoreJeu += 2;
    Modified = true;
    // Restarting DebutMagie means a second magic item taken during the magic gives 30 seconds
    // counted from now.
    DebutMagie = Now();
    UpdateLevel();
}

void AvaleurGame::Write(savefile::TypedWriter &writer) const
{
    AvaleurRecord::Write(*this, writer);
}

bool AvaleurGame::Read(savefile::TypedReader &reader)
{
    return AvaleurRecord::Read(*this, reader);
}

// --- Words, sprite table, spawning and levels

void AvaleurGame::MotTrouve(const std::string &word)
{
    // AvaleurWords is a friend of AvaleurGame, so these forwarders hand it the whole game, private
    // members included.
    AvaleurWords::MotTrouve(*this, word);
}

void AvaleurGame::AjouteLettres(int n, TPlateau *board)
{
    AvaleurWords::AjouteLettres(*this, n, board);
}

void AvaleurGame::AjouteFantomes(int n, TPlateau *board)
{
    AvaleurWords::AjouteFantomes(*this, n, board);
}

void AvaleurGame::AjouteMagie(int n)
{
    AvaleurWords::AjouteMagie(*this, n);
}

void AvaleurGame::UpdateLevel()
{
    AvaleurWords::UpdateLevel(*this);
}

TSprite *AvaleurGame::Insere(std::unique_ptr<TSprite> sprite)
{
    return AvaleurWords::Insere(*this, std::move(sprite));
}

std::unique_ptr<TSprite> AvaleurGame::Retire(int place)
{
    return AvaleurWords::Retire(*this, place);
}

void AvaleurGame::RetireFinis()
{
    AvaleurWords::RetireFinis(*this);
}

int AvaleurGame::Count(SpriteKind kind, const TPlateau *board) const
{
    return AvaleurWords::Count(*this, kind, board);
}

} // namespace avaleur

// SPDX-License-Identifier: GPL-3.0-or-later
// AvaleurRecord: the game's part of a saved game, after the base fields and
// the settings. Every value read is checked before the game takes it.
#include <QScopeGuard>

#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "wordgames/avaleur/avaleur_game.h"
#include "wordgames/avaleur/avaleur_record.h"

namespace avaleur {

// Writes and reads the game's part of a saved game as a fixed sequence of integers, strings and
// booleans, so Read must take the fields in exactly the order Write puts them. Write sends the
// counters, then every board in x-major order, then one entry per sprite place, then the word
// history converted to the code page. Read gathers the counters into locals and checks them. It
// then loads the boards and the sprites, and only after that copies the counters into the game and
// rebuilds its timing and display state. EnChargement stays set for the whole read, so the scene
// paints nothing meanwhile.
void AvaleurRecord::Write(const AvaleurGame &game, savefile::TypedWriter &writer)
{
    writer.WriteInteger(game.Vitesse);
    // Read skips these two values and the shown word without checking them.
    writer.WriteInteger(2);
    writer.WriteInteger(0);
    writer.WriteString(game.MotAffiche);
    for (int value : {game.DebutX, game.DebutY, game.CompteMort, game.CourantX, game.CourantY, -1, 0})
        writer.WriteInteger(value);
    // The magic start is stored as a time elapsed, clamped to 1..30000, with 0 for no magic; an
    // elapsed 45000 is written as 30000, and Read turns it back into a start time.
    const std::int64_t lasted =
        game.DebutMagie != 0 ? std::clamp<std::int64_t>(game.Now() - game.DebutMagie, 1, 30000) : 0;
    writer.WriteInteger(std::int32_t(lasted));
    // The mask clears the sign bit so the value fits a non-negative 32-bit integer.
    writer.WriteInteger(std::int32_t(game.TickCreation & 0x7FFFFFFF));
    writer.WriteInteger(game.Demarrage);
    writer.WriteBoolean(game.AConfigurer);
    // kPlaces goes into the file so that Read can reject a file with another number of places.
    for (int value : {game.Niveau, game.Vies, game.OrigineX, game.OrigineY, game.ScoreJeu, kPlaces})
        writer.WriteInteger(value);
    // x outer, y inner: the loop in Read must walk the boards in the same order.
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y)
            game.Plateau(x, y)->Sauve(writer);
    for (int place = 1; place <= kPlaces; ++place) {
        const TSprite *s = game.Sprite(place);
        if (!s) {
            // -1 marks an empty place; no position or sprite data follows it.
            writer.WriteInteger(-1);
            continue;
        }
        writer.WriteInteger(int(s->Kind()));
        // A sprite with no board is written at 1,1, which Read accepts as a valid board.
        writer.WriteInteger(s->Plateau ? s->Plateau->MondeX : 1);
        writer.WriteInteger(s->Plateau ? s->Plateau->MondeY : 1);
        s->Sauve(writer);
    }
    // The count comes first so that Read knows how many strings follow.
    writer.WriteInteger(int(game.LB_mots.size()));
    for (const QString &line : game.LB_mots)
        writer.WriteString(ToCodePage(line));
}

bool AvaleurRecord::Read(AvaleurGame &game, savefile::TypedReader &reader)
{
    // The guard lowers the flag on every way out, whether true, false or an exception thrown by
    // the reader.
    game.EnChargement = true;
    auto loaded = qScopeGuard([&game] { game.EnChargement = false; });
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const int speed = reader.ReadInteger();
    reader.ReadInteger();
    reader.ReadInteger();
    reader.ReadString();
    // Clearing the shown word makes the scene draw the word strip again.
    game.MotAffiche.clear();
    const int debutX = reader.ReadInteger(), debutY = reader.ReadInteger();
    const int compteMort = reader.ReadInteger(), courantX = reader.ReadInteger(),
              courantY = reader.ReadInteger();
    reader.ReadInteger();
    reader.ReadInteger();
    const int magic = reader.ReadInteger();
    const int created = reader.ReadInteger(), demarrage = reader.ReadInteger();
    const bool configurer = reader.ReadBoolean();
    const int niveau = reader.ReadInteger(), vies = reader.ReadInteger();
    reader.ReadInteger(); // the origin follows from the window's size
    reader.ReadInteger();
    const int score = reader.ReadInteger(), places = reader.ReadInteger();
    // These checks come before anything in the game is changed, so a false here leaves the game as
    // it was.
    if (!within(speed, 1, 100) || !within(compteMort, -1, 100) || !within(courantX, 1, kWorldSide) ||
        !within(courantY, 1, kWorldSide) || !within(demarrage, 0, 2) || !within(niveau, 0, 6) ||
        !within(vies, -1, 5) || score < 0 || places != kPlaces)
        return false;

    // Every place is emptied first, so a place stored as -1 ends up empty.
    for (auto &sprite : game.Sprites)
        sprite.reset();
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y)
            if (!game.Plateau(x, y)->Charge(reader))
                return false;
    for (int place = 1; place <= kPlaces; ++place) {
        const int kind = reader.ReadInteger();
        if (kind == -1) {
            if (place == 1)
                return false; // the eater is always there
            continue;
        }
        // Board coordinates out of range fall back to 1 instead of failing; for example, bx = 0
        // becomes 1.
        int bx = reader.ReadInteger(), by = reader.ReadInteger();
        if (!within(bx, 1, kWorldSide))
            bx = 1;
        if (!within(by, 1, kWorldSide))
            by = 1;
        // Kind 1 must be at place 1 and only there. Kinds outside 1 to 4 are rejected before the
        // switch, so the sprite that Charge is called on below exists.
        if ((kind == 1) != (place == 1) || !within(kind, 1, 4))
            return false;
        TPlateau *board = game.Plateau(bx, by);
        std::unique_ptr<TSprite> sprite;
        switch (SpriteKind(kind)) {
        case SpriteKind::Eater:
            sprite = std::make_unique<TPacman>(game, board);
            break;
        case SpriteKind::Letter:
            sprite = std::make_unique<TLettre>(game, board);
            break;
        case SpriteKind::Ghost:
            sprite = std::make_unique<TPhantom>(game, board);
            break;
        case SpriteKind::Magic:
            sprite = std::make_unique<TMagic>(game, board);
            break;
        }
        if (!sprite->Charge(reader))
            return false;
        sprite->Rang = place;
        game.Sprites[std::size_t(place)] = std::move(sprite);
    }
    // The game runs on the eater's board, and an eater that cannot move
    // would leave it standing for ever.
    if (game.Sprites[1]->Plateau != game.Plateau(courantX, courantY) || game.Sprites[1]->Vitesse <= 0)
        return false;
    // The count is bounded before the loop, so a corrupt value cannot make the reader loop without
    // end.
    const int lines = reader.ReadInteger();
    if (!within(lines, 0, 1000000))
        return false;
    // The history is built aside and assigned only once every string has been read.
    QStringList history;
    for (int i = 0; i < lines; ++i)
        history << FromCodePage(reader.ReadString());

    // The checked counters reach the game only now, after the boards, the sprites and the history
    // were read without failure.
    game.DebutX = debutX;
    game.DebutY = debutY;
    game.CompteMort = compteMort;
    game.CourantX = courantX;
    game.CourantY = courantY;
    game.TickCreation = created;
    game.Demarrage = demarrage;
    game.AConfigurer = configurer;
    game.Niveau = niveau;
    game.Vies = vies;
    game.ScoreJeu = score;
    game.LB_mots = history;
    if (game.hooks.historyChanged)
        game.hooks.historyChanged();
    game.Courant().PlaceSprites();
    game.Courant().PickCrosses();
    // Bumping BoardShown makes the scene redraw the board picture on its next paint.
    ++game.BoardShown;
    // Example: a stored 1200 with Now() at 50000 gives DebutMagie 48800. The max with 1 keeps a
    // running magic non-zero, and values outside 1..30000 mean no magic.
    game.DebutMagie = within(magic, 1, 30000) ? std::max<std::int64_t>(1, game.Now() - magic) : 0;
    game.SetSpeed(speed);
    // The period is not saved: levels 4, 5 and 6 each took 10 ms off it.
    game.Periode = std::max(5, game.Periode - 10 * std::clamp(game.Niveau - 3, 0, 3));
    if (game.hooks.timerPeriod)
        game.hooks.timerPeriod(game.Periode);
    // Stale rectangles are dropped because RepaintAll asks for the whole window anyway.
    game.UpdateRegion.clear();
    game.RepaintAll();
    return true;
}

} // namespace avaleur

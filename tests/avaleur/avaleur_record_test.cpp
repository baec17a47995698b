// SPDX-License-Identifier: GPL-3.0-or-later
// The game's part of a saved game: a game played for a while, with a train
// of letters and a running magic, reads back into another game with every
// board and every sprite as it was; bad payloads are refused.
#include <sstream>

#include "avaleur_test_support.h"
#include "framework/savefile/typed_stream.h"

namespace {
using namespace avaleur_test;

// Serialises only the game's payload into memory through a TypedWriter. Flush comes before str(),
// so whatever the writer still holds is part of the returned bytes.
std::string Saved(const AvaleurGame &game)
{
    std::stringstream bytes;
    savefile::TypedWriter writer(bytes);
    game.Write(writer);
    writer.Flush();
    return bytes.str();
}

// Boards are compared by Numero, not by address, because each game owns its own boards. The ASSERT
// on Plateau leaves only this helper, so the calling test goes on to the next sprite.
void ExpectSameSprite(const TSprite &a, const TSprite &b)
{
    EXPECT_EQ(a.Kind(), b.Kind());
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.PrecX, b.PrecX);
    EXPECT_EQ(a.CaseX, b.CaseX);
    EXPECT_EQ(a.CaseY, b.CaseY);
    EXPECT_EQ(a.Rang, b.Rang);
    EXPECT_EQ(a.Direction, b.Direction);
    EXPECT_EQ(a.Image, b.Image);
    EXPECT_EQ(a.Attache, b.Attache);
    EXPECT_EQ(a.Vitesse, b.Vitesse);
    EXPECT_EQ(a.Retrecit, b.Retrecit);
    EXPECT_EQ(a.Modele, b.Modele);
    EXPECT_EQ(a.Visible, b.Visible);
    ASSERT_TRUE(a.Plateau && b.Plateau);
    EXPECT_EQ(a.Plateau->Numero, b.Plateau->Numero);
}

class AvaleurPayload : public AvaleurRules {};

TEST_F(AvaleurPayload, AGameReadsBackWithEverySpriteWhereItWas)
{
    Start(21);
    OpenBoard();
    EaterAt(3, 6);
    // The eater is asked to go right, and 30 ticks move it before the train is built.
    game->Demande('D');
    for (int n = 0; n < 30; ++n)
        game->Tick();
    // A train of letters and a magic under way.
    Eater().Demande = ' ';
    // Each letter is put on the eater's current cell, 4 pixels ahead of it, and the eater then
    // steps; the ASSERT below checks that both letters were taken into Mot in order.
    for (char c : std::string("ET")) {
        const CellXY cell = Eater().CaseDe();
        TLettre &letter = PutLetter(c, cell.x, cell.y);
        letter.X = Eater().X + 4;
        Eater().Avance();
    }
    ASSERT_EQ(Eater().Mot, "ET");
    for (int n = 0; n < 10; ++n)
        game->Tick();
    game->Magie();
    // The clock moves 1234 after the magic starts. The reading rig's clock is 50000, so the later
    // expectation holds only if the read places DebutMagie relative to the reading game's clock.
    clock += 1234;
    game->ScoreJeu = 17;
    game->LB_mots << QStringLiteral("ÉTÉ (1).");
    const std::string bytes = Saved(*game);

    // Another dictionary name and seed, so no value of the reading game matches the saved one by
    // chance.
    GameRig other;
    other.dictionaryName = "autre.ox";
    other.Start(99);
    other.clock = 50000;
    std::istringstream in(bytes);
    savefile::TypedReader reader(in);
    ASSERT_TRUE(other.game->Read(reader));
    AvaleurGame &back = *other.game;
    EXPECT_EQ(back.ScoreJeu, 17);
    EXPECT_EQ(back.Vies, game->Vies);
    EXPECT_EQ(back.Niveau, game->Niveau);
    EXPECT_EQ(back.CourantX, game->CourantX);
    EXPECT_EQ(back.LB_mots, game->LB_mots);
    EXPECT_EQ(50000 - back.DebutMagie, 1234) << "the magic goes on where it was";
    // Every cell of every board is compared only as wall or free. The ASSERT stops at the first
    // mismatch instead of reporting the whole world.
    for (int x = 1; x <= kWorldSide; ++x)
        for (int y = 1; y <= kWorldSide; ++y)
            for (int cx = 1; cx <= kColumns; ++cx)
                for (int cy = 1; cy <= kRows; ++cy)
                    ASSERT_EQ(back.Plateau(x, y)->At(cx, cy).Nature >= kWall,
                              game->Plateau(x, y)->At(cx, cy).Nature >= kWall);
    for (int place = 1; place <= kPlaces; ++place) {
        ASSERT_EQ(back.Sprite(place) != nullptr, game->Sprite(place) != nullptr) << place;
        if (game->Sprite(place))
            ExpectSameSprite(*game->Sprite(place), *back.Sprite(place));
    }
    const TPacman &eater = back.Mangeur();
    EXPECT_EQ(eater.Mot, "ET");
    // Trails are compared for indices 0 to 2, but letter sprites only for 1 and 2.
    ASSERT_EQ(eater.NbTrain, 2);
    for (int p = 0; p <= 2; ++p)
        for (int i = 0; i < kTrailPoints; ++i) {
            EXPECT_EQ(eater.Train[std::size_t(p)].trail[std::size_t(i)].x,
                      Eater().Train[std::size_t(p)].trail[std::size_t(i)].x);
            EXPECT_EQ(eater.Train[std::size_t(p)].trail[std::size_t(i)].y,
                      Eater().Train[std::size_t(p)].trail[std::size_t(i)].y);
        }
    for (int p = 1; p <= 2; ++p)
        ExpectSameSprite(*Eater().Train[std::size_t(p)].letter, *eater.Train[std::size_t(p)].letter);
}

TEST_F(AvaleurPayload, AGameSavedReopenedAndSavedAgainGivesTheSameBytes)
{
    // Several hundred ticks leave the marks of sprites registering on
    // their cells all over the boards they cross.
    for (std::uint32_t seed : {3u, 21u}) {
        Start(seed);
        for (int n = 0; n < 400; ++n) {
            clock += 20;
            game->Tick();
            // A new direction every 40 ticks, in the order D, G, H, B: n = 0 asks D, n = 120 asks
            // B, and n = 160 asks D again.
            if (n % 40 == 0)
                game->Demande("DGHB"[(n / 40) % 4]);
        }
        const std::string first = Saved(*game);

        GameRig other;
        other.dictionaryName = "autre.ox";
        other.Start(99);
        // The reading rig gets the same clock, so a difference in the second save cannot come from
        // the time alone.
        other.clock = clock;
        std::istringstream in(first);
        savefile::TypedReader reader(in);
        ASSERT_TRUE(other.game->Read(reader)) << seed;
        EXPECT_EQ(Saved(*other.game), first) << seed;
    }
}

TEST_F(AvaleurPayload, BadPayloadsAreRefused)
{
    Start(4);
    const std::string good = Saved(*game);
    {
        GameRig other;
        other.dictionaryName = "autre.ox";
        other.Start(5);
        std::istringstream in(good);
        savefile::TypedReader reader(in);
        // The untouched bytes must read, so each refusal below comes from the one value changed.
        EXPECT_TRUE(other.game->Read(reader));
    }
    // The eater missing from place 1, a level out of range, a cut file.
    const auto refused = [](AvaleurGame &target, const std::string &bytes) {
        std::istringstream in(bytes);
        savefile::TypedReader reader(in);
        try {
            // A false return and a ReadError both count as a refusal, since a cut file may end in
            // either.
            return !target.Read(reader);
        } catch (const savefile::ReadError &) {
            return true;
        }
    };
    GameRig other;
    other.dictionaryName = "troisieme.ox";
    other.Start(6);
    // One field of the source game is spoilt at a time, and it is put back before the next case.
    game->Niveau = 9;
    EXPECT_TRUE(refused(*other.game, Saved(*game)));
    game->Niveau = 0;
    game->Mangeur().Attache = 7;
    EXPECT_TRUE(refused(*other.game, Saved(*game)));
    EXPECT_TRUE(refused(*other.game, good.substr(0, good.size() / 2)));
    // The eater on another board than the one shown, or unable to move.
    game->Mangeur().Attache = 0;
    // x % kWorldSide + 1 moves to the next column and wraps kWorldSide round to 1.
    game->CourantX = game->CourantX % kWorldSide + 1;
    EXPECT_TRUE(refused(*other.game, Saved(*game)));
    game->CourantX = game->Mangeur().Plateau->MondeX;
    game->Mangeur().Vitesse = 0;
    EXPECT_TRUE(refused(*other.game, Saved(*game)));
}

TEST_F(AvaleurPayload, AGameReopenedAtLevelSixKeepsItsPace)
{
    Start(8);
    game->SetSpeed(50);
    const int base = game->Periode;
    for (int score = 0; score <= 200; score += 5) { // the levels one by one
        game->ScoreJeu = score;
        game->UpdateLevel();
    }
    ASSERT_EQ(game->Niveau, 6);
    // After six levels the period is 30 below the one set by speed 50, but never under 5; with a
    // base of 20 it would be max(5, -10) = 5. The read game must keep that same period.
    EXPECT_EQ(game->Periode, std::max(5, base - 30));
    GameRig other;
    other.dictionaryName = "autre.ox";
    other.Start(9);
    std::istringstream in(Saved(*game));
    savefile::TypedReader reader(in);
    ASSERT_TRUE(other.game->Read(reader));
    EXPECT_EQ(other.game->Periode, game->Periode);
}

} // namespace

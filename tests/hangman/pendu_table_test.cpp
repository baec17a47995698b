// SPDX-License-Identifier: GPL-3.0-or-later
// The card table: the gallows stages, the places of cards and tiles, and
// the movements finished at once.
#include <gtest/gtest.h>

#include "wordgames/hangman/pendu_table.h"

using hangman::Motion;
using hangman::PenduTable;

// PartsShown turns errors made and errors allowed into gallows parts out of 12: with 7 allowed, 3
// errors show 4 parts; with 10, 4 errors show 5; with 12, one part per error; the last error
// always shows all 12.
TEST(PenduTable, TheGallowsShowsItsPartsByTheErrorsAllowed)
{
    const std::vector<int> seven = {0, 1, 2, 4, 6, 8, 10, 12};
    for (int e = 0; e <= 7; ++e)
        EXPECT_EQ(PenduTable::PartsShown(e, 7), seven[std::size_t(e)]) << e;
    const std::vector<int> ten = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12};
    for (int e = 0; e <= 10; ++e)
        EXPECT_EQ(PenduTable::PartsShown(e, 10), ten[std::size_t(e)]) << e;
    for (int e = 0; e <= 12; ++e)
        EXPECT_EQ(PenduTable::PartsShown(e, 12), e);
}

TEST(PenduTable, CardsLieCentredAndTilesLineUpAlongTheEdge)
{
    // With 12 cards the first card lies at x -1.34 and the last at 2.59.
    EXPECT_NEAR(PenduTable::CardPlace(1, 12).x, -1.34f, 0.01f);
    EXPECT_NEAR(PenduTable::CardPlace(12, 12).x, 2.59f, 0.01f);
    // With 3 cards the first card sits 1.5 further along x and 1.5 back along z than with 12,
    // keeping the shorter row centred.
    EXPECT_NEAR(PenduTable::CardPlace(1, 3).x - PenduTable::CardPlace(1, 12).x, 1.5f, 1e-4f);
    EXPECT_NEAR(PenduTable::CardPlace(1, 3).z - PenduTable::CardPlace(1, 12).z, -1.5f, 1e-4f);

    PenduTable table;
    // Sortie starts a tile's flight out of its slot; it gives true only the first time for each
    // letter.
    EXPECT_TRUE(table.Sortie('E', 0));
    EXPECT_FALSE(table.Sortie('E', 0)); // not in its slot any more
    EXPECT_TRUE(table.Sortie('S', 0));
    // Advancing the clock far past both departures lands both tiles, so each gets mark 1 and stops
    // moving.
    table.Advance(100);
    for (char letter : {'E', 'S'}) {
        const hangman::TableObject &tile = table.tiles[std::size_t(PenduTable::TileOf(letter))];
        EXPECT_EQ(tile.mark, 1);
        EXPECT_FALSE(tile.Moving());
    }
    // The tiles out line up along the edge in steps of 1/5.5 from x -3.2: the first at -3.018, the
    // second at -2.836.
    EXPECT_NEAR(table.tiles[5].position.x, 1 / 5.5f - 3.2f, 1e-4f);
    EXPECT_NEAR(table.tiles[19].position.x, 2 / 5.5f - 3.2f, 1e-4f);

    // A flight cut short: the tile lands lying flat like the others, not
    // standing on its edge.
    EXPECT_TRUE(table.Sortie('U', 200));
    table.Advance(200.2);
    ASSERT_EQ(table.Acheve(Motion::Leave).size(), 1u);
    const hangman::TableObject &cut = table.tiles[std::size_t(PenduTable::TileOf('U'))];
    EXPECT_EQ(cut.mark, 1);
    // A cut flight still lands the tile with the angles and height of one that landed normally,
    // and later Advance calls keep it that way.
    EXPECT_EQ(cut.angles, table.tiles[5].angles);
    table.Advance(300);
    EXPECT_EQ(cut.angles, table.tiles[5].angles);
    EXPECT_EQ(cut.position.y, table.tiles[5].position.y);

    // Range puts every tile back in its slot and resets the count of tiles out to 0.
    table.Range();
    EXPECT_EQ(table.LettresSorties, 0);
    EXPECT_EQ(table.tiles[5].position, PenduTable::SlotPlace(5));
}

TEST(PenduTable, ADealFinishedAtOncePutsEveryCardAtItsPlaceWithItsFace)
{
    PenduTable table;
    // The mask M***N shows only the first and last letters of MACON.
    table.Distribue("M***N", "MACON", 0);
    table.Advance(0.3); // under way
    // Arrive stays false while any card of the deal is still moving.
    EXPECT_FALSE(table.Arrive(Motion::Deal));
    const auto ends = table.Acheve(Motion::Deal);
    // Acheve returns one ended movement for each of the five cards dealt.
    EXPECT_EQ(ends.size(), 5u);
    EXPECT_TRUE(table.Arrive(Motion::Deal));
    for (int n = 1; n <= 5; ++n) {
        const hangman::TableObject &card = table.cards[std::size_t(n)];
        EXPECT_EQ(card.position, PenduTable::CardPlace(n, 5)) << n;
        // Cards shown have mark 2, angle 50 and their letter face; hidden ones have mark 1, angle
        // 230 and the blank face.
        const bool shown = n == 1 || n == 5;
        EXPECT_EQ(card.mark, shown ? 2 : 1) << n;
        EXPECT_EQ(card.angles.y, shown ? 50 : 230) << n;
        EXPECT_EQ(card.material, shown ? (n == 1 ? "Lettre_M" : "Lettre_N") : "Lettre_vide");
    }
    // Cards past the word's length stay hidden.
    for (int n = 6; n <= 12; ++n)
        EXPECT_FALSE(table.cards[std::size_t(n)].visible);

    // Turning finished at once: final face and mark, the flight goes on.
    table.Retourne(" A   ", 5, 1);
    const auto turned = table.Acheve(Motion::Turn);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(table.cards[2].mark, 2);
    EXPECT_EQ(table.cards[2].material, "Lettre_A");
    EXPECT_TRUE(table.cards[2].Moving());
    table.Advance(10);
    EXPECT_EQ(table.cards[2].position, PenduTable::CardPlace(2, 5));

    // Gathering: every card back in the pile, hidden.
    table.Ramasse(20);
    table.Advance(40);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FALSE(table.cards[std::size_t(n)].visible);
        EXPECT_EQ(table.cards[std::size_t(n)].mark, 0);
    }
}

TEST(PenduTable, TheCandleSinksWhileAGuesserPlaysAndTheBaseTurns)
{
    PenduTable table;
    // After 10 time units the candle is at 0.65 and the base has turned 30.
    table.StepDecor(10, 1, true, 2);
    EXPECT_NEAR(table.candle, 0.65, 1e-9);
    EXPECT_NEAR(table.baseTurn, 30, 1e-9);
    // A long step brings the candle down to -0.5 and no lower; with the second argument 0 the base
    // keeps its angle.
    table.StepDecor(1000, 0, true, 7);
    EXPECT_EQ(table.candle, -0.5);
    EXPECT_NEAR(table.baseTurn, 30, 1e-9); // no base, no turn
    EXPECT_GE(table.flame, 1);
    EXPECT_LE(table.flame, 4);
    // With the third argument false the candle is back at 0.75.
    table.StepDecor(0.05, 0, false, 0);
    EXPECT_EQ(table.candle, 0.75);
}

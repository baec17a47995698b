// SPDX-License-Identifier: GPL-3.0-or-later
// The bag, the draw (automatic balance and manual choice), rack shuffles and
// exchanges of the classic game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/scrabble/classic_geometry.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "scrabble_test_support.h"

using namespace boardgame;
using scrabble_test::SetRack;

namespace {
// Counts every tile the game holds, wherever it lies, by letter, with both jokers under '*', so
// the totals reflect the whole tile set and not just the bag.
std::map<char, int> Letters(const BoardGame &game)
{
    std::map<char, int> count;
    for (const auto &tile : game.Tiles())
        ++count[tile->IsJoker ? '*' : tile->Letter];
    return count;
}
} // namespace

TEST(Bag, NewGameAndShuffles)
{
    scrabble::Game game(7);
    // The classic geometry gives each bag tile a target rectangle; the left-edge bounds checked at
    // the end are the ones that geometry yields for bag tiles.
    game.SetPlaces(&scrabble_ui::ClassicGeometry::Instance());
    game.NewGame();
    EXPECT_EQ(game.BagSize(), 102);
    EXPECT_EQ(Letters(game)['E'], 15);
    EXPECT_EQ(Letters(game)['*'], 2);
    const std::vector<TJeton *> before = game.Bag();
    game.ShuffleBag(false);
    const std::vector<TJeton *> after = game.Bag();
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
    // A shuffle must change the order while keeping the same tile pointers; the permutation check
    // and this inequality test those two properties separately.
    EXPECT_NE(before, after);
    for (const TJeton *t : game.Bag()) {
        EXPECT_GE(t->Target.Left, 506);
        EXPECT_LE(t->Target.Left, 708);
    }
}

TEST(Draw, AutomaticFillsRacksFromTheEnd)
{
    scrabble::Game game(11);
    // Three players of seven tiles each draw 21 tiles, so 81 stay in the bag.
    game.Players.resize(3);
    game.NewGame();
    game.DrawTiles();
    EXPECT_EQ(game.BagSize(), 102 - 21);
    for (int p = 1; p <= 3; ++p) {
        int vowels = 0, consonants = 0;
        for (int s = 1; s <= 7; ++s) {
            const TJeton *t = game.RackTile(p, s);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->State, OnRack);
            EXPECT_EQ(t->Owner, p);
            EXPECT_EQ(t->Slot, s);
            // A joker counts as both a vowel and a consonant, so it helps meet either minimum.
            vowels += t->IsJoker || IsVowel(t->Letter);
            consonants += t->IsJoker || IsConsonant(t->Letter);
        }
        // Early in the game a rack has two vowels and two consonants.
        EXPECT_GE(vowels, 2);
        EXPECT_GE(consonants, 2);
    }
}

TEST(Draw, UnbalancedBagGivesUpAfterTheAttemptLimit)
{
    scrabble::Game game(3);
    game.NewGame();
    // Only consonants left: no balanced draw exists, the draw still fills the rack.
    int col = 1, row = 1;
    // Plays every vowel and joker out of the bag onto the board, square by square along each row
    // of 15. PlayFromBag fails once no tile of that letter is left, which ends the inner loop for
    // that letter.
    for (char v : std::string("AEIOUY*"))
        while (game.PlayFromBag(v, col, row))
            if (++col > 15)
                col = 1, ++row;
    const int left = game.BagSize();
    // No balanced rack can be drawn from this bag, yet seven tiles still leave it.
    game.DrawTilesFor(1);
    EXPECT_EQ(game.BagSize(), left - 7);
    for (char c : game.RackText(1))
        EXPECT_FALSE(IsVowel(c));
}

TEST(Draw, FewTilesLeftAreTakenWithoutBalance)
{
    scrabble::Game game(5);
    game.NewGame();
    // Keep 4 tiles in the bag: consonants only.
    int col = 1, row = 1;
    // Plays the bag's front tile each time, a joker asked as '*', until only 4 remain.
    while (game.BagSize() > 4) {
        ASSERT_TRUE(
            game.PlayFromBag(game.Bag().front()->IsJoker ? '*' : game.Bag().front()->Letter, col, row));
        if (++col > 15)
            col = 1, ++row;
    }
    game.DrawTilesFor(1);
    EXPECT_EQ(game.BagSize(), 0);
    // Asking for seven with only four in the bag takes all four rather than failing.
    EXPECT_EQ(game.RackText(1).size(), 4u);
}

TEST(Draw, ManualPromptAskedAgainUntilAcceptable)
{
    scrabble::Game game(9);
    game.Players[0].Name = "Alice";
    game.NewGame();
    game.drawMode = DrawMode::Manual;
    // "AB" is too short and "ZZZZZZZ" is refused, so the prompt runs three times. The third answer
    // is accepted even with surrounding spaces and in lower case.
    std::vector<std::string> answers = {"AB", "ZZZZZZZ", " kwxyz*e "};
    std::vector<std::string> labels;
    std::string title;
    // The callback receives the title, the label and the default answer, and its returned answer
    // is tried; the default always holds seven letters here.
    game.DrawTilesFor(1, [&](const std::string &t, const std::string &label, const std::string &def) {
        title = t;
        labels.push_back(label);
        EXPECT_EQ(def.size(), 7u);
        const std::string a = answers[labels.size() - 1];
        return std::optional<std::string>(a);
    });
    EXPECT_EQ(labels.size(), 3u);
    EXPECT_EQ(title, "Tirage Alice");
    EXPECT_EQ(labels[0].rfind("Choisissez 7 lettres parmi ", 0), 0u);
    // Each letter goes to the highest empty slot: the first one to slot 7.
    EXPECT_EQ(game.RackText(1), "E*ZYXWK");
    EXPECT_EQ(game.BagSize(), 95);

    // Cancelling takes the default answer: the first letters of the bag.
    std::string expected;
    // The expected rack is built before the draw: the bag's first seven letters, reversed because
    // each one fills the highest empty slot.
    for (int i = 0; i < 7; ++i)
        expected += game.Bag()[std::size_t(i)]->Letter;
    std::reverse(expected.begin(), expected.end());
    game.DrawTilesFor(2, [](const std::string &, const std::string &, const std::string &) {
        return std::optional<std::string>();
    });
    EXPECT_EQ(game.RackText(2), expected);
}

TEST(Draw, ManualTakesTheWholeBagWithoutAsking)
{
    scrabble::Game game(2);
    game.NewGame();
    int col = 1, row = 1;
    // Leaves exactly seven tiles, so the manual draw has no choice to offer.
    while (game.BagSize() > 7) {
        ASSERT_TRUE(
            game.PlayFromBag(game.Bag().front()->IsJoker ? '*' : game.Bag().front()->Letter, col, row));
        if (++col > 15)
            col = 1, ++row;
    }
    game.drawMode = DrawMode::Manual;
    bool asked = false;
    game.DrawTilesFor(1, [&](const std::string &, const std::string &, const std::string &) {
        asked = true;
        return std::optional<std::string>();
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(game.BagSize(), 0);
    EXPECT_EQ(game.RackText(1).size(), 7u);
}

TEST(Rack, ShuffleKeepsTilesAndSlots)
{
    scrabble::Game game(4);
    game.NewGame();
    SetRack(game, 1, "ABCDEFG");
    game.ShuffleRack(1);
    std::string letters = game.RackText(1);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "ABCDEFG");
    // Each tile's own Slot must still match the slot it is found in after the shuffle.
    for (int s = 1; s <= 7; ++s)
        EXPECT_EQ(game.RackTile(1, s)->Slot, s);
}

TEST(Rack, SwapSlotsMovesBothTilesAtOnceAndKeepsAnEmptySlot)
{
    scrabble::Game game(4);
    game.NewGame();
    SetRack(game, 1, "ABC");
    TJeton *a = game.RackTile(1, 1);
    TJeton *c = game.RackTile(1, 3);
    game.SwapSlots(1, 1, 3);
    EXPECT_EQ(game.RackTile(1, 1), c);
    EXPECT_EQ(game.RackTile(1, 3), a);
    EXPECT_EQ(a->Slot, 3);
    // Bounds equal to Target means both tiles are already at their new places rather than moving
    // there.
    EXPECT_EQ(c->Bounds, c->Target);
    EXPECT_EQ(a->Bounds, a->Target);
    // Into an empty slot.
    game.SwapSlots(1, 3, 6);
    EXPECT_EQ(game.RackTile(1, 3), nullptr);
    EXPECT_EQ(game.RackTile(1, 6), a);
    EXPECT_EQ(a->Slot, 6);
    // RackText skips empty slots: C in slot 1, B in slot 2 and A in slot 6 read as CBA.
    EXPECT_EQ(game.RackText(1), "CB"
                                "A");
}

TEST(Exchange, AreaTakesTilesOnlyWhileTheBagCanPayThemBack)
{
    scrabble::Game game(4);
    game.NewGame();
    SetRack(game, 1, "ABCDEFG");
    game.SetPlaces(&scrabble_ui::ClassicGeometry::Instance());
    TJeton *laid = game.RackTile(1, 2);
    // A tile laid on the board this turn can still go to the exchange area, which takes it off its
    // square.
    ASSERT_TRUE(game.PlaceTile(laid, 8, 8));
    ASSERT_TRUE(game.PutInExchange(laid));
    EXPECT_EQ(game.At(8, 8), nullptr); // it left the board
    EXPECT_EQ(laid->State, InExchange);
    EXPECT_EQ(laid->Target.Top, 375);
    // With 6 tiles left no exchange is possible.
    while (game.BagSize() > 6) {
        const char letter = game.Bag().back()->IsJoker ? '*' : game.Bag().back()->Letter;
        ASSERT_TRUE(
            game.PlayFromBag(letter, 1 + (102 - game.BagSize()) % 15, 1 + (102 - game.BagSize()) / 15));
    }
    EXPECT_FALSE(game.PutInExchange(game.RackTile(1, 1)));
    EXPECT_EQ(game.RackTile(1, 1)->State, OnRack);
}

TEST(Exchange, ErrorsInOrder)
{
    scrabble::Game game(4);
    game.NewGame();
    SetRack(game, 1, "ABCDEFG");
    // Code 1: asked letters that the rack does not hold.
    EXPECT_EQ(game.CheckExchange("XYZ").code, 1);
    // Two A asked with one on the rack: the second is reported.
    ExchangeCheck twoA = game.CheckExchange("aa");
    EXPECT_EQ(twoA.code, 3);
    EXPECT_EQ(twoA.detail, "A ");
    // A tile laid on the board this turn forbids an exchange.
    ASSERT_TRUE(game.PlaceTile(game.RackTile(1, 7), 8, 8));
    ExchangeCheck laid = game.CheckExchange("AB");
    EXPECT_EQ(laid.code, 4);
    ASSERT_EQ(laid.tiles.size(), 1u);
    EXPECT_EQ(laid.tiles[0]->Letter, 'G');
    game.ReturnPendingTiles();

    // The bag must hold 7 tiles.
    int col = 1, row = 1;
    while (game.BagSize() > 7) {
        ASSERT_TRUE(
            game.PlayFromBag(game.Bag().front()->IsJoker ? '*' : game.Bag().front()->Letter, col, row));
        if (++col > 15)
            col = 1, ++row;
    }
    // Moves one bag tile onto player 2's rack so the bag holds 6, one short of the 7 an exchange
    // needs.
    ASSERT_TRUE(game.TakeFromBag(game.Bag().back()->IsJoker ? '*' : game.Bag().back()->Letter, 2, 1));
    EXPECT_EQ(game.CheckExchange("AB").code, 2); // 6 left
    game.EmptyRack(2);                           // 7 again
    ASSERT_EQ(game.BagSize(), 7);
    // Spaces in the request are ignored.
    const ExchangeCheck ok = game.CheckExchange("B A");
    EXPECT_EQ(ok.code, 0);
    const Tcoup &move = game.ExecuteExchange(ok);
    EXPECT_EQ(move.Kind, Exchange);
    EXPECT_EQ(move.Word, "AB"); // in the order matched: rack slot order
    EXPECT_EQ(move.RackText, "ABCDEFG");
    EXPECT_EQ(move.Score, 0);
    // The two given tiles go back into the bag, A then B, so the bag grows from 7 to 9 and B ends
    // up last; the rack is not refilled, which leaves CDEFG.
    EXPECT_EQ(game.BagSize(), 9);
    EXPECT_EQ(game.Bag().back()->Letter, 'B');
    EXPECT_EQ(game.RackText(1), "CDEFG");
}

TEST(Exchange, ComputerGivesTheWholeRack)
{
    scrabble::Game game(4);
    game.NewGame();
    SetRack(game, 1, "AAB*KZE");
    // The candidate offers the whole rack, joker included as '*'.
    const Tcoup candidate = Tcoup::MakeExchange(1, game.RackLetters(1));
    const Tcoup &played = game.PlayComputerMove(candidate);
    EXPECT_EQ(played.RackText, "AAB*KZE");
    EXPECT_EQ(game.RackText(1), "");
    // All seven tiles return to the bag and none are drawn, which brings the bag back to its full
    // 102.
    EXPECT_EQ(game.BagSize(), 102);
}

TEST(Tile, DescriptionAndRecord)
{
    scrabble::Game game(4);
    game.Players = {{"Alice", 0, 0, {}}, {"Bob", 3, 0, {}}};
    game.NewGame();
    SetRack(game, 2, "K*");
    // Description takes a lookup from player number to name, so a tile on a rack names its owner.
    auto names = [&](int p) { return game.PlayerName(p); };
    EXPECT_EQ(game.RackTile(2, 1)->Description(names), CodePage("Lettre «K» Bob"));
    EXPECT_EQ(game.RackTile(2, 2)->Description(names), CodePage("Joker («*») Bob"));
    EXPECT_EQ(game.Bag().front()->Description(names), "Masse");
    // Once a tile is in exchange, its description names that state instead of the owner.
    game.RackTile(2, 1)->State = InExchange;
    EXPECT_EQ(game.RackTile(2, 1)->Description(names), CodePage("Lettre «K» en cours échange"));
}

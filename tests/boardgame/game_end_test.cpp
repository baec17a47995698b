// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game nobody can play: two rounds of passes and exchanges end
// it whatever the bag holds, a computer without a word exchanges its whole
// rack when it may, and games between computers on rigged bags end, in the
// classic game and in Duplicate.
#include <gtest/gtest.h>

#include <sstream>

#include "boardgames/duplicate/duplicate_game.h"
#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/move_search.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "boardgames/scrabble/scrabble_rules.h"
#include "scrabble_test_support.h"

using namespace boardgame;
using namespace duplicate;

namespace {

// Words that no rack of the French set can make: eight Z.
const std::vector<std::string> kNoWord = {"ZZZZZZZZ"};

Tcoup Word(int player)
{
    Tcoup move = Tcoup::MakePass(player);
    move.Kind = Horizontal;
    move.Word = "AB";
    move.Col = move.Row = 8;
    move.Score = 4;
    return move;
}

} // namespace

TEST(GameEnd, TwoScorelessRoundsEndTheGameWithTilesInTheBag)
{
    scrabble::Game game(3);
    game.NewGame();
    game.DrawTiles();
    ASSERT_GT(game.BagSize(), 80);
    game.RecordMove(Word(1));
    game.RecordMove(Tcoup::MakePass(2));
    game.RecordMove(Tcoup::MakeExchange(1, "ABC"));
    game.RecordMove(Tcoup::MakePass(2));
    EXPECT_EQ(game.ScorelessTurns(), 3);
    EXPECT_FALSE(game.IsGameOver()); // one player still has a turn to pass
    // A word starts the count again.
    game.RecordMove(Word(1));
    for (int player : {2, 1, 2})
        game.RecordMove(Tcoup::MakePass(player));
    EXPECT_FALSE(game.IsGameOver());
    game.RecordMove(Tcoup::MakeExchange(1, "A"));
    EXPECT_TRUE(game.IsGameOver());

    // The count comes from the history: a saved game reads back over.
    scrabble::Game back(1);
    scrabble_test::ReadBackInto(game, back);
    EXPECT_TRUE(back.IsGameOver());
    // The end-of-game adjustments keep it over.
    game.ApplyEndOfGame();
    EXPECT_EQ(game.History().back()->Kind, Penalty);
    EXPECT_TRUE(game.IsGameOver());

    // Three players: six turns.
    scrabble::Game three(3);
    three.Players.push_back({"Joueur 3", 0, 0, {}});
    three.NewGame();
    for (int i = 0; i < 5; ++i)
        three.RecordMove(Tcoup::MakePass(1 + i % 3));
    EXPECT_FALSE(three.IsGameOver());
    three.RecordMove(Tcoup::MakePass(3));
    EXPECT_TRUE(three.IsGameOver());
}

TEST(GameEnd, AComputerWithoutAWordExchangesItsRackWhenTheBagAllows)
{
    scrabble_test::TempFolder folder;
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), {"ZZZZZZZZ", "CAFE"});
    const MoveSearch search(*dico, scrabble::Rules());
    scrabble::Game game(5);
    game.NewGame();
    scrabble_test::SetRack(game, 1, "XWJKQ*Y");
    scrabble_test::PileBagOnBoard(game, 7);
    // Every level: one candidate, the whole rack (a joker as '*').
    const std::vector<Tcoup> moves = game.ComputerMoves(search, 1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Kind, Exchange);
    EXPECT_EQ(moves[0].Word, "XWJKQ*Y");
    const Tcoup &played = game.PlayComputerMove(game.PickComputerMove(moves, 1));
    EXPECT_EQ(played.Kind, Exchange);
    EXPECT_EQ(game.BagSize(), 14);
    EXPECT_EQ(game.RackText(1), "");

    // Fewer than seven tiles in the bag: a pass.
    scrabble::Game low(5);
    low.NewGame();
    scrabble_test::SetRack(low, 1, "XWJKQZY");
    scrabble_test::PileBagOnBoard(low, 6);
    EXPECT_FALSE(low.CanExchange());
    const std::vector<Tcoup> passes = low.ComputerMoves(search, 1);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].Kind, Pass);

    // With a word to lay, the search's candidates are left as they are.
    scrabble::Game open(5);
    open.NewGame();
    scrabble_test::SetRack(open, 1, "CAFEXYZ");
    const std::vector<Tcoup> words = open.ComputerMoves(search, 1);
    EXPECT_EQ(words, open.GenerateMoves(search, 1));
    EXPECT_TRUE(words.front().IsPlacement());
}

TEST(GameEnd, ComputersOnARiggedBagEndTheirGame)
{
    scrabble_test::TempFolder folder;
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), kNoWord);
    const MoveSearch search(*dico, scrabble::Rules());
    // Eleven tiles in the bag: every computer exchanges, two rounds long.
    scrabble::Game game(7);
    ASSERT_TRUE(scrabble_test::PlayRiggedGame(game, search, {5, 1}, [](BoardGame &g) {
        g.DrawTiles();
        scrabble_test::PileBagOnBoard(g, 11);
    }));
    scrabble_test::ExpectScorelessEnd(game, Exchange);
    EXPECT_EQ(game.BagSize(), 11);
    // Three tiles: no exchange, three computers pass two rounds long.
    scrabble::Game low(7);
    ASSERT_TRUE(scrabble_test::PlayRiggedGame(low, search, {2, 5, 3}, [](BoardGame &g) {
        g.DrawTiles();
        scrabble_test::PileBagOnBoard(g, 3);
    }));
    scrabble_test::ExpectScorelessEnd(low, Pass);
}

TEST(GameEnd, DuplicateEndsWhenTheDrawGivesNoWord)
{
    scrabble_test::TempFolder folder;
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), kNoWord);
    for (const DuplicateVariant variant :
         {DuplicateVariant::Classique, DuplicateVariant::HuitLettres, DuplicateVariant::Joker}) {
        DuplicateGame game(dico.get(), 11, boardgame::BoardLayout::Classic(), boardgame::FrenchTileSet());
        std::vector<PlayerInfo> players;
        for (const int level : {5, 1, 3})
            players.push_back({"Ordinateur", level, 0, {}});
        ASSERT_TRUE(game.StartGame(players, variant));
        std::optional<EndTurnResult> end;
        for (int tick = 0; tick < 1000 && !game.GameOver; ++tick)
            if (const TickResult result = game.Tick(); result.endTurn)
                end = result.endTurn;
        ASSERT_TRUE(game.GameOver);
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->outcome, EndTurnResult::NoMoveKept);
        EXPECT_TRUE(game.History().empty());
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn: a move is played only from a search of the current
// player's rack, once; the level the pick sees is always one a computer
// plays at.
#include <gtest/gtest.h>

#include "boardgames/family/engine/computer_player.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "boardgames/scrabble/scrabble_rules.h"
#include "duplicate_test_support.h"

using namespace boardgame;

namespace {

// A game that notes the level each pick is asked for.
class LevelSpy : public BoardGame {
public:
    using BoardGame::BoardGame;
    std::vector<int> levels;
    const Tcoup &PickComputerMove(const std::vector<Tcoup> &candidates, int level) override
    {
        levels.push_back(level);
        return BoardGame::PickComputerMove(candidates, level);
    }
};

// Two computers, the racks dealt, the first to play.
void Deal(BoardGame &game)
{
    game.Players = {{"Ordinateur 1", 5, 0, {}}, {"Ordinateur 2", 3, 0, {}}};
    game.NewGame();
    game.DrawTiles();
}

} // namespace

TEST(ComputerPlayer, PlaysTheSearchedMoveOnceAndNothingWithoutASearch)
{
    scrabble::Game game(7);
    Deal(game);
    const MoveSearch search(duplicate_test::Dictionary(), scrabble::Rules());
    ComputerPlayer computer;
    const std::string rack = game.RackText(game.CurrentPlayer);
    // Nothing searched: nothing played, the rack untouched.
    EXPECT_EQ(computer.Play(game, 5), nullptr);
    EXPECT_TRUE(game.History().empty());
    EXPECT_EQ(game.RackText(game.CurrentPlayer), rack);

    computer.Search(game, search);
    ASSERT_TRUE(computer.HasCandidates());
    const Tcoup best = computer.Candidates().front();
    ASSERT_TRUE(best.IsPlacement()) << best.Text();
    // Level 5 plays the best candidate, for the player whose turn it is.
    const Tcoup *played = computer.Play(game, 5);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Player, game.CurrentPlayer);
    EXPECT_EQ(played->Word, best.Word);
    EXPECT_EQ(played->Col, best.Col);
    EXPECT_EQ(played->Row, best.Row);
    EXPECT_EQ(played->Score, best.Score);
    ASSERT_EQ(game.History().size(), 1u);
    EXPECT_EQ(game.Player(game.CurrentPlayer).Score, best.Score);
    // The search is spent: a second play does nothing.
    EXPECT_FALSE(computer.HasCandidates());
    EXPECT_EQ(computer.Play(game, 5), nullptr);
    EXPECT_EQ(game.History().size(), 1u);

    // A search forgotten (a new game, say) is not played.
    game.NextPlayer();
    computer.Search(game, search);
    ASSERT_TRUE(computer.HasCandidates());
    computer.Forget();
    EXPECT_EQ(computer.Play(game, 5), nullptr);
    EXPECT_EQ(game.History().size(), 1u);
}

TEST(ComputerPlayer, LevelsOutsideOneToFivePlayAsTheNearest)
{
    const MoveSearch search(duplicate_test::Dictionary(), scrabble::Rules());
    std::vector<int> picked;
    for (const int level : {-3, 0, 1, 3, 5, 6, 99}) {
        LevelSpy game(9, scrabble::Rules());
        Deal(game);
        ComputerPlayer computer;
        computer.Search(game, search);
        ASSERT_NE(computer.Play(game, level), nullptr) << level;
        ASSERT_EQ(game.levels.size(), 1u);
        picked.push_back(game.levels.front());
    }
    EXPECT_EQ(picked, (std::vector<int>{1, 1, 1, 3, 5, 5, 5}));
}

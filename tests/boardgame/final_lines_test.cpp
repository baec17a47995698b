// SPDX-License-Identifier: GPL-3.0-or-later
// What the text export adds after the report: classic Scrabble's final
// scores once the game is over, nothing for a game that does not add them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "boardgames/scrabble/scrabble_rules.h"

using namespace boardgame;

TEST(FinalLines, ClassicScrabbleAddsTheRankingOnceOver)
{
    scrabble::Game game(1);
    game.Players = {{"Anne", 0, 12, {}}, {"Bruno", 0, 40, {}}, {"Carla", 0, 12, {}}};
    const BoardGame &asFamily = game;
    EXPECT_EQ(asFamily.FinalLines(false), std::vector<std::string>{""});
    // Best first; equal scores keep the playing order.
    EXPECT_EQ(asFamily.FinalLines(true),
              (std::vector<std::string>{"", "Scores finaux :", "1. Bruno : 40 points", "2. Anne : 12 points",
                                        "3. Carla : 12 points", ""}));
}

TEST(FinalLines, TheFamilyGameAddsNothing)
{
    BoardGame game(1, scrabble::Rules());
    game.Players = {{"Anne", 0, 12, {}}};
    EXPECT_TRUE(game.FinalLines(true).empty());
    EXPECT_EQ(game.FinalScoreLines(), (std::vector<std::string>{"Scores finaux :", "1. Anne : 12 points"}));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Whole classic and Duplicate games between computers of fixed levels, with
// fixed seeds on the generated dictionary, played move for move as the golden
// files under fixtures/ hold them; and the comparison that reports where two
// records part.
#include <gtest/gtest.h>

#include "boardgames/scrabble/scrabble_game.h"
#include "boardgames/scrabble/scrabble_rules.h"
#include "duplicate_test_support.h"
#include "game_record_golden.h"

using namespace boardgame;
using namespace duplicate;

namespace {

std::string ClassicRecord(std::uint64_t seed, const std::vector<int> &levels)
{
    scrabble::Game game(seed);
    const MoveSearch search(duplicate_test::Dictionary(), scrabble::Rules());
    scrabble_test::SeatComputers(game, levels);
    return scrabble_test::SelfPlayRecord(game, search);
}

// A Duplicate game ticked to its end: every computer's proposal of each
// draw ("proposal" lines, in the order they were made), the kept moves and
// the totals.
std::string DuplicateRecord(std::uint64_t seed, DuplicateVariant variant, const std::vector<int> &levels)
{
    DuplicateGame game(&duplicate_test::Dictionary(), seed, boardgame::BoardLayout::Classic(),
                       boardgame::FrenchTileSet());
    EXPECT_TRUE(game.StartGame(duplicate_test::Players(levels), variant));
    std::string proposals;
    for (int tick = 0; tick < 20000 && !game.GameOver; ++tick) {
        const TickResult result = game.Tick();
        if (result.proposedBy == 0)
            continue;
        const PlayerRow &row = game.Player(result.proposedBy).Current;
        proposals += "proposal " + std::to_string(game.DrawNumber()) + ' ' +
                     std::to_string(result.proposedBy) + ' ' + row.Direction + ' ' + std::to_string(row.Col) +
                     ' ' + std::to_string(row.Row) + ' ' + (row.Word.empty() ? std::string("-") : row.Word) +
                     ' ' + std::to_string(row.Score) + '\n';
    }
    EXPECT_TRUE(game.GameOver) << "seed " << seed;
    std::vector<int> scores;
    for (const DuplicatePlayer &player : game.Players())
        scores.push_back(player.Info.Score);
    return proposals + scrabble_test::GameRecord(game.History(), scores);
}

// Levels below 5 pick among the candidates at random: they are in every game.
const std::vector<scrabble_test::Golden> &Goldens()
{
    static const std::vector<scrabble_test::Golden> goldens = {
        {"selfplay_classic_four.txt",
         [] {
             return ClassicRecord(11, {5, 3, 1, 4});
         }},
        {"selfplay_classic_two.txt",
         [] {
             return ClassicRecord(12, {2, 5});
         }},
        {"selfplay_duplicate.txt",
         [] {
             return DuplicateRecord(13, DuplicateVariant::Classique, {5, 3, 2, 1});
         }},
        {"selfplay_duplicate_joker.txt",
         [] {
             return DuplicateRecord(14, DuplicateVariant::Joker, {4, 1});
         }},
    };
    return goldens;
}

} // namespace

TEST(SelfPlayRecord, SeededGamesPlayAsTheGoldenFilesHoldThem)
{
    scrabble_test::ExpectGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}

TEST(SelfPlayRecord, DISABLED_WriteGoldenFiles)
{
    scrabble_test::WriteGoldens(LUDORINE_FIXTURE_DIR, Goldens());
}

TEST(SelfPlayRecord, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother)
{
    const std::string first = ClassicRecord(12, {2, 5});
    EXPECT_EQ(scrabble_test::FirstDifference(first, ClassicRecord(12, {2, 5})), "");
    EXPECT_NE(scrabble_test::FirstDifference(first, ClassicRecord(15, {2, 5})), "");
}

TEST(SelfPlayRecord, TheFirstDifferenceNamesItsLineAndBothVersions)
{
    using scrabble_test::FirstDifference;
    EXPECT_EQ(FirstDifference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(FirstDifference("a\nb\nc\n", "a\nB\nC\n"), "line 2:\n  golden: b\n  played: B");
    // A record cut short, or one that goes on, differs at its first missing line.
    EXPECT_EQ(FirstDifference("a\nb\n", "a\n"), "line 2:\n  golden: b\n  played: <none>");
    EXPECT_EQ(FirstDifference("a\n", "a\nb\n"), "line 2:\n  golden: <none>\n  played: b");
    EXPECT_EQ(FirstDifference("", "a\n"), "line 1:\n  golden: <none>\n  played: a");
}

TEST(SelfPlayRecord, AMoveLineHoldsPlayerKindSquareWordAndScore)
{
    Tcoup move;
    move.Player = 2;
    move.Kind = Horizontal;
    move.Col = 8;
    move.Row = 7;
    move.Word = "CAFeS";
    move.Score = 24;
    EXPECT_EQ(scrabble_test::MoveLine(move), "2 H 8 7 CAFeS 24");
    EXPECT_EQ(scrabble_test::MoveLine(Tcoup::MakePass(3)).substr(0, 4), "3 P ");
    std::vector<std::unique_ptr<Tcoup>> history;
    history.push_back(std::make_unique<Tcoup>(move));
    EXPECT_EQ(scrabble_test::GameRecord(history, {24, -3}), "2 H 8 7 CAFeS 24\nfinal 1 24\nfinal 2 -3\n");
    move.KeyFormed = "CLE";
    EXPECT_EQ(scrabble_test::MoveLine(move), "2 H 8 7 CAFeS 24 key CLE");
}

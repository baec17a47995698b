// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games between computer players on the real dictionary, checking the
// tiles, the words on the board and the scores after every move; and the
// ludorine-scrabble program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/self_play.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "boardgames/scrabble/scrabble_rules.h"
#include "framework/savefile/typed_stream.h"
#include "scrabble_test_support.h"

using namespace boardgame;

namespace {

// Every tile is in exactly one place: bag, one rack slot or one square.
void CheckTiles(const BoardGame &game)
{
    // Counts each tile pointer across bag, racks and board: a tile seen twice gets a count of 2,
    // and a tile seen nowhere never enters the map, so the size check below catches it.
    std::map<const TJeton *, int> places;
    for (const TJeton *t : game.Bag()) {
        ++places[t];
        EXPECT_EQ(t->State, InBag);
    }
    // Players 1 to 4 and slots 1 to 7 are scanned whatever the number of players, and an empty
    // slot gives no tile.
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 7; ++s)
            if (const TJeton *t = game.RackTile(p, s)) {
                ++places[t];
                EXPECT_EQ(t->State, OnRack);
                EXPECT_EQ(t->Owner, p);
                EXPECT_EQ(t->Slot, s);
            }
    // At takes the column first and the row second.
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c)
            if (const TJeton *t = game.At(c, r)) {
                ++places[t];
                EXPECT_EQ(t->State, Fixed);
                EXPECT_EQ(t->Col, c);
                EXPECT_EQ(t->Row, r);
                // A tile fixed on the board keeps a pointer to the move that laid it.
                EXPECT_NE(t->Move, nullptr);
            }
    // ASSERT stops the check here, because the count below means nothing unless the set holds 102
    // tiles.
    ASSERT_EQ(game.Tiles().size(), 102u);
    // With 102 distinct tiles found and every count at 1, no tile is missing or doubled.
    EXPECT_EQ(places.size(), 102u);
    for (const auto &[tile, count] : places)
        EXPECT_EQ(count, 1);
}

// Every run of two letters or more, across and down, is a word.
void CheckWords(const BoardGame &game, const TDictionnaire &dico)
{
    const Grid grid = game.Snapshot();
    for (const char dir : {'H', 'V'})
        for (int line = 1; line <= 15; ++line) {
            std::string run;
            // k goes to 16, one past the edge, so a run that reaches column or row 15 is still
            // checked when k is 16.
            for (int k = 1; k <= 16; ++k) {
                // For 'H', k walks the columns of row `line`; for 'V', it walks the rows of column
                // `line`.
                const int c = dir == 'H' ? k : line, r = dir == 'H' ? line : k;
                if (k <= 15 && grid.HasTile(c, r)) {
                    // Upper folds a joker's lower-case letter, so the dictionary sees the word in
                    // capitals.
                    run += Upper(grid.At(c, r).letter);
                    continue;
                }
                // A run of one letter is dropped, since a lone letter need not be a word.
                if (run.size() >= 2) {
                    EXPECT_TRUE(dico.Contains(run)) << run;
                }
                run.clear();
            }
        }
}

void PlayGame(const TDictionnaire &dico, std::uint64_t seed, const std::vector<int> &levels)
{
    scrabble::Game game(seed);
    // The default players are replaced by one computer player per entry of `levels`, each starting
    // at score 0.
    game.Players.clear();
    for (std::size_t i = 0; i < levels.size(); ++i)
        game.Players.push_back({"Ordinateur " + std::to_string(i + 1), levels[i], 0, {}});
    const MoveSearch search(dico, scrabble::Rules());
    // The game runs through the windows' turn driver; after every move the
    // recorded score is found again on the board as it was, and every tile
    // and every word is checked.
    SelfPlay play(game, search);
    // `before` is the board before the move, so recomputing the placement on it with the classic
    // layout and scoring must give the recorded score.
    play.afterMove = [&](const Tcoup &played, const Grid &before) {
        if (played.IsPlacement()) {
            EXPECT_EQ(played.Score,
                      Tcoup::Placement(played.Player, played.Word, played.Kind, played.Col, played.Row,
                                       before, BoardLayout::Classic(), ScoringRules::Classic())
                          .Score)
                << played.Text();
        }
        CheckTiles(game);
        CheckWords(game, dico);
    };
    // The seed in the message tells which game to replay.
    ASSERT_TRUE(play.PlayToEnd()) << "seed " << seed;
    EXPECT_TRUE(game.IsGameOver()) << "seed " << seed;
    // If an earlier check already failed, the score sums and the read-back are not run.
    if (::testing::Test::HasFailure())
        return;
    std::vector<int> sums(levels.size(), 0);
    for (const auto &move : game.History())
        sums[std::size_t(move->Player - 1)] += move->Score;
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(game.Players[i].Score, sums[i]);

    // The finished game reads back whole.
    scrabble::Game back(1);
    scrabble_test::ReadBackInto(game, back);
    CheckTiles(back);
    EXPECT_EQ(back.MoveCount(), game.MoveCount());
}

} // namespace

TEST(SelfPlay, SeededGamesOnTheRealDictionary)
{
    auto dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    ASSERT_TRUE(dico->IsOpen());
    // Each call gives a seed and one level per player, from two to four players.
    PlayGame(*dico, 1, {5, 5});
    PlayGame(*dico, 2, {1, 3, 5});
    PlayGame(*dico, 3, {2, 4, 1, 5});
    PlayGame(*dico, 4, {4, 2});
}

namespace {
int RunProgram(const std::string &arguments, std::string &output)
{
    // 2>&1 sends the error output into the pipe too, so `output` holds both streams.
    const std::string command = std::string(LUDORINE_SCRABBLE_PROGRAM) + " " + arguments + " 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    output.clear();
    char buffer[4096];
    // fread returns 0 at the end of the stream, which ends the loop.
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    // A program killed by a signal gives -1 instead of an exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(Program, MovesAndScore)
{
    scrabble_test::TempFolder folder;
    const std::string board = folder.File("board.txt");
    {
        std::ofstream out(board);
        for (int r = 1; r <= 15; ++r)
            out << (r == 8 ? std::string(".......CAFe....") : std::string(15, '.')) << "\n";
    }
    std::string output;
    ASSERT_EQ(
        RunProgram(std::string("score ") + LUDORINE_TEST_DICTIONARY + " " + board + " \"H 8 CAFES\"", output),
        0);
    EXPECT_EQ(output, "10\n"); // the joker E scores 0, S on a letter double
    ASSERT_EQ(
        RunProgram(std::string("moves ") + LUDORINE_TEST_DICTIONARY + " " + board + " S --variant problem",
                   output),
        0);
    // With the rack S in the problem variant, the extension CAFeS must be listed.
    EXPECT_NE(output.find("H 8 CAFeS 10 pts.\n"), std::string::npos);
    EXPECT_EQ(output.find("Passe"), std::string::npos);

    // AB3 is refused as a rack with exit status 2.
    EXPECT_EQ(RunProgram(std::string("moves ") + LUDORINE_TEST_DICTIONARY + " " + board + " AB3", output), 2);
    EXPECT_EQ(RunProgram(std::string("moves ") + LUDORINE_TEST_DICTIONARY + " /nonexistent AB", output), 2);
    {
        std::ofstream out(board);
        out << "...\n";
    }
    EXPECT_EQ(RunProgram(std::string("moves ") + LUDORINE_TEST_DICTIONARY + " " + board + " AB", output), 2);
    EXPECT_NE(output.find("la ligne 1"), std::string::npos);
}

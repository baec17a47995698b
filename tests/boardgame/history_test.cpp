// SPDX-License-Identifier: GPL-3.0-or-later
// History, report, end of game and the saved-game payload of the classic game.
#include <gtest/gtest.h>

#include <sstream>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "framework/savefile/typed_stream.h"
#include "scrabble_test_support.h"

using namespace boardgame;
using scrabble_test::SetRack;

// Checks the classic game's history from the outside: the line, status text and report a played
// move produces, the penalty and bonus records the end of the game adds, when passes end the game,
// and that the saved payload reads back the same game. Each test builds a scrabble::Game and calls
// NewGame before SetRack fixes racks. Moves then go through ValidateInput, PlayFromBag or
// RecordMove, so every record and score checked comes from the engine's own calls.
TEST(History, LinesAndReport)
{
    scrabble::Game game(1);
    // The second name is longer than the report's name column, so its report line shows only its
    // first 20 characters.
    game.Players = {{"Alice", 0, 0, {}}, {"Un nom de joueur bien trop long", 2, 0, {}}};
    game.NewGame();
    SetRack(game, 1, "CAFEXYZ");
    const InputResult r = game.ValidateInput({"H", "8", "CAfE", ""}, nullptr, {});
    ASSERT_EQ(r.outcome, InputResult::Played);
    EXPECT_EQ(r.move->Word, "CAFE"); // typed case does not matter; no joker used
    // Score trace: C 3 + A 1 + F 4 + E 1 = 9, doubled by the word-double centre to 18. The line
    // starts with the move number and the rack before the move, and ends with the player's name.
    EXPECT_EQ(game.HistoryLine(*r.move), "1 CAFEXYZ  H 8 CAFE 18 pts. (Alice)");
    EXPECT_EQ(game.StatusText(*r.move), CodePage("Alice joue « CAFEXYZ  H 8 CAFE 18 pts. »."));
    EXPECT_EQ(game.Player(1).LastMoveText, r.move->Text());
    game.NextPlayer();
    Tcoup pass = Tcoup::MakePass(2);
    // The pass is built with no rack text, so its report line has nothing before "Passe".
    game.RecordMove(pass);
    const std::vector<std::string> lines = game.ReportLines();
    // One line, then 18 board lines (index 1 is the top rule, rows A to O start at 2 so H falls at
    // 9, column numbers at 18), one more line, then one line per player at 20 and 21.
    ASSERT_EQ(lines.size(), 1u + 18 + 1 + 2);
    EXPECT_EQ(lines[1], "     " + std::string(30, '_'));
    EXPECT_EQ(lines[9], "  H  |-|-|-|-|-|-|-|C|A|F|E|-|-|-|-|");
    // Columns 10 to 15 print only their last digit.
    EXPECT_EQ(lines[18], "      1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 ");
    EXPECT_EQ(lines[20], "1 Alice                " + r.move->Text());
    EXPECT_EQ(lines[21], "2 Un nom de joueur bie Passe  0 pts.");
    EXPECT_EQ(game.SquareDescription(1, 1), "A 1 " + CodePage("case mot compte triple."));
    // A played square's description adds the letter, its player, the move text and the move
    // number.
    EXPECT_EQ(game.SquareDescription(8, 8),
              "H 8 " + CodePage("case mot compte double. Lettre «C» jouée par «Alice» ") + r.move->Text() +
                  CodePage(" coup n° 1"));
}

TEST(History, GameOverAndAdjustments)
{
    scrabble::Game game(1);
    game.Players.resize(3);
    game.NewGame();
    SetRack(game, 1, "AE"); // 2
    SetRack(game, 3, "B");  // 3
    // With player 2's rack empty once the bag runs out, player 2 is the one who went out.
    game.EmptyRack(2);
    int col = 1, row = 1;
    // Lays every bag tile on the board, jokers as '*', filling row 1 from column 1 and then the
    // next rows, until the bag is empty.
    while (game.BagSize() > 0) {
        ASSERT_TRUE(
            game.PlayFromBag(game.Bag().front()->IsJoker ? '*' : game.Bag().front()->Letter, col, row));
        if (++col > 15)
            col = 1, ++row;
    }
    EXPECT_TRUE(game.IsGameOver()); // player 2 went out
    // The end of the game appends a penalty for each player still holding tiles (player 1: A+E =
    // 2, player 3: B = 3) and then a bonus of their sum, 5, for player 2.
    game.ApplyEndOfGame();
    ASSERT_EQ(game.MoveCount(), 3);
    EXPECT_EQ(game.History()[0]->Text(), CodePage("Penalité A E -2 pts."));
    EXPECT_EQ(game.History()[1]->Score, -3);
    EXPECT_EQ(game.History()[2]->Kind, Bonus);
    EXPECT_EQ(game.History()[2]->Player, 2);
    EXPECT_EQ(game.History()[2]->Score, 5);
    EXPECT_EQ(game.Player(2).Score, 5);
    EXPECT_EQ(game.Player(1).Score, -2);
}

TEST(History, PassesEndTheGameAfterTenMoves)
{
    scrabble::Game game(1);
    game.NewGame();
    SetRack(game, 1, "A");
    SetRack(game, 2, "B");
    int col = 1, row = 1;
    // Empties the bag while players 1 and 2 keep A and B, so only the passes below can end the
    // game.
    while (game.BagSize() > 0) {
        ASSERT_TRUE(
            game.PlayFromBag(game.Bag().front()->IsJoker ? '*' : game.Bag().front()->Letter, col, row));
        if (++col > 15)
            col = 1, ++row;
    }
    // Words in between: two rounds without one end the game on their own.
    const auto word = [&game](int player) {
        // A word move made by turning a pass into AB across from square 1,1, recorded without
        // checking it against the board.
        Tcoup move = Tcoup::MakePass(player);
        move.Kind = Horizontal;
        move.Word = "AB";
        move.Col = move.Row = 1;
        game.RecordMove(move);
    };
    // Eight word moves, alternating players 1 and 2.
    for (int i = 0; i < 8; ++i)
        word(1 + i % 2);
    game.RecordMove(Tcoup::MakePass(1));
    game.RecordMove(Tcoup::MakePass(2));
    EXPECT_FALSE(game.IsGameOver()); // two passes, but only 10 moves
    word(1);
    game.RecordMove(Tcoup::MakePass(2));
    EXPECT_FALSE(game.IsGameOver());
    game.RecordMove(Tcoup::MakePass(1));
    // Thirteen moves, the last two passes by each player: now the game is over.
    EXPECT_TRUE(game.IsGameOver());
}

TEST(SavedGame, PayloadRoundTrip)
{
    // The copy below uses another constructor argument and calls NewGame itself, so anything that
    // matches must come from the stream.
    scrabble::Game game(17);
    game.NewGame();
    SetRack(game, 1, "CAFE*ST");
    SetRack(game, 2, "MOTSAIE");
    ASSERT_EQ(game.ValidateInput({"H", "8", "CAFE", ""}, nullptr, {}).outcome, InputResult::Played);
    game.NextPlayer();
    // Player 2's slot-4 tile lies on column 12, row 9 this turn. It must come back still Placed
    // and shared by rack and board.
    ASSERT_TRUE(game.PlaceTile(game.RackTile(2, 4), 12, 9)); // S laid, not played
    std::stringstream stream;
    {
        savefile::TypedWriter out(stream);
        game.Write(out);
    }
    scrabble::Game back(3);
    back.NewGame();
    savefile::TypedReader in(stream);
    back.Read(in);
    EXPECT_EQ(back.MoveCount(), 1);
    Tcoup first = *back.History()[0];
    first.TilesPlaced = game.History()[0]->TilesPlaced; // not part of the record
    EXPECT_EQ(first, *game.History()[0]);
    EXPECT_EQ(back.BagSize(), game.BagSize());
    // 102 is the French set's full tile count.
    EXPECT_EQ(back.Tiles().size(), 102u);
    EXPECT_EQ(back.RackText(2), "MOTSAIE");
    EXPECT_EQ(back.RackTile(2, 4), back.At(12, 9)); // one tile, both places
    EXPECT_EQ(back.At(12, 9)->State, Placed);
    // After reading, the played tile at H8 points at the move record that was read, not at the
    // original game's.
    EXPECT_EQ(back.At(8, 8)->Move, back.History()[0].get());
    EXPECT_EQ(back.Player(1).LastMoveText, game.Player(1).LastMoveText);

    std::string truncated = stream.str();
    // Half the payload must throw ReadError and leave the game with no tiles, rather than half a
    // game.
    truncated.resize(truncated.size() / 2);
    std::stringstream damaged(truncated);
    savefile::TypedReader badIn(damaged);
    EXPECT_THROW(back.Read(badIn), savefile::ReadError);
    EXPECT_EQ(back.Tiles().size(), 0u);
}

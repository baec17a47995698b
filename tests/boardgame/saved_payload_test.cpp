// SPDX-License-Identifier: GPL-3.0-or-later
// The classic game's saved payload refuses what the game cannot live with,
// and whatever a damaged payload lets through still searches and plays
// (display-free, so that the sanitizer build runs it too).
#include <functional>
#include <random>
#include <sstream>

#include "boardgames/family/engine/move_search.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "boardgames/scrabble/scrabble_rules.h"
#include "framework/savefile/typed_stream.h"
#include "scrabble_test_support.h"

using namespace boardgame;
using scrabble_test::SetRack;

namespace {

// Two players; player 1 played CAFE, player 2 has laid an S this turn and
// put a tile in the exchange area.
void MidGame(BoardGame &game)
{
    // Builds a mid-game position, writes it with Write and reads bytes back with Read to check two
    // things. First, each listed corruption of a tile, a move or the players' texts makes Read
    // throw ReadError and leave no tiles. Second, randomly mutated bytes are either refused the
    // same way or load into a game whose move search, computer move, turn change and draw still
    // run. Payload turns a game into bytes, and Reads reports whether bytes load, checking the
    // empty board on failure.
    game.NewGame();
    SetRack(game, 1, "CAFE*ST");
    SetRack(game, 2, "MOTSAIE");
    ASSERT_EQ(game.ValidateInput({"H", "8", "CAFE", ""}, nullptr, {}).outcome, InputResult::Played);
    game.NextPlayer();
    // Player 2 lays the slot-4 tile at column 12, row 9 this turn.
    ASSERT_TRUE(game.PlaceTile(game.RackTile(2, 4), 12, 9));
    ASSERT_TRUE(game.PutInExchange(game.RackTile(2, 1)));
}

std::string Payload(const BoardGame &game)
{
    std::ostringstream out;
    {
        // The writer's block ends before the bytes are taken.
        savefile::TypedWriter writer(out);
        game.Write(writer);
    }
    return out.str();
}

bool Reads(BoardGame &game, const std::string &bytes)
{
    std::istringstream in(bytes);
    savefile::TypedReader reader(in);
    try {
        game.Read(reader);
        return true;
    } catch (const savefile::ReadError &) {
        // A refused payload must leave no tiles behind.
        EXPECT_TRUE(game.Tiles().empty());
        return false;
    }
}

} // namespace

TEST(SavedPayload, DamageThatBreaksTheGameIsRefused)
{
    scrabble::Game game(17);
    MidGame(game);
    // Pointers into the live game, so each damage edits its tiles and move in place.
    TJeton *laid = game.RackTile(2, 4);
    TJeton *exchanged = game.RackTile(2, 1);
    TJeton *played = game.At(8, 8);
    Tcoup &move = *game.History()[0];
    ASSERT_NE(played, nullptr);
    // A copy of the move with another number, which is not in the history.
    const Tcoup stranger = [&] {
        Tcoup copy = move;
        copy.MoveNumber = 2;
        return copy;
    }();
    // The same players as the source, so player counts agree. The undamaged payload must load
    // first.
    scrabble::Game back(3);
    back.Players = game.Players;
    ASSERT_TRUE(Reads(back, Payload(game)));

    struct Damage {
        const char *what;
        std::function<void()> apply, undo;
    };
    // Each damage pairs with an undo that restores the value MidGame produced: the laid tile is
    // owner 2, slot 4, column 12; CAFE starts at column 8 with C worth 3.
    const std::vector<Damage> damages = {
        {"laid tile without owner", [&] { laid->Owner = 0; }, [&] { laid->Owner = 2; }},
        {"laid tile without slot", [&] { laid->Slot = 0; }, [&] { laid->Slot = 4; }},
        {"laid tile of a third player", [&] { laid->Owner = 3; }, [&] { laid->Owner = 2; }},
        {"laid tile in a slot beyond the rack", [&] { laid->Slot = 8; }, [&] { laid->Slot = 4; }},
        {"laid tile off the board", [&] { laid->Col = 16; }, [&] { laid->Col = 12; }},
        {"unknown state", [&] { laid->State = 15; }, [&] { laid->State = Placed; }},
        {"exchanged tile without owner", [&] { exchanged->Owner = 0; }, [&] { exchanged->Owner = 2; }},
        {"played tile still in the bag's state", [&] { played->State = InBag; },
         [&] { played->State = Fixed; }},
        {"played tile of a move that does not exist", [&] { played->Move = &stranger; },
         [&] { played->Move = &move; }},
        {"letter the set does not have", [&] { played->Letter = '#'; }, [&] { played->Letter = 'C'; }},
        {"value the letter does not have", [&] { played->Value = 4; }, [&] { played->Value = 3; }},
        {"position beyond any drag", [&] { played->Target.Left = 1 << 30; },
         [&, left = played->Target.Left] { played->Target.Left = left; }},
        {"move numbered out of order", [&] { move.MoveNumber = 3; }, [&] { move.MoveNumber = 1; }},
        {"move by a third player", [&] { move.Player = 3; }, [&] { move.Player = 1; }},
        {"word running off the board", [&] { move.Col = 13; }, [&] { move.Col = 8; }},
        {"word with a digit", [&] { move.Word = "CAF3"; }, [&] { move.Word = "CAFE"; }},
    };
    // Apply, write, then undo before reading, so each damage starts from the unchanged game. back
    // is reused for every read.
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        damage.apply();
        const std::string bytes = Payload(game);
        damage.undo();
        EXPECT_FALSE(Reads(back, bytes));
    }
    // More players' texts than players: refused.
    game.Players.push_back({"Joueur 3", 0, 0, "x"});
    const std::string threeTexts = Payload(game);
    game.Players.pop_back();
    EXPECT_FALSE(Reads(back, threeTexts));
    // After all the refusals, back still loads the good payload and links the rack tile to the
    // same board tile.
    ASSERT_TRUE(Reads(back, Payload(game)));
    EXPECT_EQ(back.RackTile(2, 4), back.At(12, 9));
    EXPECT_EQ(back.RackTile(2, 1)->State, InExchange);
}

TEST(SavedPayload, MutatedPayloadsLoadOrAreRefusedAndThenPlay)
{
    scrabble_test::TempFolder folder;
    auto dictionary = scrabble_test::SmallDictionary(
        folder.File("mots.ox"), {"CAFE", "MOTS", "SOT", "TES", "MOT", "EST", "AIE", "MIE", "OSE", "TOC"});
    const MoveSearch search(*dictionary, scrabble::Rules());
    scrabble::Game game(17);
    MidGame(game);
    const std::string original = Payload(game);
    // A fixed seed gives the same 1500 mutations on every run.
    std::mt19937 random(4242);
    int loaded = 0;
    for (int i = 0; i < 1500; ++i) {
        std::string bytes = original;
        // One to three edits: overwrite a byte, increment a byte, erase 1 to 6 bytes, or insert a
        // copy of up to 30 bytes from that position.
        for (int e = 0; e < 1 + int(random() % 3); ++e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0:
                bytes[at] = char(random() % 256);
                break;
            case 1:
                bytes[at] = char(bytes[at] + 1);
                break;
            case 2:
                bytes.erase(at, 1 + random() % 6);
                break;
            default:
                bytes.insert(at, bytes.substr(at, 1 + random() % 30));
                break;
            }
            // Stops at empty bytes, since the next position would take a remainder by zero.
            if (bytes.empty())
                break;
        }
        // A fresh game for each try, with players and current player set before reading.
        scrabble::Game back(5);
        back.Players = game.Players;
        back.CurrentPlayer = 2;
        if (!Reads(back, bytes))
            continue;
        ++loaded;
        // A loaded game must still offer a candidate and then take a full turn without failing.
        const std::vector<Tcoup> candidates = back.GenerateMoves(search, back.CurrentPlayer);
        ASSERT_FALSE(candidates.empty());
        back.PlayComputerMove(back.PickComputerMove(candidates, 5));
        back.NextPlayer();
        back.DrawTiles();
        back.GenerateMoves(search, back.CurrentPlayer);
    }
    // More than 50 of the 1500 tries must load, so the play-after-load path really runs.
    EXPECT_GT(loaded, 50);
}

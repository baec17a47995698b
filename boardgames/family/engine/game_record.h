// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board game's part of a saved game: move counter, bag, history, board,
// racks and the players' last move texts, with the places where a game
// saves its own (through the game's hooks). The history comes before any
// tile, so that a tile finds the move that played it by its number.
#include "boardgames/family/engine/game_state.h"
#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/tile.h"

namespace savefile {
class TypedWriter;
class TypedReader;
} // namespace savefile

namespace boardgame {

class BoardGame;

class GameRecord {
public:
    GameRecord(BoardGame &game, GameState &state) : game_(game), state_(state) {}

    void Write(savefile::TypedWriter &out) const;
    // Throws savefile::ReadError on a damaged payload, the game being then
    // empty. Everything the game relies on is checked: tile states against
    // their containers, each tile of the set in exactly one place (a tile
    // laid this turn also in its owner's slot), owners 1 to the player
    // count, slots 1 to the rack size, squares on the board, move numbers 1
    // to n and tiles pointing to existing moves.
    void Read(savefile::TypedReader &in);

private:
    void ReadPayload(savefile::TypedReader &in);
    void CheckTile(const TJeton &tile) const;
    void CheckMove(const Tcoup &move, int number) const;

    BoardGame &game_;
    GameState &state_;
};

} // namespace boardgame

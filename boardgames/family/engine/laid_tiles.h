// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiles the current player lays this turn: laying them on squares (on
// top of a played tile of another letter where stacks are allowed), lifting
// them, sending them back to the rack or into the exchange area, keeping the
// board's stacks in order, fixing tiles once played, and reading the move
// the laid tiles spell.
#include <functional>
#include <string>
#include <vector>

#include "boardgames/family/engine/game_state.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/input_result.h"
#include "boardgames/family/engine/move.h"

namespace boardgame {

// The direction of a word through tiles laid this turn, given in column then
// row order: that of the first two when they share a column or a row;
// otherwise the side of the first tile's first `taken` neighbour (right,
// below, left, above); across when it has none.
using SquareTest = std::function<bool(int col, int row)>;
char LaidDirection(const std::vector<SquarePos> &laid, const SquareTest &taken);

// The input fields the laid tiles make, and for a word where it lies (its
// letters being fields.word).
struct LaidReading {
    InputFields fields;
    bool isWord = false;
    char dir = 'H';
    int col = 0;
    int row = 0;
};

class LaidTiles {
public:
    explicit LaidTiles(GameState &state) : state_(state) {}

    // Whether a tile of the current turn may be laid on a square: an empty
    // one, its own, or a played tile of another letter on a stack with room
    // (a tile laid this turn is never covered).
    bool CanPlace(const TJeton *tile, int col, int row) const;
    bool Place(TJeton *tile, int col, int row);
    bool Lift(TJeton *tile);
    void NormaliseStacks();
    void ReturnToRack(TJeton *tile);
    void ReturnPending();
    void ResumeTurn();
    bool PutInExchange(TJeton *tile);
    void SwapSlots(int player, int a, int b);

    // A tile played by `move` (none: set up with no move) on a square.
    void Fix(TJeton *tile, int col, int row, const Tcoup *move);
    // Every tile the player laid this turn, played by `move`.
    void FixPending(int player, const Tcoup &move);
    // The exchange area's letters, or the word through the tiles laid on the
    // board (its tiles marked as matched).
    LaidReading Read();

private:
    GameState &state_;
};

} // namespace boardgame

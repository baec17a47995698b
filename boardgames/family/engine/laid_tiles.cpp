// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/laid_tiles.h"

#include "boardgames/family/engine/letters.h"

namespace boardgame {

// Requires at least one laid square, since front() is read. Only the first two squares are
// compared. A single tile is given the direction of its first occupied neighbour, checked right,
// below, left, above.
char LaidDirection(const std::vector<SquarePos> &laid, const SquareTest &taken)
{
    if (laid.size() >= 2 && laid[0].col == laid[1].col)
        return 'V';
    if (laid.size() >= 2 && laid[0].row == laid[1].row)
        return 'H';
    const int c = laid.front().col;
    const int r = laid.front().row;
    if (taken(c + 1, r))
        return 'H';
    if (taken(c, r + 1))
        return 'V';
    if (taken(c - 1, r))
        return 'H';
    if (taken(c, r - 1))
        return 'V';
    return 'H';
}

// Off-board squares and tiles already played are refused. An empty square, or the square the tile
// already tops, is accepted.
bool LaidTiles::CanPlace(const TJeton *tile, int col, int row) const
{
    if (!state_.layout->Inside(col, row) || tile->IsPlayed())
        return false;
    const TJeton *top = state_.At(col, row);
    if (top == nullptr || top == tile)
        return true;
    // A tile laid this turn is never covered; a played one by a tile of
    // another letter while its stack has room.
    return top->IsPlayed() && state_.StackHeight(col, row) < state_.rules->maxStackHeight &&
           top->Letter != tile->Letter;
}

// Placing a tile on the square it already tops succeeds without changes. Otherwise the tile leaves
// any earlier square first, and the stacks are renumbered before Aim so the target reflects its
// level.
bool LaidTiles::Place(TJeton *tile, int col, int row)
{
    if (!CanPlace(tile, col, row))
        return false;
    if (state_.At(col, row) == tile)
        return true;
    state_.RemoveFromBoard(tile);
    tile->Col = col;
    tile->Row = row;
    tile->State = Placed;
    state_.board.Put(col, row, tile);
    NormaliseStacks();
    state_.Aim(tile);
    return true;
}

// Only a pending tile that is the top of its own square can be lifted. The tile goes back to the
// OnRack state.
bool LaidTiles::Lift(TJeton *tile)
{
    if (!tile->IsPending() || state_.At(tile->Col, tile->Row) != tile)
        return false;
    state_.RemoveFromBoard(tile);
    tile->State = OnRack;
    NormaliseStacks();
    return true;
}

// The first pass sends back any pending top that sits on a tile of the same letter. The second
// pass renumbers StackLevel and StackHeight of every tile on every square.
void LaidTiles::NormaliseStacks()
{
    // A board of single squares has nothing to put in order.
    if (state_.rules->maxStackHeight <= 1)
        return;
    TileBoard &board = state_.board;
    for (TJeton *tile : board.Tops()) {
        const TJeton *below = board.AtLevel(tile->Col, tile->Row, 2);
        if (tile->IsPending() && below != nullptr && below->Letter == tile->Letter)
            ReturnToRack(tile);
    }
    for (int row = 1; row <= state_.layout->Size(); ++row)
        for (int col = 1; col <= state_.layout->Size(); ++col) {
            const int height = board.Height(col, row);
            for (int level = 1; level <= height; ++level) {
                TJeton *tile = board.AtLevel(col, row, level);
                // Tiles whose level and height are unchanged are not re-aimed, so any movement
                // they have in progress goes on.
                if (tile->StackLevel == level && tile->StackHeight == height)
                    continue;
                tile->StackLevel = level;
                tile->StackHeight = height;
                state_.Aim(tile);
                // Lower tiles take their new place at once; the top glides.
                if (level > 1)
                    tile->Bounds = tile->Target;
            }
        }
}

// Played tiles never go back. Any other tile leaves the board if it is on it and returns to its
// owner's own slot.
void LaidTiles::ReturnToRack(TJeton *tile)
{
    if (tile->IsPlayed())
        return;
    if (tile->OnBoard())
        state_.RemoveFromBoard(tile);
    state_.Release(*tile);
    state_.ToRack(tile, tile->Owner, tile->Slot);
}

// Every current-player rack tile that counts as pending goes back to Placed, and all of that
// player's rack tiles are re-aimed.
void LaidTiles::ResumeTurn()
{
    for (int slot = 1; slot <= state_.rackSize; ++slot)
        if (TJeton *tile = state_.RackTile(state_.currentPlayer, slot)) {
            if (tile->IsPending())
                tile->State = Placed;
            state_.Aim(tile);
        }
}

// Stacks are renumbered once, after all pending tops have left.
void LaidTiles::ReturnPending()
{
    for (TJeton *tile : state_.board.Tops())
        if (tile->IsPending())
            ReturnToRack(tile);
    NormaliseStacks();
}

// Refused for played tiles, for tiles in the bag, and whenever the bag holds fewer tiles than a
// rack. Under oneTileDroppedInExchange, it is also refused while another tile of the same owner is
// already in the exchange.
bool LaidTiles::PutInExchange(TJeton *tile)
{
    if (tile->IsPlayed() || state_.bag.Size() < state_.rackSize || tile->State == InBag)
        return false;
    if (state_.rules->oneTileDroppedInExchange)
        for (int slot = 1; slot <= state_.rackSize; ++slot)
            if (const TJeton *other = state_.RackTile(tile->Owner, slot);
                other != nullptr && other != tile && other->State == InExchange)
                return false;
    state_.RemoveFromBoard(tile);
    tile->State = InExchange;
    state_.Aim(tile);
    return true;
}

// Does nothing unless player is 1 to 4 and both slots are distinct and within the rack. After the
// swap, tiles not on the board jump straight to their new place.
void LaidTiles::SwapSlots(int player, int a, int b)
{
    const int size = state_.rackSize;
    if (player < 1 || player > 4 || a < 1 || b < 1 || a > size || b > size || a == b)
        return;
    state_.racks.Swap(player, a, b);
    for (const int slot : {a, b})
        if (TJeton *tile = state_.RackTile(player, slot)) {
            tile->Slot = slot;
            state_.Aim(tile);
            if (!tile->OnBoard())
                tile->Bounds = tile->Target;
        }
}

// The rack slot is freed only if the racks still hold the tile. Stacks are renumbered last so the
// fixed tile is counted in its square's levels.
void LaidTiles::Fix(TJeton *tile, int col, int row, const Tcoup *move)
{
    state_.RemoveFromBoard(tile);
    if (state_.racks.Holds(tile))
        state_.racks.Free(tile->Owner, tile->Slot);
    tile->Col = col;
    tile->Row = row;
    state_.board.Put(col, row, tile);
    tile->State = Fixed;
    state_.Release(*tile);
    tile->Move = move;
    state_.Aim(tile);
    NormaliseStacks();
}

void LaidTiles::FixPending(int player, const Tcoup &move)
{
    for (int slot = 1; slot <= state_.rackSize; ++slot)
        if (TJeton *tile = state_.RackTile(player, slot); tile != nullptr && tile->IsPending())
            Fix(tile, tile->Col, tile->Row, &move);
}

// An exchange takes precedence. If any rack tile is in the exchange area, the fields become E, the
// spaced letters (a joker as '*') and score 0, isWord stays false, and the board is not read.
LaidReading LaidTiles::Read()
{
    LaidReading reading;
    InputFields &fields = reading.fields;
    const int player = state_.currentPlayer;
    std::string exchange;
    for (int slot = 1; slot <= state_.rackSize; ++slot)
        if (const TJeton *tile = state_.RackTile(player, slot);
            tile != nullptr && tile->State == InExchange) {
            exchange.push_back(tile->IsJoker ? kJoker : tile->Letter);
            exchange.push_back(' ');
        }
    if (!exchange.empty()) {
        fields.coord1.assign(1, 'E');
        fields.word = exchange;
        fields.score.assign(1, '0');
        return reading;
    }
    const int size = state_.layout->Size();
    std::vector<SquarePos> laid;
    // Scans columns in the outer loop and rows in the inner one, giving the column-then-row order
    // LaidDirection expects.
    for (int col = 1; col <= size; ++col)
        for (int row = 1; row <= size; ++row)
            if (TJeton *tile = state_.At(col, row); tile != nullptr && tile->IsPending()) {
                tile->State = Placed;
                // A joker that has not been given a letter reads as '*'.
                if (tile->IsJoker && !IsLowerLetter(tile->Letter))
                    tile->Letter = kJoker;
                laid.push_back({col, row});
            }
    if (laid.empty())
        return reading;
    // Any tile counts here, played or laid this turn, so the word extends through tiles already on
    // the board.
    auto any = [this](int c, int r) { return state_.At(c, r) != nullptr; };
    const char dir = LaidDirection(laid, any);
    const int dc = StepCol(dir);
    const int dr = StepRow(dir);
    int col = laid.front().col;
    int row = laid.front().row;
    while (any(col - dc, row - dr)) {
        col -= dc;
        row -= dr;
    }
    std::string word;
    // The word is the unbroken run through the first laid tile. Laid tiles in the run become
    // Matched, while laid tiles beyond a gap stay Placed.
    for (int c = col, r = row; any(c, r); c += dc, r += dr) {
        TJeton *tile = state_.At(c, r);
        if (tile->IsPending())
            tile->State = Matched;
        word += tile->Letter;
    }
    fields.word = word;
    // An across word gives its row letter first, and a down word its column first. Example: 'H' at
    // column 8, row 3 gives RowLetter(3) and "8".
    fields.coord1 = dir == 'H' ? std::string(1, RowLetter(row)) : std::to_string(col);
    fields.coord2 = dir == 'H' ? std::to_string(col) : std::string(1, RowLetter(row));
    reading.isWord = true;
    reading.dir = dir;
    reading.col = col;
    reading.row = row;
    return reading;
}

} // namespace boardgame

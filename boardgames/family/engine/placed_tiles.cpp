// SPDX-License-Identifier: GPL-3.0-or-later
// The input fields derived from the tiles the player dragged this turn: the
// exchange area, or the word through the tiles laid on the board with its
// provisional score.
#include "boardgames/family/engine/board_game.h"

namespace boardgame {

InputFields BoardGame::ReadPlacedTiles()
{
    InputFields fields;
    const int player = CurrentPlayer;
    std::string exchange;
    // Rack slots run from 1 to rackSize_. Each tile in the exchange area adds its letter, or the
    // joker sign for a joker, followed by a space, so the exchange word always ends with a space.
    for (int slot = 1; slot <= rackSize_; ++slot)
        if (const TJeton *tile = RackTile(player, slot); tile != nullptr && tile->State == InExchange) {
            exchange.push_back(tile->IsJoker ? kJoker : tile->Letter);
            exchange.push_back(' ');
        }
    // An exchange takes precedence over any tiles laid on the board: coord1 "E" marks it and its
    // score is "0".
    if (!exchange.empty()) {
        fields.coord1.assign(1, 'E');
        fields.word = exchange;
        fields.score.assign(1, '0');
        return fields;
    }
    const int size = layout_->Size();
    std::vector<TJeton *> laid;
    // The scan goes column by column, so laid.front() is the pending tile with the smallest
    // column, and the smallest row within that column. Each pending tile becomes Placed, and a
    // joker with no lower-case letter is reset to the joker sign.
    for (int col = 1; col <= size; ++col)
        for (int row = 1; row <= size; ++row)
            if (TJeton *tile = At(col, row); tile != nullptr && tile->IsPending()) {
                tile->State = Placed;
                if (tile->IsJoker && !IsLowerLetter(tile->Letter))
                    tile->Letter = kJoker;
                laid.push_back(tile);
            }
    // When no tile was dragged, the fields stay empty.
    if (laid.empty())
        return fields;
    const TJeton *anchor = laid.front();
    const int ac = anchor->Col;
    const int ar = anchor->Row;
    auto placedAt = [this](int c, int r) {
        const TJeton *t = At(c, r);
        return t != nullptr && t->State == Placed;
    };
    auto any = [this](int c, int r) { return At(c, r) != nullptr; };
    // Two laid tiles in the same column give 'V', and in the same row 'H'. A single tile follows a
    // Placed neighbour to its right or below, then any tile to its right, below, left or above.
    // With no neighbour it stays 'H'.
    char dir = 'H';
    if (laid.size() >= 2 && laid[0]->Col == laid[1]->Col)
        dir = 'V';
    else if (laid.size() >= 2 && laid[0]->Row == laid[1]->Row)
        dir = 'H';
    else if (placedAt(ac + 1, ar))
        dir = 'H';
    else if (placedAt(ac, ar + 1))
        dir = 'V';
    else if (any(ac + 1, ar))
        dir = 'H';
    else if (any(ac, ar + 1))
        dir = 'V';
    else if (any(ac - 1, ar))
        dir = 'H';
    else if (any(ac, ar - 1))
        dir = 'V';
    const int dc = StepCol(dir);
    const int dr = StepRow(dir);
    int col = ac;
    int row = ar;
    // Steps back to the first occupied square of the run, so the word includes any played tiles
    // before the anchor.
    while (any(col - dc, row - dr)) {
        col -= dc;
        row -= dr;
    }
    std::string word;
    // Reads every tile up to the first empty square, whether played earlier or laid now. Tiles
    // still pending are marked Matched.
    for (int c = col, r = row; any(c, r); c += dc, r += dr) {
        TJeton *tile = At(c, r);
        if (tile->IsPending())
            tile->State = Matched;
        word += tile->Letter;
    }
    fields.word = word;
    // A horizontal word gives the row letter first and then the column number; a vertical word
    // swaps them.
    fields.coord1 = dir == 'H' ? std::string(1, RowLetter(row)) : std::to_string(col);
    fields.coord2 = dir == 'H' ? std::to_string(col) : std::string(1, RowLetter(row));
    // The provisional score comes from a placement move scored on a snapshot of the grid; only its
    // number goes into the fields.
    const Grid grid = Snapshot(true);
    Tcoup provisional =
        Tcoup::Placement(player, word, dir, col, row, grid, *layout_, *rules_->scoring, Side(player));
    Scored(provisional, grid);
    fields.score = std::to_string(provisional.Score);
    return fields;
}

} // namespace boardgame

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DuplicateRefresh: the Duplicate window's panels drawn again from the game:
// the board with its cursor, the draw and its time, the bag, the players'
// table, the history, the proposals and the commands that the turn allows.
class TFDuplic;

namespace duplicate_ui {

class DuplicateRefresh {
public:
    explicit DuplicateRefresh(TFDuplic &window) : window_(window) {}

    // Board, draw, bag, table, history and commands.
    void All();
    void Board();
    void Draw();
    void Bag();
    void Table();
    void History();
    void Proposals();
    void Commands();

private:
    TFDuplic &window_;
};

} // namespace duplicate_ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every part of a board game works on: the rules in force, the tiles
// and their containers (bag, racks, board, history), and the game's seats
// (random source, players, current player, draw mode), which the game owns
// and lends here. Besides the queries everybody needs, it moves a tile
// between containers, keeping the tile's own fields in step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/game_rules.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/move_history.h"
#include "boardgames/family/engine/racks.h"
#include "boardgames/family/engine/random.h"
#include "boardgames/family/engine/tile.h"
#include "boardgames/family/engine/tile_bag.h"
#include "boardgames/family/engine/tile_board.h"

namespace boardgame {

struct PlayerInfo {
    std::string Name;
    int Level = 0; // 0 human, 1 to 5 computer
    int Score = 0;
    std::string LastMoveText;
    int Colour = 0; // a game whose scoring sees the player's colour
};

enum class DrawMode { Automatic, Manual };

class GameState {
public:
    GameState(const GameRules &rules, Random &random, std::vector<PlayerInfo> &players, int &currentPlayer,
              const DrawMode &drawMode);
    GameState(const GameState &) = delete;
    GameState &operator=(const GameState &) = delete;

    // The game's seats.
    Random &random;
    std::vector<PlayerInfo> &players;
    int &currentPlayer;
    const DrawMode &drawMode;

    const GameRules *rules;
    const BoardLayout *layout;
    const TileSet *tileSet;
    int rackSize;
    // Where the tiles are drawn; none: they keep their rectangles.
    const TilePlaces *places = nullptr;
    std::vector<std::unique_ptr<TJeton>> tiles;
    TileBag bag;
    Racks racks;
    TileBoard board;
    MoveHistory history;

    int PlayerCount() const { return int(players.size()); }
    std::string PlayerName(int number) const;
    TJeton *RackTile(int player, int slot) const { return racks.At(player, slot); }
    TJeton *At(int col, int row) const { return board.At(col, row); }
    TJeton *StackTile(int col, int row, int level) const { return board.AtLevel(col, row, level); }
    int StackHeight(int col, int row) const { return board.Height(col, row); }
    // The highest played tile of a square and how many played tiles it holds.
    TJeton *PlayedAt(int col, int row) const;
    int PlayedHeight(int col, int row) const;
    std::string RackText(int player) const;
    std::string RackLetters(int player) const;
    Grid Snapshot(bool includePending) const;

    // The tile's target for its state and place.
    void Aim(TJeton *tile) const;
    // The tile left the player's hands: the window forgets its selection.
    void Release(const TJeton &tile) const
    {
        if (places != nullptr)
            places->Released(tile);
    }
    // No tile, no move.
    void Clear();
    void ToBag(TJeton *tile);
    void ToRack(TJeton *tile, int player, int slot);
    void RemoveFromBoard(TJeton *tile);
    // Another board for the same tiles: the tiles on the board go back to
    // the bag.
    void ChangeRules(const GameRules &rules);
};

} // namespace boardgame

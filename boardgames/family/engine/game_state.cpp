// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/game_state.h"

namespace boardgame {

// racks and board are built from rackSize and layout, which are initialised from the rules first;
// this relies on their declaration order in the class.
GameState::GameState(const GameRules &rules, Random &random, std::vector<PlayerInfo> &players,
                     int &currentPlayer, const DrawMode &drawMode)
    : random(random), players(players), currentPlayer(currentPlayer), drawMode(drawMode), rules(&rules),
      layout(rules.layout), tileSet(&rules.tileSet), rackSize(rules.rackSize), racks(rackSize),
      board(layout->Size(), rules.maxStackHeight)
{
}

std::string GameState::PlayerName(int number) const
{
    // Any number outside 1 to the player count, 0 included, gives an empty name instead of
    // indexing outside players.
    return number >= 1 && number <= PlayerCount() ? players[std::size_t(number - 1)].Name : std::string();
}

// Tiles laid this turn only ever lie on top of a stack.
TJeton *GameState::PlayedAt(int col, int row) const
{
    TJeton *top = board.At(col, row);
    // Levels count from the top, so a tile laid this turn on top hides the played tile at level 2.
    return top != nullptr && !top->IsPlayed() ? board.AtLevel(col, row, 2) : top;
}

int GameState::PlayedHeight(int col, int row) const
{
    const TJeton *top = board.At(col, row);
    // For example, a stack of 3 topped by a tile laid this turn holds 2 played tiles.
    return board.Height(col, row) - (top != nullptr && !top->IsPlayed() ? 1 : 0);
}

std::string GameState::RackText(int player) const
{
    std::string text;
    for (int slot = 1; slot <= rackSize; ++slot)
        if (const TJeton *tile = RackTile(player, slot))
            text += tile->Letter;
    return text;
}

std::string GameState::RackLetters(int player) const
{
    std::string text;
    for (int slot = 1; slot <= rackSize; ++slot)
        if (const TJeton *tile = RackTile(player, slot))
            text += tile->IsJoker ? kJoker : tile->Letter;
    return text;
}

Grid GameState::Snapshot(bool includePending) const
{
    Grid grid(layout->Size());
    for (int row = 1; row <= layout->Size(); ++row)
        for (int col = 1; col <= layout->Size(); ++col) {
            // Without pending tiles, the grid shows the board as it was before this turn.
            const TJeton *tile = includePending ? At(col, row) : PlayedAt(col, row);
            if (tile == nullptr)
                continue;
            boardgame::Square &square = grid.At(col, row);
            square.letter = tile->Letter;
            square.joker = tile->IsJoker;
            square.state = tile->IsPlayed() ? SquareState::Played : SquareState::Pending;
            square.height = includePending ? StackHeight(col, row) : PlayedHeight(col, row);
        }
    return grid;
}

void GameState::Aim(TJeton *tile) const
{
    // Without places, a tile aims at its current rectangle and stays put.
    tile->SetTarget(places != nullptr ? places->PositionFor(*tile, random) : tile->Bounds);
}

void GameState::Clear()
{
    history.Clear();
    bag.Clear();
    racks.Clear();
    board.Clear();
    // The owning vector is emptied last, after every container pointing into it.
    tiles.clear();
}

void GameState::ToBag(TJeton *tile)
{
    // A tile laid this turn is both in its slot and on its square, so it leaves both.
    if (racks.Holds(tile))
        racks.Free(tile->Owner, tile->Slot);
    RemoveFromBoard(tile);
    tile->State = InBag;
    Release(*tile);
    tile->SetJokerLetter(kJoker); // a joker in the bag has no letter
    Aim(tile);
    bag.Add(tile);
}

void GameState::ToRack(TJeton *tile, int player, int slot)
{
    racks.Put(player, slot, tile);
    tile->State = OnRack;
    tile->Owner = player;
    tile->Slot = slot;
    Aim(tile);
}

void GameState::RemoveFromBoard(TJeton *tile)
{
    board.Remove(tile);
    tile->StackLevel = tile->StackHeight = 1;
}

void GameState::ChangeRules(const GameRules &newRules)
{
    if (&newRules == rules)
        return;
    for (TJeton *tile : board.AllTiles())
        ToBag(tile);
    for (const auto &tile : tiles)
        tile->Col = tile->Row = -1;
    rules = &newRules;
    layout = newRules.layout;
    tileSet = &newRules.tileSet;
    board = TileBoard(layout->Size(), newRules.maxStackHeight);
}

} // namespace boardgame

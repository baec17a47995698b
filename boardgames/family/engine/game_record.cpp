// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/game_record.h"

#include <algorithm>
#include <map>

#include "boardgames/family/engine/board_game.h"
#include "framework/savefile/typed_stream.h"

namespace boardgame {

void GameRecord::Write(savefile::TypedWriter &out) const
{
    out.WriteInteger(state_.history.Count());
    out.WriteInteger(state_.bag.Size());
    game_.WriteHead(out);
    out.WriteListBegin();
    for (const TJeton *tile : state_.bag.Tiles())
        tile->Write(out);
    out.WriteListEnd();
    out.WriteInteger(state_.history.Count());
    out.WriteListBegin();
    for (const auto &move : state_.history.Moves())
        move->Write(out, false, state_.rules->movesKeepKey);
    out.WriteListEnd();
    // Stacks are written from the top down, each tile with its level.
    const bool levels = state_.rules->maxStackHeight > 1;
    out.WriteListBegin();
    for (int col = 1; col <= state_.layout->Size(); ++col)
        for (int row = 1; row <= state_.layout->Size(); ++row)
            for (int level = 1; level <= state_.StackHeight(col, row); ++level) {
                out.WriteInteger(col);
                out.WriteInteger(row);
                if (levels)
                    out.WriteInteger(level);
                state_.StackTile(col, row, level)->Write(out);
            }
    out.WriteListEnd();
    out.WriteListBegin();
    for (int player = 1; player <= 4; ++player)
        for (int slot = 1; slot <= state_.rackSize; ++slot)
            if (const TJeton *tile = state_.RackTile(player, slot)) {
                out.WriteInteger(player);
                out.WriteInteger(slot);
                tile->Write(out);
            }
    out.WriteListEnd();
    game_.WritePlayers(out);
    game_.WriteTail(out);
}

namespace {

// Points of one move or of a player: far beyond any game, far below an
// overflow when they are added up.
constexpr int kMostPoints = 1 << 20;

bool AllOf(const std::string &text, bool (*test)(char))
{
    for (const char c : text)
        if (!test(c))
            return false;
    return true;
}

bool IsLetter(char c)
{
    return IsUpperLetter(c) || IsLowerLetter(c);
}

bool IsRackLetter(char c)
{
    return IsUpperLetter(c) || c == kJoker;
}

} // namespace

void GameRecord::Read(savefile::TypedReader &in)
{
    state_.Clear();
    try {
        ReadPayload(in);
    } catch (...) {
        state_.Clear();
        throw;
    }
}

void GameRecord::CheckMove(const Tcoup &move, int number) const
{
    if (move.MoveNumber != number)
        BoardGame::Refuse("move number");
    if (!state_.rules->movesKeepRack && !move.RackText.empty())
        BoardGame::Refuse("move rack");
    if (move.Player < 1 || move.Player > state_.PlayerCount())
        BoardGame::Refuse("move player");
    if (move.Score < -kMostPoints || move.Score > kMostPoints)
        BoardGame::Refuse("move score");
    switch (move.Kind) {
    case Horizontal:
    case Vertical: {
        const int length = int(move.Word.size());
        const int lastCol = move.Col + (length - 1) * StepCol(move.Kind);
        const int lastRow = move.Row + (length - 1) * StepRow(move.Kind);
        if (length == 0 || length > state_.layout->Size() || !state_.layout->Inside(move.Col, move.Row) ||
            !state_.layout->Inside(lastCol, lastRow) || !AllOf(move.Word, IsLetter))
            BoardGame::Refuse("word move");
        break;
    }
    case Exchange:
        if (!state_.rules->exchangeAllowed || move.Word.empty() || int(move.Word.size()) > state_.rackSize ||
            !AllOf(move.Word, IsRackLetter))
            BoardGame::Refuse("exchange move");
        break;
    default:
        break;
    }
}

// The record of a tile against the tile set: a letter of the set with its
// value, or a joker ('*' until it is given a letter; a played joker has one).
void GameRecord::CheckTile(const TJeton &tile) const
{
    if (tile.IsJoker) {
        const bool lettered = IsLowerLetter(tile.Letter);
        if ((!lettered && tile.Letter != kJoker) || tile.Value != state_.rules->jokerValue ||
            (tile.IsPlayed() && !lettered) || (tile.State == InBag && lettered))
            BoardGame::Refuse("joker");
    } else if (state_.tileSet->letters.find(tile.Letter) == std::string::npos ||
               tile.Value != state_.rules->LetterValue(tile.Letter)) {
        BoardGame::Refuse("tile letter");
    }
    // A tile keeps the square and the rack slot it last had; each is either
    // none or a real one.
    const bool noSquare = tile.Col == -1 && tile.Row == -1;
    if (!noSquare && !state_.layout->Inside(tile.Col, tile.Row))
        BoardGame::Refuse("tile square");
    if (tile.Owner < 0 || tile.Owner > state_.PlayerCount() || tile.Slot < 0 || tile.Slot > state_.rackSize)
        BoardGame::Refuse("tile owner");
    if (tile.State != InBag && tile.State != Fixed && (tile.Owner == 0 || tile.Slot == 0))
        BoardGame::Refuse("tile owner");
}

void GameRecord::ReadPayload(savefile::TypedReader &in)
{
    const int tileCount = state_.tileSet->TileCount();
    const int moveCounter = in.ReadInteger();
    const int bagSize = in.ReadInteger();
    game_.ReadHead(in);
    std::map<int, const Tcoup *> moves;
    std::vector<std::pair<TJeton *, int>> links;
    auto readTile = [&]() {
        // One more than the set: the second record of a tile laid this turn
        // is read before it is merged with the first.
        if (int(state_.tiles.size()) > tileCount)
            BoardGame::Refuse("more tiles than the set has");
        int moveNumber = -1;
        state_.tiles.push_back(state_.rules->readTile(in, moveNumber));
        TJeton *tile = state_.tiles.back().get();
        CheckTile(*tile);
        // Only a played tile knows the move that played it.
        if (moveNumber != -1 && !tile->IsPlayed())
            BoardGame::Refuse("tile move");
        links.emplace_back(tile, moveNumber);
        return tile;
    };

    in.ReadListBegin();
    while (!in.EndOfList()) {
        TJeton *tile = readTile();
        if (tile->State != InBag)
            BoardGame::Refuse("bag tile state");
        state_.bag.Add(tile);
    }
    in.ReadListEnd();
    if (bagSize != state_.bag.Size())
        BoardGame::Refuse("bag size");

    const int historyLength = in.ReadInteger();
    in.ReadListBegin();
    while (!in.EndOfList()) {
        auto move = std::make_unique<Tcoup>(Tcoup::Read(in, false, state_.rules->movesKeepKey));
        CheckMove(*move, state_.history.Count() + 1);
        moves[move->MoveNumber] = move.get();
        state_.history.Add(std::move(move));
    }
    in.ReadListEnd();
    if (historyLength != state_.history.Count() || moveCounter != state_.history.Count())
        BoardGame::Refuse("move counter");

    // Each square's tiles from the top down: levels 1, 2... without a gap,
    // two neighbours in a stack of different letters, a tile laid this turn
    // only on top.
    const bool levels = state_.rules->maxStackHeight > 1;
    in.ReadListBegin();
    while (!in.EndOfList()) {
        const int col = in.ReadInteger();
        const int row = in.ReadInteger();
        const int level = levels ? in.ReadInteger() : 1;
        TJeton *tile = readTile();
        if (!state_.layout->Inside(col, row) || level != state_.StackHeight(col, row) + 1)
            BoardGame::Refuse("board square");
        if (!tile->OnBoard() || tile->Col != col || tile->Row != row)
            BoardGame::Refuse("board tile");
        if (const TJeton *above = state_.StackTile(col, row, level - 1);
            above != nullptr && (!tile->IsPlayed() || above->Letter == tile->Letter))
            BoardGame::Refuse("stack");
        if (!state_.board.PutUnder(col, row, tile))
            BoardGame::Refuse("stack height");
    }
    in.ReadListEnd();

    in.ReadListBegin();
    while (!in.EndOfList()) {
        const int player = in.ReadInteger();
        const int slot = in.ReadInteger();
        TJeton *tile = readTile();
        if (player < 1 || player > state_.PlayerCount() || slot < 1 || slot > state_.rackSize ||
            state_.RackTile(player, slot) != nullptr)
            BoardGame::Refuse("rack slot");
        if (tile->IsPlayed() || tile->State == InBag || tile->Owner != player || tile->Slot != slot)
            BoardGame::Refuse("rack tile");
        // A tile laid this turn is both on its square and in its slot: one
        // object, found on the square its record names.
        if (tile->IsPending()) {
            TJeton *onBoard = state_.At(tile->Col, tile->Row);
            if (onBoard == nullptr || !onBoard->IsPending() || onBoard->Owner != player ||
                onBoard->Slot != slot || onBoard->Letter != tile->Letter || onBoard->IsJoker != tile->IsJoker)
                BoardGame::Refuse("tile laid this turn");
            state_.tiles.pop_back();
            links.pop_back();
            tile = onBoard;
        }
        state_.racks.Put(player, slot, tile);
    }
    in.ReadListEnd();

    game_.ReadPlayers(in);
    game_.ReadTail(in);

    // Every tile laid this turn sits in its owner's slot too.
    for (const TJeton *tile : state_.board.Tops())
        if (tile->IsPending() && state_.RackTile(tile->Owner, tile->Slot) != tile)
            BoardGame::Refuse("tile laid this turn without its slot");
    // The whole set, each tile once.
    if (int(state_.tiles.size()) != tileCount)
        BoardGame::Refuse("tile count");
    std::string letters;
    int jokers = 0;
    for (const auto &tile : state_.tiles) {
        if (tile->IsJoker)
            ++jokers;
        else
            letters += tile->Letter;
    }
    std::string expected = state_.tileSet->letters;
    std::sort(letters.begin(), letters.end());
    std::sort(expected.begin(), expected.end());
    if (letters != expected || jokers != state_.tileSet->jokers)
        BoardGame::Refuse("tile set");
    for (TJeton *tile : state_.board.AllTiles()) {
        tile->StackHeight = state_.StackHeight(tile->Col, tile->Row);
        for (int level = 1; level <= tile->StackHeight; ++level)
            if (state_.StackTile(tile->Col, tile->Row, level) == tile)
                tile->StackLevel = level;
    }
    for (auto &[tile, number] : links) {
        if (number == -1) {
            tile->Move = nullptr;
            continue;
        }
        const auto found = moves.find(number);
        if (found == moves.end())
            BoardGame::Refuse("tile move");
        tile->Move = found->second;
    }
}

} // namespace boardgame

// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/board_game.h"

#include <algorithm>

#include "boardgames/family/engine/final_ranking.h"
#include "boardgames/family/engine/move_ranking.h"
#include "boardgames/family/engine/text.h"
#include "framework/savefile/typed_stream.h"

namespace boardgame {

BoardGame::BoardGame(std::uint64_t seed, const GameRules &rules)
    : random(seed), state_(rules, random, Players, CurrentPlayer, drawMode), laid_(state_),
      dealer_(state_, laid_), validator_(*this, state_, laid_), recorder_(*this, state_, laid_),
      record_(*this, state_)
{
    Players = {{"Joueur 1", 0, 0, {}}, {"Joueur 2", 0, 0, {}}};
}

InputFields BoardGame::ReadPlacedTiles()
{
    LaidReading reading = laid_.Read();
    if (!reading.isWord)
        return reading.fields;
    const int player = CurrentPlayer;
    const Grid grid = Snapshot(true);
    Tcoup provisional = Tcoup::Placement(player, reading.fields.word, reading.dir, reading.col, reading.row,
                                         grid, Layout(), *Rules().scoring, Side(player));
    Scored(provisional, grid);
    reading.fields.score = std::to_string(provisional.Score);
    return reading.fields;
}

void BoardGame::Scored(Tcoup &, const Grid &) const {}

std::vector<Tcoup> BoardGame::GenerateMoves(const MoveSearch &search, int player)
{
    ReturnPendingTiles();
    SearchOptions options;
    options.variant = Variant::Classic;
    options.player = player;
    options.side = Side(player);
    options.maxTiles = RackSize();
    options.adjust = [this](Tcoup &move, const Grid &grid) { Scored(move, grid); };
    options.bagSize = Rules().exchangeAllowed && Rules().searchExchanges ? BagSize() : 0;
    const Grid grid = Snapshot(false);
    options.opening = MoveCount() == 0 || grid.PlayedCount() == 0;
    return search.GenerateMoves(grid, RackLetters(player), options);
}

bool BoardGame::CanExchange() const
{
    return Rules().exchangeAllowed && BagSize() >= kExchangeBagMinimum;
}

std::vector<Tcoup> BoardGame::ComputerMoves(const MoveSearch &search, int player)
{
    std::vector<Tcoup> candidates = GenerateMoves(search, player);
    if (std::any_of(candidates.begin(), candidates.end(),
                    [](const Tcoup &move) { return move.IsPlacement(); }))
        return candidates;
    const std::string rack = RackLetters(player);
    if (!rack.empty() && CanExchange())
        return {Tcoup::MakeExchange(player, rack)};
    return {Tcoup::MakePass(player)};
}

const Tcoup &BoardGame::PickComputerMove(const std::vector<Tcoup> &candidates, int level)
{
    return candidates.at(std::size_t(PickComputerIndex(level, int(candidates.size()), random)));
}

const Tcoup &BoardGame::PlayComputerMove(const Tcoup &candidate)
{
    const int player = CurrentPlayer;
    Tcoup move = candidate;
    move.Player = player;
    move.RackText = Rules().movesKeepRack ? RackText(player) : std::string();
    const Tcoup &played = RecordMove(std::move(move));
    if (played.Kind == Exchange) {
        std::string word = played.Word;
        for (int slot = 1; slot <= RackSize(); ++slot) {
            TJeton *tile = RackTile(player, slot);
            if (tile == nullptr)
                continue;
            const auto at = word.find(tile->IsJoker ? kJoker : tile->Letter);
            if (at == std::string::npos)
                continue;
            word[at] = '#';
            state_.ToBag(tile);
        }
    } else if (played.IsPlacement()) {
        int col = played.Col;
        int row = played.Row;
        for (const char letter : played.Word) {
            const TJeton *top = PlayedAt(col, row);
            if (top == nullptr ||
                (PlayedHeight(col, row) < Rules().maxStackHeight && top->Letter != letter)) {
                for (int slot = 1; slot <= RackSize(); ++slot) {
                    TJeton *tile = RackTile(player, slot);
                    if (tile == nullptr)
                        continue;
                    const bool fits =
                        IsLowerLetter(letter) ? tile->IsJoker : !tile->IsJoker && tile->Letter == letter;
                    if (!fits)
                        continue;
                    tile->SetJokerLetter(letter);
                    laid_.Fix(tile, col, row, &played);
                    break;
                }
            }
            col += StepCol(played.Kind);
            row += StepRow(played.Kind);
        }
    }
    return played;
}

std::vector<std::string> BoardGame::FinalLines(bool) const
{
    return {};
}

std::vector<std::string> BoardGame::FinalScoreLines() const
{
    std::vector<std::string> lines{"Scores finaux :"};
    int rank = 0;
    for (const int player : FinalRanking(Players))
        lines.push_back(std::to_string(++rank) + ". " + PlayerName(player) + " : " +
                        std::to_string(Player(player).Score) + " points");
    return lines;
}

std::string BoardGame::SquareDescription(int col, int row) const
{
    std::string text = std::string(1, RowLetter(row)) + " " + std::to_string(col);
    text += Rules().squareText(Layout(), col, row);
    if (const TJeton *tile = At(col, row)) {
        text += ' ';
        text += tile->Description([this](int p) { return PlayerName(p); });
    }
    // A stack: the letters under its top, from the top down.
    const int height = StackHeight(col, row);
    for (int level = 2; level <= height; ++level)
        text += (level == 2 ? CodePage(" placé sur : ") : std::string(", ")) +
                std::string(1, StackTile(col, row, level)->Letter);
    if (height > 1)
        text += '.';
    return text;
}

void BoardGame::WritePlayers(savefile::TypedWriter &out) const
{
    out.WriteListBegin();
    for (const PlayerInfo &p : Players)
        out.WriteString(p.LastMoveText);
    out.WriteListEnd();
}

void BoardGame::ReadPlayers(savefile::TypedReader &in)
{
    in.ReadListBegin();
    std::size_t texts = 0;
    while (!in.EndOfList()) {
        std::string text = in.ReadString();
        if (texts >= Players.size())
            Refuse("last move texts");
        Players[texts++].LastMoveText = std::move(text);
    }
    in.ReadListEnd();
    if (texts != Players.size())
        Refuse("last move texts");
}

void BoardGame::Refuse(const char *what)
{
    throw savefile::ReadError(what);
}

} // namespace boardgame

// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/topword/topword_game.h"

#include "boardgames/family/engine/board_picture.h"
#include "framework/savefile/typed_stream.h"

namespace topword {

// Any size other than kSmallBoard gets the large board's rules, since topword::Rules falls back to
// them.
Game::Game(std::uint64_t seed, int boardSize) : BoardGame(seed, topword::Rules(boardSize)) {}

void Game::SetBoardSize(int size)
{
    ChangeRules(topword::Rules(size));
}

const std::string &Game::PreviousMoveText(int player) const
{
    // A player number outside 1 to 4 gets a reference to this empty string, which outlives every
    // call.
    static const std::string none;
    return player >= 1 && player <= 4 ? previous_[std::size_t(player - 1)] : none;
}

void Game::NewGame()
{
    // Cleared before the base resets the game, so no line from the former game stays in the
    // panels.
    previous_.fill({});
    BoardGame::NewGame();
}

const boardgame::Tcoup &Game::RecordMove(boardgame::Tcoup move)
{
    const int player = move.Player;
    // Read before the base records the move: before is the number of earlier moves and latest is
    // the line the move replaces. With 5 moves recorded, the new line reads "5 : " followed by the
    // move's text.
    const int before = MoveCount();
    const std::string latest = player >= 1 && player <= PlayerCount() ? Player(player).LastMoveText : "";
    const boardgame::Tcoup &recorded = BoardGame::RecordMove(std::move(move));
    // A move whose player is out of range is still recorded, but it changes no panel line.
    if (player >= 1 && player <= PlayerCount()) {
        previous_[std::size_t(player - 1)] = latest;
        Players[std::size_t(player - 1)].LastMoveText = std::to_string(before) + " : " + recorded.Text();
    }
    return recorded;
}

void Game::WriteHead(savefile::TypedWriter &out) const
{
    // The head holds the board size, then the bag area's left, right, top and bottom; ReadHead
    // reads them back in this order.
    out.WriteInteger(BoardSize());
    out.WriteInteger(bagArea_.Left);
    out.WriteInteger(bagArea_.Right);
    out.WriteInteger(bagArea_.Top);
    out.WriteInteger(bagArea_.Bottom);
}

void Game::ReadHead(savefile::TypedReader &in)
{
    const int size = in.ReadInteger();
    // Only the two known sizes pass; without this check SetBoardSize would quietly take any other
    // size as the large board.
    if (size != kLargeBoard && size != kSmallBoard)
        Refuse("board size");
    SetBoardSize(size);
    // The window lays the bag out again; the area read only has to be one.
    boardgame::TileRect area;
    area.Left = in.ReadInteger();
    area.Right = in.ReadInteger();
    area.Top = in.ReadInteger();
    area.Bottom = in.ReadInteger();
    // Each coordinate must lie within kFarthest of zero, and the rectangle must not be inverted; a
    // zero-width or zero-height area still passes.
    for (const int coordinate : {area.Left, area.Right, area.Top, area.Bottom})
        if (coordinate < -boardgame::TJeton::kFarthest || coordinate > boardgame::TJeton::kFarthest)
            Refuse("bag area");
    if (area.Left > area.Right || area.Top > area.Bottom)
        Refuse("bag area");
}

void Game::WritePlayers(savefile::TypedWriter &out) const
{
    // One pair of strings per player, the latest line and then the one before, inside a list whose
    // end the reader can detect.
    out.WriteListBegin();
    for (int player = 1; player <= PlayerCount(); ++player) {
        out.WriteString(Player(player).LastMoveText);
        out.WriteString(PreviousMoveText(player));
    }
    out.WriteListEnd();
}

void Game::ReadPlayers(savefile::TypedReader &in)
{
    in.ReadListBegin();
    int player = 0;
    // Reads pairs until the list ends; more pairs than players are refused at once, fewer after
    // the list closes.
    while (!in.EndOfList()) {
        if (++player > PlayerCount())
            Refuse("last move texts");
        Players[std::size_t(player - 1)].LastMoveText = in.ReadString();
        previous_[std::size_t(player - 1)] = in.ReadString();
    }
    in.ReadListEnd();
    if (player != PlayerCount())
        Refuse("last move texts");
}

std::vector<std::string> Game::ReportLines() const
{
    // The board's lines come first, then an empty line, then one line per move in history order.
    std::vector<std::string> lines = boardgame::BoardPictureLines(Snapshot());
    lines.emplace_back();
    for (const auto &move : History()) {
        std::string name = PlayerName(move->Player);
        // The name is cut or padded with spaces to 20 characters, so every move text starts in the
        // same column.
        name.resize(20, ' ');
        lines.push_back(std::to_string(move->MoveNumber) + " " + name + " " + move->Text());
    }
    // The file's closing line, "Ludorine", follows from the main window.
    lines.emplace_back();
    return lines;
}

} // namespace topword

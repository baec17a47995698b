// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Duplicate's part of a saved game and of the text report. Reading checks
// every invariant of the payload before anything of the game changes: a
// damaged or foreign payload is refused and the game stays as it was.
// It works on its game's state, as a friend of DuplicateGame.
#include <memory>
#include <string>
#include <vector>

#include "boardgames/family/engine/move.h"

namespace savefile {
class TypedWriter;
class TypedReader;
} // namespace savefile

namespace duplicate {

class DuplicateGame;
struct DuplicatePlayer;
struct DuplicateSquare;

class DuplicateRecord {
public:
    explicit DuplicateRecord(DuplicateGame &game) : game_(game) {}

    // Saved-game payload, from the game kind on. The
    // players' names and totals come from the settings: Read keeps those of
    // the players already set (see SetPlayers) and takes the levels and rows
    // from the payload.
    void Write(savefile::TypedWriter &out) const;
    // False when the payload is not a Duplicate game or breaks any of its
    // invariants; the game is then unchanged. error receives the reason.
    bool Read(savefile::TypedReader &in, std::string *error = nullptr);
    // The game's lines of the text report: the board, the history and, for
    // each player, his total and his past rows (oldest first).
    std::vector<std::string> ReportLines() const;
    // The scores and openness of the past rows, which saved games do not
    // hold, found again by playing every draw anew on a scratch board
    //. Throws savefile::ReadError when a kept move or
    // a row marked valid does not replay.
    void ReplayPastRows(std::vector<DuplicatePlayer> &players,
                        const std::vector<std::unique_ptr<boardgame::Tcoup>> &history,
                        const std::vector<DuplicateSquare> &squares, int drawNumber,
                        const std::string &lastDraw) const;

private:
    DuplicateGame &game_;
};

} // namespace duplicate

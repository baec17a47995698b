// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moves of a board game as they are recorded: numbering and scoring
// them, the lines of the history list, the status text and the text report,
// the end of the game and its adjustments (the tiles left on the racks).
// What a game adds to a recorded move goes through the game's RecordMove.
#include <string>
#include <vector>

#include "boardgames/family/engine/game_state.h"
#include "boardgames/family/engine/laid_tiles.h"
#include "boardgames/family/engine/move.h"

namespace boardgame {

class BoardGame;

class MoveRecorder {
public:
    MoveRecorder(BoardGame &game, GameState &state, LaidTiles &laid) : game_(game), state_(state), laid_(laid)
    {
    }

    static constexpr int kScorelessRounds = 2;

    // The move numbered and added to the history, its score to its player's.
    const Tcoup &Record(Tcoup move);
    // A word move made of the tiles the current player laid this turn.
    const Tcoup &PlayLaidTiles(Tcoup move);
    std::string StatusText(const Tcoup &move) const;
    std::string HistoryLine(const Tcoup &move) const;
    // The board picture, an empty line and a line per move.
    std::vector<std::string> ReportLines() const;
    bool IsGameOver() const;
    int ScorelessTurns() const;
    // The penalty of each rack left, and the bonus of the player who went out.
    void ApplyEndOfGame();

private:
    BoardGame &game_;
    GameState &state_;
    LaidTiles &laid_;
};

} // namespace boardgame

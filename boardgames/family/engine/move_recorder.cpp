// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/move_recorder.h"

#include <algorithm>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/board_picture.h"
#include "boardgames/family/engine/text.h"

namespace boardgame {

// The history takes ownership of the move, and the reference returned points at that stored copy,
// not at the argument.
const Tcoup &MoveRecorder::Record(Tcoup move)
{
    // A player number outside 1 to PlayerCount, such as 0, adds no score and sets no last move
    // text, but the move is still numbered and recorded.
    if (move.Player >= 1 && move.Player <= state_.PlayerCount()) {
        PlayerInfo &p = state_.players[std::size_t(move.Player - 1)];
        p.Score += move.Score;
        p.LastMoveText = move.Text();
    }
    // The number is one past the moves already recorded, so the first move is 1 and the numbers
    // follow the history's order.
    move.MoveNumber = state_.history.Count() + 1;
    return state_.history.Add(std::make_unique<Tcoup>(std::move(move)));
}

const Tcoup &MoveRecorder::PlayLaidTiles(Tcoup move)
{
    const int player = state_.currentPlayer;
    move.Player = player;
    if (state_.rules->movesKeepRack)
        move.RackText = state_.RackText(player);
    const Tcoup &played = game_.RecordMove(std::move(move));
    // Fixing comes after recording so that the pending tiles are tied to the move stored in the
    // history; the local `move` has been moved from by then.
    laid_.FixPending(player, played);
    return played;
}

std::string MoveRecorder::StatusText(const Tcoup &move) const
{
    return state_.PlayerName(move.Player) + CodePage(" joue « ") + move.Text() + CodePage(" ».");
}

std::string MoveRecorder::HistoryLine(const Tcoup &move) const
{
    return std::to_string(move.MoveNumber) + " " + move.Text() + " (" + state_.PlayerName(move.Player) + ")";
}

std::vector<std::string> MoveRecorder::ReportLines() const
{
    std::vector<std::string> lines = BoardPictureLines(state_.Snapshot(true));
    lines.emplace_back();
    for (const auto &move : state_.history.Moves())
        lines.push_back(HistoryReportLine(move->MoveNumber, state_.PlayerName(move->Player), move->Text()));
    return lines;
}

// Counts the Pass and Exchange moves at the end of the history, passing over Penalty and Bonus and
// stopping at any other kind. For example, Word, Pass, Exchange, Penalty gives 2.
int MoveRecorder::ScorelessTurns() const
{
    const MoveHistory &history = state_.history;
    int turns = 0;
    // `i-- > 0` walks from the last index down to 0 without the unsigned index wrapping below
    // zero.
    for (std::size_t i = history.Moves().size(); i-- > 0;) {
        const char kind = history[i].Kind;
        if (kind == Penalty || kind == Bonus)
            continue;
        if (kind != Pass && kind != Exchange)
            break;
        ++turns;
    }
    return turns;
}

bool MoveRecorder::IsGameOver() const
{
    const int players = state_.PlayerCount();
    // Two rounds in which nobody laid a word: nobody can, or will, and the
    // game would go on for ever, however many tiles the bag holds.
    if (players > 0 && ScorelessTurns() >= kScorelessRounds * players)
        return true;
    if (!state_.bag.Empty())
        return false;
    for (int player = 1; player <= players; ++player)
        if (state_.RackText(player).empty())
            return true;
    const int moves = state_.history.Count();
    // In the first 10 moves, passes alone never end the game.
    if (moves <= 10)
        return false;
    // With 3 players and 12 moves, n is 3, so moves 10 to 12 (indices 9 to 11) must all be Pass.
    const int n = std::min(players, moves - 1);
    for (int i = moves - n; i < moves; ++i)
        if (state_.history[std::size_t(i)].Kind != Pass)
            return false;
    return true;
}

void MoveRecorder::ApplyEndOfGame()
{
    const GameRules &rules = *state_.rules;
    int wentOut = 0;
    int total = 0;
    std::string lastLetters;
    for (int player = 1; player <= state_.PlayerCount(); ++player) {
        std::string spaced;
        int sum = 0;
        std::string letters;
        for (int slot = 1; slot <= state_.rackSize; ++slot)
            if (const TJeton *tile = state_.RackTile(player, slot)) {
                letters += tile->Letter;
                spaced += std::string(1, tile->Letter) + " ";
                // A nonzero penaltyPerTile replaces each tile's value, so 3 tiles left at 5 each
                // give 15. A sum of 0 records no penalty.
                sum += rules.penaltyPerTile != 0 ? rules.penaltyPerTile : tile->Value;
            }
        lastLetters = letters;
        if (letters.empty())
            wentOut = player;
        if (sum > 0) {
            Tcoup penalty = Tcoup::MakePenalty(player, spaced, -sum);
            if (rules.movesKeepRack)
                penalty.RackText = letters;
            game_.RecordMove(std::move(penalty));
            total += sum;
        }
    }
    // The bonus is the total of every penalty, so opponents left with 4 and 7 give 11.
    if (wentOut != 0 && total > 0) {
        Tcoup bonus = Tcoup::MakeBonus(wentOut, total);
        if (rules.movesKeepRack)
            bonus.RackText = lastLetters;
        game_.RecordMove(std::move(bonus));
    }
}

} // namespace boardgame

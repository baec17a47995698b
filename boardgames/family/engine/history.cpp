// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the classic game: recording moves, the history list lines,
// the text report, the end of the game and its adjustments, and the status
// text of a board square.
#include <algorithm>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/board_picture.h"
#include "boardgames/family/engine/text.h"

namespace boardgame {

// A move whose Player is outside 1..PlayerCount is still stored, but it changes no player's score
// or last-move text. Penalties and bonuses carry signed scores, so this step also subtracts or
// adds end-of-game points.
const Tcoup &BoardGame::RecordMove(Tcoup move)
{
    if (move.Player >= 1 && move.Player <= PlayerCount()) {
        PlayerInfo &p = Players[std::size_t(move.Player - 1)];
        p.Score += move.Score;
        p.LastMoveText = move.Text();
    }
    // This must be set before Add, which grows the count. Moves are numbered from 1 in the order
    // they are recorded.
    move.MoveNumber = MoveCount() + 1;
    return history_.Add(std::make_unique<Tcoup>(std::move(move)));
}

std::string BoardGame::StatusText(const Tcoup &move) const
{
    return PlayerName(move.Player) + CodePage(" joue « ") + move.Text() + CodePage(" ».");
}

std::string BoardGame::HistoryLine(const Tcoup &move) const
{
    return std::to_string(move.MoveNumber) + " " + move.Text() + " (" + PlayerName(move.Player) + ")";
}

std::vector<std::string> BoardGame::ReportLines() const
{
    std::vector<std::string> lines = BoardPictureLines(Snapshot());
    lines.emplace_back();
    for (const auto &move : history_.Moves())
        lines.push_back(HistoryReportLine(move->MoveNumber, PlayerName(move->Player), move->Text()));
    return lines;
}

// Counts, from the latest move backwards, the unbroken run of passes and exchanges, skipping
// end-of-game penalties and bonuses. Any other kind (a word) ends the count.
int BoardGame::ScorelessTurns() const
{
    int turns = 0;
    for (std::size_t i = history_.Moves().size(); i-- > 0;) {
        const char kind = history_[i].Kind;
        if (kind == Penalty || kind == Bonus)
            continue;
        if (kind != Pass && kind != Exchange)
            break;
        ++turns;
    }
    return turns;
}

bool BoardGame::IsGameOver() const
{
    // Two rounds in which nobody laid a word: nobody can, or will, and the
    // game would go on for ever, however many tiles the bag holds.
    if (PlayerCount() > 0 && ScorelessTurns() >= kScorelessRounds * PlayerCount())
        return true;
    // While the bag still holds tiles, only the scoreless-rounds rule above can end the game.
    if (!bag_.Empty())
        return false;
    // Once the bag is empty, a player whose rack is empty has gone out.
    for (int player = 1; player <= PlayerCount(); ++player)
        if (RackText(player).empty())
            return true;
    const int moves = MoveCount();
    // Passes never end a game of ten moves or fewer.
    if (moves <= 10)
        return false;
    // Checks the last n moves, with n the player count but at most moves - 1. Example: two players
    // and 12 moves check indices 10 and 11, so the game ends if both were passes.
    const int n = std::min(PlayerCount(), moves - 1);
    for (int i = moves - n; i < moves; ++i)
        if (history_[std::size_t(i)].Kind != Pass)
            return false;
    return true;
}

// Each player's remaining tiles become a penalty. Each tile costs the rule's fixed amount when
// that is nonzero, and its face value otherwise. Example: with penaltyPerTile 0, a rack of A (1)
// and Z (10) records -11.
void BoardGame::ApplyEndOfGame()
{
    int wentOut = 0;
    int total = 0;
    std::string lastLetters;
    for (int player = 1; player <= PlayerCount(); ++player) {
        std::string spaced;
        int sum = 0;
        std::string letters;
        for (int slot = 1; slot <= rackSize_; ++slot)
            if (const TJeton *tile = RackTile(player, slot)) {
                letters += tile->Letter;
                spaced += std::string(1, tile->Letter) + " ";
                sum += rules_->penaltyPerTile != 0 ? rules_->penaltyPerTile : tile->Value;
            }
        lastLetters = letters;
        // When several racks are empty, the highest-numbered such player is the one given the
        // bonus.
        if (letters.empty())
            wentOut = player;
        if (sum > 0) {
            Tcoup penalty = Tcoup::MakePenalty(player, spaced, -sum);
            if (rules_->movesKeepRack)
                penalty.RackText = letters;
            RecordMove(std::move(penalty));
            total += sum;
        }
    }
    // The bonus equals the total of all penalties. It is recorded only when someone went out and
    // someone else was penalised.
    if (wentOut != 0 && total > 0) {
        Tcoup bonus = Tcoup::MakeBonus(wentOut, total);
        if (rules_->movesKeepRack)
            bonus.RackText = lastLetters;
        RecordMove(std::move(bonus));
    }
}

// Builds the row letter and column, then the rules' text for the square, then the top tile's
// description, then the covered letters of a stack.
std::string BoardGame::SquareDescription(int col, int row) const
{
    std::string text = std::string(1, RowLetter(row)) + " " + std::to_string(col);
    text += rules_->squareText(*layout_, col, row);
    if (const TJeton *tile = At(col, row)) {
        text += ' ';
        text += tile->Description([this](int p) { return PlayerName(p); });
    }
    // A stack: the letters under its top, from the top down.
    const int height = StackHeight(col, row);
    // Levels 2 up to the height list the covered tiles. The first one is preceded by " placé sur :
    // " and the rest by ", ". Example: height 3 ends with " placé sur : X, Y.".
    for (int level = 2; level <= height; ++level)
        text += (level == 2 ? CodePage(" placé sur : ") : std::string(", ")) +
                std::string(1, StackTile(col, row, level)->Letter);
    if (height > 1)
        text += '.';
    return text;
}

} // namespace boardgame

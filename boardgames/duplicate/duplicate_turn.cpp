// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_turn.h"

#include <algorithm>

#include "boardgames/duplicate/duplicate_game.h"
#include "boardgames/family/engine/text.h"

namespace duplicate {
using boardgame::CodePage;
using boardgame::IsUpperLetter;
using boardgame::kJoker;
using boardgame::StepCol;
using boardgame::StepRow;
using boardgame::Upper;

namespace {
// SearchCountdown: the search runs when the count reaches kSearchAt (it then
// jumps to kSearchDone); player p proposes at kProposalBase + p; kEndTurn
// asks for the end of the turn.
constexpr int kSearchAt = 5;
// After the search the count jumps to 7 and keeps rising by one per tick, so it reaches 11, player
// 1's proposal, four ticks later.
constexpr int kSearchDone = 7;
constexpr int kProposalBase = 10;
constexpr int kEndTurn = 99;
} // namespace

TickResult DuplicateTurn::Tick()
{
    TickResult result;
    // An empty draw ends the game before anything else runs on this tick.
    if (game_.draw_.empty())
        game_.GameOver = true;
    if (game_.GameOver) {
        result.gameOver = true;
        return result;
    }
    // A negative countdown means idle: nothing is searched or proposed until something sets it to
    // 0 or more again.
    if (game_.searchCountdown_ >= 0) {
        ++game_.searchCountdown_;
        if (game_.searchCountdown_ == kSearchAt) {
            game_.searchCountdown_ = kSearchDone;
            game_.SearchMoves();
            result.searched = true;
        }
    }
    // The player is the count minus 10; for example 12 is player 2. Human players are skipped
    // without a proposal.
    if (game_.searchCountdown_ > kProposalBase) {
        const int p = game_.searchCountdown_ - kProposalBase;
        // Once every player has had a tick, an all-computer game moves to kEndTurn, which is
        // handled further down on this same tick. Otherwise the count goes to -1 and the turn
        // waits for Valider.
        if (p > game_.PlayerCount()) {
            const bool computers = std::all_of(game_.players_.begin(), game_.players_.end(),
                                               [](const DuplicatePlayer &d) { return d.IsComputer(); });
            game_.searchCountdown_ = computers ? kEndTurn : -1;
        } else if (game_.Player(p).IsComputer()) {
            result.proposedBy = p;
            result.proposalCode = game_.ComputerProposal(p);
        }
    }
    if (game_.searchCountdown_ == kEndTurn) {
        game_.searchCountdown_ = -1;
        result.endTurn = EndTurn();
    }
    result.gameOver = game_.GameOver;
    return result;
}

EndTurnResult DuplicateTurn::EndTurn()
{
    EndTurnResult result;
    if (game_.GameOver || game_.players_.empty())
        return result;
    // Every unplayed row is checked before anything changes. Stopping at a computer that has not
    // played, or at a human who refuses to pass, leaves totals, board and draw untouched.
    for (const DuplicatePlayer &p : game_.players_) {
        if (p.Current.IsPlayed())
            continue;
        result.player = p.Current.Player;
        if (p.IsComputer()) {
            result.outcome = EndTurnResult::NotYetPlayed;
            return result;
        }
        const std::string question =
            "Le joueur " + std::to_string(p.Current.Player) + " (" + p.Info.Name + ") passe son tour ?";
        // With no confirm hook set, the pass counts as declined, so the turn cannot end while a
        // human has not played.
        if (!game_.confirm || !game_.confirm(question)) {
            result.outcome = EndTurnResult::PassDeclined;
            return result;
        }
    }
    result.player = 0;

    // Only valid rows add to the totals; invalid or unplayed rows add nothing.
    for (DuplicatePlayer &p : game_.players_)
        if (p.Current.IsValid())
            p.Info.Score += p.Current.Score;
    // A top player of 0 means no move is kept. The game then ends with NoMoveKept and no new draw
    // is dealt.
    const int top = game_.TopPlayer();
    if (top != 0) {
        const PlayerRow &row = game_.Player(top).Current;
        auto move = std::make_unique<Tcoup>();
        move->Player = top;
        move->Word = row.Word;
        move->Kind = row.Direction;
        move->Col = row.Col;
        move->Row = row.Row;
        move->Score = row.Score;
        move->Openness = row.Openness;
        move->MoveNumber = game_.drawNumber_;
        // RackText copies the draw before PlaceKeptMove replaces the used tiles with '_'.
        move->RackText = game_.draw_;
        game_.topTotal_ += move->Score;
        // The move is pushed before it is placed, because each square keeps a pointer to it; the
        // heap object owned by history_ does not move when the vector grows.
        game_.history_.push_back(std::move(move));
        PlaceKeptMove(*game_.history_.back());
        result.move = game_.history_.back().get();
    }
    for (DuplicatePlayer &p : game_.players_) {
        const int number = p.Current.Player;
        // The finished row goes to the front of Past, stamped with this draw's number. Current is
        // then reset but keeps its player number.
        p.Past.insert(p.Past.begin(), p.Current);
        p.Past.front().DrawNo = game_.drawNumber_;
        p.Current = PlayerRow{};
        p.Current.Player = number;
    }
    game_.proposal_.ClearProposalSquares();
    if (top == 0) {
        game_.GameOver = true;
        result.outcome = EndTurnResult::NoMoveKept;
    } else {
        result.outcome = EndTurnResult::Played;
        // A new draw is dealt only after a kept move; if dealing leaves the draw empty, the game
        // ends.
        game_.DealDraw();
        if (game_.draw_.empty())
            game_.GameOver = true;
    }
    // On game over the countdown stops and the cursor is removed, so neither the tick nor the
    // board acts on it again.
    if (game_.GameOver) {
        game_.searchCountdown_ = -1;
        game_.cursor_.reset();
    }
    result.gameOver = game_.GameOver;
    return result;
}

void DuplicateTurn::PlaceKeptMove(const Tcoup &move)
{
    const bool jokerRule = game_.JokerRule();
    int col = move.Col;
    int row = move.Row;
    // Walks the word from Col, Row one step per letter in the move's direction and stops at the
    // board edge. Squares already played keep their tile and use nothing from the draw.
    for (const char letter : move.Word) {
        if (!game_.layout_.Inside(col, row))
            break;
        DuplicateSquare &square = game_.Square(col, row);
        if (!square.IsPlayed()) {
            square.SquareState = 1;
            square.Move = &move;
            square.Letter = letter;
            square.IsJoker = false;
            // A matching upper-case letter in the draw is used up as '_'. Any other letter takes a
            // joker from the draw, if one is left, and the square is marked as a joker.
            const auto inDraw = IsUpperLetter(letter) ? game_.draw_.find(letter) : std::string::npos;
            if (inDraw != std::string::npos) {
                game_.draw_[inDraw] = '_';
            } else {
                const auto joker = game_.draw_.find(kJoker);
                if (joker != std::string::npos)
                    game_.draw_[joker] = '_';
                square.IsJoker = true;
                // Under the joker rule the real letter is taken from the bag when present, the
                // joker going back in its place, so the square is not a joker. Otherwise one fewer
                // joker remains.
                if (jokerRule) {
                    // The real tile comes from the bag when it is still there,
                    // the joker going back in its place.
                    const auto inBag = game_.bag_.find(Upper(letter));
                    if (inBag != std::string::npos) {
                        game_.bag_[inBag] = kJoker;
                        square.IsJoker = false;
                    } else {
                        --game_.jokersLeft_;
                    }
                }
            }
        }
        col += StepCol(move.Kind);
        row += StepRow(move.Kind);
    }
}

} // namespace duplicate

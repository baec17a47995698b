// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_proposal.h"

#include <algorithm>

#include "boardgames/duplicate/duplicate_game.h"
#include "boardgames/family/engine/move_ranking.h"
#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/proposals.h"
#include "boardgames/family/engine/text.h"

namespace duplicate {
using boardgame::CodePage;
using boardgame::CoversCentre;
using boardgame::ErrorMessage;
using boardgame::IsUpperLetter;
using boardgame::kAlphabet;
using boardgame::kJoker;
using boardgame::Lower;
using boardgame::MissingWords;
using boardgame::MoveSearch;
using boardgame::PickComputerIndex;
using boardgame::ProposalLines;
using boardgame::RowLetter;
using boardgame::SearchOptions;
using boardgame::StepCol;
using boardgame::StepRow;
using boardgame::TakeLetter;
using boardgame::TouchesPlayed;
using boardgame::Trimmed;
using boardgame::Upper;
using boardgame::UpperCase;

namespace {

// The most draw letters one proposal may lay: ValidateProposal answers TooManyLetters above it,
// and SearchMoves hands it to the search as maxTiles.
constexpr int kMaxDrawLettersUsed = 7;
// Counts retries after the first candidate in ComputerProposal: the loop stops at attempt 10, so
// at most 11 candidates are validated.
constexpr int kComputerRetries = 10;
// Retries choose among the first min(count, 16) candidates only, not the whole list.
constexpr int kRetryWindow = 16;

// Only one to three digits pass, so the std::stoi calls guarded by it never see a sign or a value
// too large to convert.
bool IsNumber(const std::string &text)
{
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 1-based position of the text's first character in the alphabet; 0 when none.
int RowOf(const std::string &text)
{
    if (text.empty())
        return 0;
    const auto at = kAlphabet.find(text[0]);
    return at == std::string_view::npos ? 0 : int(at) + 1;
}

} // namespace

// Maps a check code to its message; four come from the shared ErrorMessage table by number,
// LetterNotInDraw with the missing letter as detail, and any other code, NotPlayed, ProposalValid
// and UnknownWords included, gives an empty string.
std::string ProposalErrorMessage(int code, const std::string &detail)
{
    switch (code) {
    case BadCoordinates:
        return ErrorMessage(10);
    case LetterNotInDraw:
        return ErrorMessage(12, detail);
    case CentreNotCovered:
        return ErrorMessage(13);
    case NotConnected:
        return ErrorMessage(15);
    case TooManyLetters:
        return CodePage("Vous ne pouvez utiliser, au plus, que 7 lettres !");
    default:
        return {};
    }
}

// State 0 marks a letter of the proposal on show; those squares go back to the empty state -1 with
// a blank letter, and squares in any other state, played ones included, are left as they are.
void DuplicateProposal::ClearProposalSquares()
{
    for (DuplicateSquare &s : game_.squares_)
        if (s.SquareState == 0) {
            s.SquareState = -1;
            s.Letter = ' ';
            s.IsJoker = false;
        }
}

// The previous proposal is removed first. Letters stop at the board's edge, and a played square
// keeps its own letter, so word[i] is skipped there. The shown draw is the draw with each used
// tile replaced by '-', the only other character Read accepts in it.
void DuplicateProposal::ShowProposal(int col, int row, char dir, const std::string &word,
                                     const std::vector<bool> &jokers, const std::vector<bool> &drawUsed)
{
    ClearProposalSquares();
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int c = col + StepCol(dir) * int(i);
        const int r = row + StepRow(dir) * int(i);
        if (!game_.layout_.Inside(c, r))
            break;
        DuplicateSquare &square = game_.Square(c, r);
        if (square.IsPlayed())
            continue;
        square.Letter = word[i];
        square.SquareState = 0;
        square.IsJoker = i < jokers.size() && jokers[i];
    }
    game_.drawShown_ = game_.draw_;
    for (std::size_t i = 0; i < game_.drawShown_.size() && i < drawUsed.size(); ++i)
        if (drawUsed[i])
            game_.drawShown_[i] = '-';
}

// Marks at most one best current row. Invalid rows count as 0 points and 0 openness; a row wins on
// a higher score, or on an equal score with higher openness. The search starts from the validated
// player, so on a full tie he keeps the mark: players 1 and 3 both at 30 points and openness 5,
// validated 3, gives 3. No row is marked when the best score is 0.
void DuplicateProposal::MarkTop(int validatedPlayer)
{
    if (game_.players_.empty())
        return;
    auto score = [this](int p) {
        const PlayerRow &row = game_.players_[std::size_t(p - 1)].Current;
        return row.IsValid() ? row.Score : 0;
    };
    auto openness = [this](int p) {
        const PlayerRow &row = game_.players_[std::size_t(p - 1)].Current;
        return row.IsValid() ? row.Openness : 0;
    };
    int best = validatedPlayer >= 1 && validatedPlayer <= game_.PlayerCount() ? validatedPlayer : 1;
    for (int p = 1; p <= game_.PlayerCount(); ++p)
        if (score(p) > score(best) || (score(p) == score(best) && openness(p) > openness(best)))
            best = p;
    for (DuplicatePlayer &p : game_.players_)
        p.Current.IsTop = false;
    if (score(best) > 0)
        game_.players_[std::size_t(best - 1)].Current.IsTop = true;
}

// Returns the Player field of the first row marked; MarkTop leaves at most one.
int DuplicateProposal::TopPlayer() const
{
    for (const DuplicatePlayer &p : game_.players_)
        if (p.Current.IsTop)
            return p.Current.Player;
    return 0;
}

ProposalCheck DuplicateProposal::ValidateProposal(int player, bool interactive, bool final)
{
    ProposalCheck check;
    PlayerRow &row = game_.players_.at(std::size_t(player - 1)).Current;
    // Words the player confirmed stay confirmed when the same proposal is
    // checked again quietly (another row selected, the game reopened).
    const bool confirmedBefore = row.ProposalState == ProposalValid && !row.AllWordsKnown;
    const std::string confirmedWords = row.WordsFormed;
    // Everything derived is cleared first, so each early return leaves a failed row with 0 points
    // and no words formed.
    row.Score = 0;
    row.Openness = 0;
    row.WordsFormed.clear();
    row.AllWordsKnown = false;
    const std::string c1 = UpperCase(Trimmed(row.Coord1));
    const std::string c2 = UpperCase(Trimmed(row.Coord2));
    std::string word;
    // The word is upper-cased and only characters IsUpperLetter accepts are kept, so spaces or
    // punctuation typed in the field drop out.
    for (const char c : UpperCase(Trimmed(row.Word)))
        if (IsUpperLetter(c))
            word += c;

    // Every exit goes through finish: the code becomes both ProposalState and Result, and the top
    // mark is recomputed, so a row that stops being valid loses it.
    auto finish = [&](int code) -> ProposalCheck & {
        check.code = code;
        row.ProposalState = code;
        row.Result = code;
        MarkTop(player);
        return check;
    };

    // Coordinates: a number first is a vertical move.
    const char dir = IsNumber(c1) ? 'V' : 'H';
    // Example: "8" then "H" gives a vertical move at column 8 starting at the row of H's position
    // in kAlphabet; "H" then "8" gives the same square horizontally. Unusable text yields 0.
    int col = dir == 'V' ? std::stoi(c1) : IsNumber(c2) ? std::stoi(c2) : 0;
    int start = RowOf(dir == 'V' ? c2 : c1);
    if (!game_.layout_.Inside(col, start)) {
        // With an empty word the board loses the previous proposal and the whole draw is shown
        // again.
        ShowProposal(0, 0, dir, {}, {}, {});
        return finish(BadCoordinates);
    }
    const int dc = StepCol(dir);
    const int dr = StepRow(dir);
    row.Direction = dir;
    row.Col = col;
    row.Row = start;

    // A final proposal takes in the played letters just before and after it.
    if (final && !word.empty()) {
        // Horizontal example: "ATE" at column 5 with a played R at column 4 restarts at column 4
        // as "RATE"; played letters right after the end are then appended the same way.
        while (game_.SquareAt(col - dc, start - dr).IsPlayed()) {
            col -= dc;
            start -= dr;
            word.insert(word.begin(), Upper(game_.SquareAt(col, start).Letter));
        }
        for (;;) {
            const DuplicateSquare &next =
                game_.SquareAt(col + dc * int(word.size()), start + dr * int(word.size()));
            if (!next.IsPlayed())
                break;
            word += Upper(next.Letter);
        }
    }

    // Letters: a played square must agree; any other takes a letter of the draw.
    std::string recorded;
    std::vector<bool> jokers;
    std::vector<bool> drawUsed(game_.draw_.size(), false);
    std::vector<SquarePos> newSquares;
    int code = ProposalValid;
    // Also bounded by the board's size, so an overlong word stops there.
    for (std::size_t i = 0; i < word.size() && i < std::size_t(game_.layout_.Size()); ++i) {
        const int c = col + dc * int(i);
        const int r = start + dr * int(i);
        if (!game_.layout_.Inside(c, r)) {
            code = BadCoordinates;
            break;
        }
        const DuplicateSquare &square = game_.SquareAt(c, r);
        if (square.IsPlayed()) {
            // A typed letter that differs from the played one under it makes the placement
            // BadCoordinates; a match copies the played letter as it stands, joker case included.
            if (Upper(square.Letter) != word[i]) {
                code = BadCoordinates;
                break;
            }
            recorded += square.Letter;
            jokers.push_back(square.IsJoker);
            continue;
        }
        // drawUsed is handed to TakeLetter and marked with the index it returns, so it records the
        // tiles already taken by this word; the failing letter goes to detail for the message.
        const int at = TakeLetter(game_.draw_, drawUsed, word[i]);
        if (at < 0) {
            code = LetterNotInDraw;
            check.detail.assign(1, word[i]);
            break;
        }
        drawUsed[std::size_t(at)] = true;
        const bool joker = game_.draw_[std::size_t(at)] == kJoker;
        // In the joker game the joker's letter is written and scored as a capital.
        recorded += joker && !game_.JokerRule() ? Lower(word[i]) : word[i];
        jokers.push_back(joker);
        newSquares.push_back({c, r});
    }
    // Checked after the loop, so the tiles already marked are still shown as used along with the
    // refused proposal.
    if (code == ProposalValid && int(newSquares.size()) > kMaxDrawLettersUsed)
        code = TooManyLetters;
    // On failure the letters checked are followed by the rest as typed, so the board shows the
    // whole attempt: "CHAT" stopped at A shows "CH" + "AT".
    const std::string shown = code == ProposalValid ? recorded : recorded + word.substr(recorded.size());
    ShowProposal(col, start, dir, shown, jokers, drawUsed);
    if (code != ProposalValid)
        return finish(code);

    const Grid played = game_.PlayedGrid();
    // The first move of the game must cover the centre; any later one must touch a letter already
    // played.
    if (played.PlayedCount() == 0 ? !CoversCentre(game_.layout_, newSquares)
                                  : !TouchesPlayed(played, newSquares))
        return finish(played.PlayedCount() == 0 ? CentreNotCovered : NotConnected);

    // Score and openness on the board with the new letters laid.
    Grid laid = played;
    // The new letters go on a copy of the played grid, marked Pending, only on squares still
    // empty; Placement scores on that copy while WordsFormed and Openness get the grid without
    // them.
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const int c = col + dc * int(i);
        const int r = start + dr * int(i);
        if (laid.At(c, r).IsPlayed())
            continue;
        boardgame::Square &square = laid.At(c, r);
        square.letter = recorded[i];
        square.joker = jokers[i];
        square.state = SquareState::Pending;
    }
    const ScoringRules rules = game_.Rules();
    const Tcoup move = Tcoup::Placement(player, recorded, dir, col, start, laid, game_.layout_, rules);

    // The words formed and their lookup.
    const std::vector<std::string> words = WordsFormed(played, col, start, dir, recorded);
    for (const std::string &w : words)
        row.WordsFormed += w + "; ";
    // AllWordsKnown records whether none was missing; the confirmed-words test at the top reads it
    // on the next validation.
    check.missingWords = MissingWords(game_.dictionary_, words);
    row.AllWordsKnown = check.missingWords.empty();
    if (!check.missingWords.empty()) {
        code = UnknownWords;
        if (interactive) {
            std::string list;
            for (const std::string &w : check.missingWords)
                list += (list.empty() ? "" : ", ") + w;
            // asked is set even when confirm is empty; the code then stays UnknownWords.
            check.asked = true;
            if (game_.confirm &&
                game_.confirm(
                    "Le(s) mot(s) " + list + "." +
                    CodePage(" ne figure(nt) pas dans le dictionnaire. Confirmez-vous ce(s) mot(s) ?")))
                code = ProposalValid;
        } else if (confirmedBefore && row.WordsFormed == confirmedWords) {
            // Quiet validation restores a confirmation only when exactly the same words are
            // formed; after a move that forms other ones the row stays UnknownWords.
            code = ProposalValid;
        }
    }
    if (code == ProposalValid) {
        row.Score = move.Score;
        row.Openness = Openness(played, move);
        row.Word = recorded;
        // Notation: horizontal gives the row letter then the column, vertical the reverse; col and
        // start now include letters taken in by the final extension.
        row.Coord1 = dir == 'H' ? std::string(1, RowLetter(start)) : std::to_string(col);
        row.Coord2 = dir == 'H' ? std::to_string(col) : std::string(1, RowLetter(start));
        row.Col = col;
        row.Row = start;
    }
    return finish(code);
}

ProposalFields DuplicateProposal::FieldsOf(const PlayerRow &row) const
{
    return {row.Coord1, row.Coord2, row.Word};
}

ProposalFields DuplicateProposal::SelectPlayer(const std::string &field)
{
    const std::string text = Trimmed(field);
    // A field that is not one to three digits, or names no player, like "0" or "12" with three
    // players, selects player 1.
    int number = IsNumber(text) ? std::stoi(text) : 0;
    if (number < 1 || number > game_.PlayerCount())
        number = 1;
    // Set before the empty check, so with no players the active player becomes 1 and empty fields
    // are returned.
    game_.activePlayer_ = number;
    if (game_.PlayerCount() == 0)
        return {};
    const PlayerRow &row = game_.players_[std::size_t(number - 1)].Current;
    // A row never filled in stays "not played": the pass question is still due.
    // The board and the draw then show no proposal (not the previous row's).
    if (row.IsPlayed() || !Trimmed(row.Coord1 + row.Coord2 + row.Word).empty()) {
        // Quiet, non-final validation redraws this player's proposal and may rewrite his fields in
        // notation.
        ValidateProposal(number, false, false);
    } else {
        ClearProposalSquares();
        game_.drawShown_ = game_.draw_;
    }
    // Read again after validation, so the fields returned are the rewritten ones.
    return FieldsOf(game_.players_[std::size_t(number - 1)].Current);
}

PlayerRow *DuplicateProposal::FillActiveRow(const ProposalFields &fields)
{
    if (!game_.HumanActive())
        return nullptr;
    // Indexed by activePlayer_ once HumanActive allows it; the fields replace the row's text
    // without any check.
    PlayerRow &row = game_.players_[std::size_t(game_.activePlayer_ - 1)].Current;
    row.Coord1 = fields.coord1;
    row.Coord2 = fields.coord2;
    row.Word = fields.word;
    return &row;
}

std::optional<ProposalCheck> DuplicateProposal::EditProposal(const ProposalFields &fields)
{
    PlayerRow *active = FillActiveRow(fields);
    if (active == nullptr)
        return std::nullopt;
    PlayerRow &row = *active;
    if (Trimmed(fields.coord1 + fields.coord2 + fields.word).empty()) {
        // Fields emptied again: back to "not played".
        row.ProposalState = row.Result = NotPlayed;
        row.Score = row.Openness = 0;
        row.WordsFormed.clear();
        ClearProposalSquares();
        game_.drawShown_ = game_.draw_;
        // Recomputing the top removes a mark this row may have held while it was valid.
        MarkTop(game_.activePlayer_);
        return ProposalCheck{NotPlayed, {}, {}, false};
    }
    return ValidateProposal(game_.activePlayer_, false, false);
}

std::optional<ProposalCheck> DuplicateProposal::SubmitProposal(const ProposalFields &fields)
{
    if (FillActiveRow(fields) == nullptr)
        return std::nullopt;
    // Interactive and final: unknown words are asked, and played letters touching either end of
    // the typed word become part of it.
    return ValidateProposal(game_.activePlayer_, true, true);
}

std::vector<std::string> DuplicateProposal::ProposalList() const
{
    return ProposalLines(game_.candidates_);
}

void DuplicateProposal::SearchMoves()
{
    // Candidates are replaced on each search; without a dictionary the list holds a single pass.
    game_.candidates_.clear();
    SearchOptions options;
    options.variant = Variant::Duplicate;
    options.maxTiles = kMaxDrawLettersUsed;
    std::string letters;
    for (const char c : game_.draw_)
        if (c != '_')
            letters += c;
    const Grid grid = game_.PlayedGrid();
    // opening tells the search that no letter is played yet.
    options.opening = grid.PlayedCount() == 0;
    if (game_.dictionary_ == nullptr) {
        game_.candidates_.push_back(Tcoup::MakePass(0));
        return;
    }
    const ScoringRules rules = game_.Rules();
    const MoveSearch search(*game_.dictionary_, game_.layout_, rules);
    game_.candidates_ = search.GenerateMoves(grid, letters, options);
}

int DuplicateProposal::ComputerProposal(int player)
{
    // While a human is the active player, the board and the draw show his
    // proposal (the one he may be typing), never a computer's.
    const bool keepShown = game_.HumanActive() && game_.activePlayer_ != player;
    // The board and the shown draw are saved before any candidate is tried, because each
    // validation redraws both; they are put back at the end.
    const std::vector<DuplicateSquare> shownSquares =
        keepShown ? game_.squares_ : std::vector<DuplicateSquare>{};
    const std::string shownDraw = game_.drawShown_;
    PlayerRow &row = game_.players_.at(std::size_t(player - 1)).Current;
    const int count = int(game_.candidates_.size());
    int code = NotPlayed;
    // Level, candidate count and game_.random choose the first index; each attempt writes the
    // candidate into the row in the notation ValidateProposal uses, then validates it quietly and
    // finally, so played letters next to it are taken in.
    int index = PickComputerIndex(game_.Player(player).Info.Level, count, game_.random);
    // Runs only when candidates exist; with none the code stays NotPlayed.
    for (int attempt = 0; count > 0; ++attempt) {
        const Tcoup &candidate = game_.candidates_[std::size_t(index)];
        row.Word = candidate.Word;
        row.Direction = candidate.IsPlacement() ? candidate.Kind : ' ';
        row.Coord1.clear();
        row.Coord2.clear();
        if (candidate.IsPlacement()) {
            row.Coord1 = candidate.Kind == 'H' ? std::string(1, RowLetter(candidate.Row))
                                               : std::to_string(candidate.Col);
            row.Coord2 = candidate.Kind == 'H' ? std::to_string(candidate.Col)
                                               : std::string(1, RowLetter(candidate.Row));
        }
        row.Score = candidate.Score;
        code = ValidateProposal(player, false, true).code;
        if (code == ProposalValid || attempt == kComputerRetries)
            break;
        // Example: with 5 candidates the retry index is drawn below 5, with 40 below 16.
        index = game_.random.Below(std::min(count, kRetryWindow));
    }
    if (code != ProposalValid) {
        // No proposal; the row still counts as played.
        row = PlayerRow{};
        row.Player = player;
        // A NotPlayed result, as with an empty candidate list, is stored as BadCoordinates so the
        // row does not stay not played.
        row.ProposalState = row.Result = code == NotPlayed ? BadCoordinates : code;
        ClearProposalSquares();
        game_.drawShown_ = game_.draw_;
        MarkTop(player);
    }
    if (keepShown) {
        // This undoes the redraws made by every validation above and by the failure branch.
        game_.squares_ = shownSquares;
        game_.drawShown_ = shownDraw;
    }
    return code;
}

} // namespace duplicate

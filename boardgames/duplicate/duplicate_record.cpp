// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_record.h"

#include <algorithm>
#include <array>
#include <map>

#include "boardgames/duplicate/duplicate_game.h"
#include "boardgames/family/engine/board_picture.h"
#include "framework/savefile/typed_stream.h"

namespace duplicate {
using boardgame::BoardPictureLines;
using boardgame::HistoryReportLine;
using boardgame::IsConsonant;
using boardgame::IsLowerLetter;
using boardgame::IsUpperLetter;
using boardgame::IsVowel;
using boardgame::kJoker;
using boardgame::RowLetter;
using boardgame::StepCol;
using boardgame::StepRow;
using boardgame::Upper;

namespace {

// Bounds of the lists read, far above any real game, so that a damaged
// count cannot make the reader loop or allocate without end.
constexpr int kMaxDraws = 1000;
constexpr std::size_t kMaxText = 1000;

// Booleans are stored as "T" or "F"; ReadFlag refuses any other text, so a damaged flag stops the
// read.
std::string Flag(bool value)
{
    return value ? "T" : "F";
}

bool ReadFlag(savefile::TypedReader &in)
{
    const std::string text = in.ReadString();
    if (text != "T" && text != "F")
        throw savefile::ReadError("flag other than T or F");
    return text == "T";
}

// Each check of Read goes through here; the message becomes the ReadError that Read catches and
// returns through error.
void Require(bool condition, const char *what)
{
    if (!condition)
        throw savefile::ReadError(what);
}

// A tile of the set: a capital or the joker character. Bag and draw may hold nothing else.
bool IsTileLetter(char c)
{
    return IsUpperLetter(c) || c == kJoker;
}

// Only the eight proposal codes are accepted for a row's ProposalState and Result.
bool IsCode(int code)
{
    switch (code) {
    case NotPlayed:
    case ProposalValid:
    case BadCoordinates:
    case LetterNotInDraw:
    case CentreNotCovered:
    case NotConnected:
    case TooManyLetters:
    case UnknownWords:
        return true;
    default:
        return false;
    }
}

// Fields go out in the order ReadRow reads them; Score and Openness are not written, the reader
// recomputes them. Direction goes out as a one-character string.
void WriteRow(savefile::TypedWriter &out, const PlayerRow &row)
{
    out.WriteInteger(row.Player);
    out.WriteInteger(row.DrawNo);
    out.WriteInteger(row.Row);
    out.WriteInteger(row.Col);
    out.WriteString(std::string(1, row.Direction));
    out.WriteString(row.Spare);
    out.WriteString(row.Coord1);
    out.WriteString(row.Coord2);
    out.WriteString(row.Word);
    out.WriteString(row.WordsFormed);
    out.WriteInteger(row.ProposalState);
    out.WriteInteger(row.Result);
    out.WriteString(Flag(row.IsTop));
    out.WriteString(Flag(row.AllWordsKnown));
}

PlayerRow ReadRow(savefile::TypedReader &in, int size)
{
    PlayerRow row;
    row.Player = in.ReadInteger();
    row.DrawNo = in.ReadInteger();
    row.Row = in.ReadInteger();
    row.Col = in.ReadInteger();
    const std::string direction = in.ReadString();
    // Comparing with one-character strings makes direction[0] exist.
    Require(direction == "H" || direction == "V" || direction == " ", "row direction");
    row.Direction = direction[0];
    Require(row.Row >= -1 && row.Row <= size && row.Col >= -1 && row.Col <= size, "row square");
    for (std::string *text : {&row.Spare, &row.Coord1, &row.Coord2, &row.Word, &row.WordsFormed}) {
        *text = in.ReadString();
        Require(text->size() <= kMaxText, "row text length");
    }
    row.ProposalState = in.ReadInteger();
    row.Result = in.ReadInteger();
    Require(IsCode(row.ProposalState) && IsCode(row.Result), "row state");
    row.IsTop = ReadFlag(in);
    row.AllWordsKnown = ReadFlag(in);
    return row;
}

// The fields of a proposal that plays the kept move again.
PlayerRow RowOfMove(const Tcoup &move)
{
    // Player 1, because the replay game has only that player; the coordinates follow the notation
    // of a valid row, horizontal row letter first.
    PlayerRow row;
    row.Player = 1;
    row.Coord1 = move.Kind == 'H' ? std::string(1, RowLetter(move.Row)) : std::to_string(move.Col);
    row.Coord2 = move.Kind == 'H' ? std::to_string(move.Col) : std::string(1, RowLetter(move.Row));
    row.Word = move.Word;
    return row;
}

} // namespace

// Recomputes the past rows' Score and Openness, which are not saved, by validating them again on a
// one-player scratch game rebuilt draw by draw. Each kept move is replayed first and must score
// what history says, which checks the saved history against the board. Only players is changed;
// game_ is read but not written.
void DuplicateRecord::ReplayPastRows(std::vector<DuplicatePlayer> &players,
                                     const std::vector<std::unique_ptr<Tcoup>> &history,
                                     const std::vector<DuplicateSquare> &squares, int drawNumber,
                                     const std::string &lastDraw) const
{
    // One player whose row is each proposal in turn; no dictionary, since
    // the words were accepted when they were played (confirmed ones too).
    DuplicateGame scratch(nullptr, 1, game_.layout_, game_.tileSet_);
    scratch.variant_ = game_.variant_;
    scratch.players_.resize(1);
    // Kept moves by draw number; a draw with no kept move has no entry.
    std::map<int, const Tcoup *> kept;
    for (const auto &move : history)
        kept[move->MoveNumber] = move.get();
    // Quiet and not final, so the stored row must name the whole word; the reference is scratch's
    // row, valid until the next replay.
    auto replay = [&scratch](const PlayerRow &row) -> const PlayerRow & {
        PlayerRow &current = scratch.players_.front().Current;
        current = row;
        current.Player = 1;
        scratch.ValidateProposal(1, false, false);
        return current;
    };
    for (int draw = 1; draw <= drawNumber; ++draw) {
        const auto found = kept.find(draw);
        const Tcoup *move = found == kept.end() ? nullptr : found->second;
        // The board as it was during this draw: the squares of the earlier
        // moves. The joker game had dealt a joker for each joker laid so far.
        int jokersLaid = 0;
        // Every square is reset, then squares played by moves of earlier draws are copied: for
        // draw 3, moves 1 and 2 are on the board, move 3 is not.
        for (std::size_t i = 0; i < squares.size(); ++i) {
            DuplicateSquare &square = scratch.squares_[i];
            square = DuplicateSquare{};
            square.Col = squares[i].Col;
            square.Row = squares[i].Row;
            if (squares[i].IsPlayed() && squares[i].Move->MoveNumber < draw) {
                square = squares[i];
                jokersLaid += square.IsJoker ? 1 : 0;
            }
        }
        // Example: a set of 2 jokers with one laid before this draw leaves 1.
        scratch.jokersLeft_ = std::max(0, game_.tileSet_.jokers - jokersLaid);
        // The draw's letters: the kept move's, or for a last draw where no
        // move was kept (the game ended on it), the draw still shown.
        scratch.draw_ = move != nullptr ? move->RackText : draw == drawNumber ? lastDraw : std::string();
        if (move != nullptr) {
            const PlayerRow &again = replay(RowOfMove(*move));
            // A kept move that fails or scores differently means board, draws and history
            // disagree, and the whole file is refused.
            Require(again.IsValid() && again.Score == move->Score, "kept move does not replay");
        }
        // Only rows of this draw that were valid when saved are replayed.
        for (DuplicatePlayer &p : players)
            for (PlayerRow &row : p.Past)
                if (row.DrawNo == draw && row.IsValid()) {
                    const PlayerRow &again = replay(row);
                    Require(again.IsValid(), "proposal does not replay");
                    row.Score = again.Score;
                    row.Openness = again.Openness;
                }
    }
}

// Written in the order Read expects: kind, header values, the history list, the square list, then
// one list per player. A missing cursor goes out as -1, -1.
void DuplicateRecord::Write(savefile::TypedWriter &out) const
{
    out.WriteInteger(DuplicateGame::kGameKind);
    out.WriteString(Flag(game_.GameOver));
    out.WriteInteger(game_.drawNumber_);
    out.WriteString(game_.bag_);
    out.WriteString(game_.draw_);
    out.WriteString(game_.drawShown_);
    out.WriteInteger(game_.PlayerCount());
    out.WriteInteger(game_.vowelCount_);
    out.WriteInteger(game_.consonantCount_);
    out.WriteInteger(game_.jokersLeft_);
    out.WriteInteger(game_.cursor_ ? game_.cursor_->col : -1);
    out.WriteInteger(game_.cursor_ ? game_.cursor_->row : -1);
    out.WriteInteger(game_.activePlayer_);
    out.WriteInteger(game_.topTotal_);
    out.WriteInteger(game_.drawStart_);
    out.WriteInteger(int(game_.history_.size()));
    out.WriteListBegin();
    for (const auto &move : game_.history_)
        move->Write(out, true);
    out.WriteListEnd();
    out.WriteListBegin();
    // Column and row are written twice: Read finds the square by the first pair and requires the
    // second to match.
    for (const DuplicateSquare &s : game_.squares_) {
        out.WriteInteger(s.Col);
        out.WriteInteger(s.Row);
        out.WriteInteger(s.Col);
        out.WriteInteger(s.Row);
        out.WriteString(std::string(1, s.Letter));
        out.WriteInteger(s.SquareState);
        out.WriteInteger(s.Spare1);
        out.WriteInteger(s.Spare2);
        out.WriteString(Flag(s.IsJoker));
        // A played square names its move by move number, any other -1; Read links it back through
        // the history read before.
        out.WriteInteger(s.Move != nullptr ? s.Move->MoveNumber : -1);
    }
    out.WriteListEnd();
    for (const DuplicatePlayer &p : game_.players_) {
        out.WriteInteger(p.Info.Level);
        out.WriteListBegin();
        // The current row opens each player's list, past rows follow in stored order, newest
        // first.
        WriteRow(out, p.Current);
        for (const PlayerRow &row : p.Past)
            WriteRow(out, row);
        out.WriteListEnd();
    }
}

// Reads into locals and checks everything before game_ is assigned, so a failing read leaves the
// game as it was and error gets the reason. Returns true on success.
bool DuplicateRecord::Read(savefile::TypedReader &in, std::string *error)
{
    const int size = game_.layout_.Size();
    try {
        if (in.ReadInteger() != DuplicateGame::kGameKind)
            throw savefile::ReadError("not a Duplicate game");
        const bool gameOver = ReadFlag(in);
        const int drawNumber = in.ReadInteger();
        Require(drawNumber >= 0 && drawNumber <= kMaxDraws, "draw number");
        const std::string bag = in.ReadString();
        const std::string draw = in.ReadString();
        const std::string drawShown = in.ReadString();
        Require(bag.size() <= std::size_t(game_.tileSet_.TileCount()), "bag length");
        Require(std::all_of(bag.begin(), bag.end(), IsTileLetter), "bag letter");
        Require(draw.size() <= std::size_t(game_.DrawSize()), "draw length");
        Require(std::all_of(draw.begin(), draw.end(), IsTileLetter), "draw letter");
        // The shown draw may differ from the draw only by '-' where a tile is used by the proposal
        // shown, as ShowProposal writes it.
        Require(drawShown.size() == draw.size(), "shown draw length");
        for (std::size_t i = 0; i < draw.size(); ++i)
            Require(drawShown[i] == draw[i] || drawShown[i] == '-', "shown draw letter");
        const int playerCount = in.ReadInteger();
        Require(playerCount >= 1 && playerCount <= DuplicateGame::kMaxPlayers, "player count");
        const int vowels = in.ReadInteger();
        const int consonants = in.ReadInteger();
        // The counts are saved but must agree with the bag they describe.
        Require(vowels == int(std::count_if(bag.begin(), bag.end(), IsVowel)), "vowel count");
        Require(consonants == int(std::count_if(bag.begin(), bag.end(), IsConsonant)), "consonant count");
        const int jokersLeft = in.ReadInteger();
        Require(jokersLeft >= 0 && jokersLeft <= game_.tileSet_.jokers, "jokers left");
        const int cursorCol = in.ReadInteger();
        const int cursorRow = in.ReadInteger();
        // The cursor is either absent, both -1, or a square inside the board.
        Require((cursorCol == -1 && cursorRow == -1) || game_.layout_.Inside(cursorCol, cursorRow), "cursor");
        const int activePlayer = in.ReadInteger();
        Require(activePlayer >= 1 && activePlayer <= playerCount, "active player");
        const int topTotal = in.ReadInteger();
        // Only read: the draw's start is replaced by the present time once the game is loaded.
        const std::int32_t drawStart = in.ReadInteger();

        // History: kept moves in draw order, each on the board.
        const int historyLength = in.ReadInteger();
        std::vector<std::unique_ptr<Tcoup>> history;
        std::map<int, const Tcoup *> byDraw;
        int total = 0;
        in.ReadListBegin();
        while (!in.EndOfList()) {
            // Checked before each read, so at most drawNumber moves are read whatever the list
            // holds.
            Require(int(history.size()) < drawNumber, "more moves than draws");
            auto move = std::make_unique<Tcoup>(Tcoup::Read(in, true));
            Require(move->IsPlacement(), "move kind");
            Require(move->Player >= 1 && move->Player <= playerCount, "move player");
            Require(move->MoveNumber >= 1 && move->MoveNumber <= drawNumber, "move draw number");
            // Strictly rising move numbers within 1..drawNumber allow at most one kept move per
            // draw.
            Require(history.empty() || move->MoveNumber > history.back()->MoveNumber, "move order");
            Require(!move->Word.empty() && move->Word.size() <= std::size_t(size), "move word");
            Require(std::all_of(move->Word.begin(), move->Word.end(),
                                [](char c) { return IsUpperLetter(c) || IsLowerLetter(c); }),
                    "move letter");
            Require(game_.layout_.Inside(move->Col, move->Row), "move square");
            Require(std::all_of(move->RackText.begin(), move->RackText.end(), IsTileLetter), "move draw");
            total += move->Score;
            byDraw[move->MoveNumber] = move.get();
            history.push_back(std::move(move));
        }
        in.ReadListEnd();
        // The count written before the list must equal the moves read, and the top total their
        // score sum: kept moves of 40 and 25 points require 65.
        Require(historyLength == int(history.size()), "history length");
        Require(topTotal == total, "top total");

        // Board: every square once, inside the board.
        std::vector<DuplicateSquare> squares(game_.squares_.size());
        std::vector<bool> seen(game_.squares_.size(), false);
        int listed = 0;
        in.ReadListBegin();
        while (!in.EndOfList()) {
            // Counted before reading, so a list longer than the board stops at entry size*size +
            // 1.
            Require(++listed <= size * size, "too many squares");
            const int col = in.ReadInteger();
            const int row = in.ReadInteger();
            Require(game_.layout_.Inside(col, row), "square outside the board");
            // Squares are stored row by row: on a 15-square board, column 3 of row 2 is index (2 -
            // 1) * 15 + 3 - 1 = 17.
            const std::size_t index = std::size_t((row - 1) * size + col - 1);
            // No repeats plus exactly size*size entries, checked after the list, means every
            // square appears once.
            Require(!seen[index], "square listed twice");
            seen[index] = true;
            DuplicateSquare &s = squares[index];
            s.Col = in.ReadInteger();
            s.Row = in.ReadInteger();
            Require(s.Col == col && s.Row == row, "square coordinates");
            const std::string letter = in.ReadString();
            Require(letter.size() == 1, "square letter");
            s.Letter = letter[0];
            s.SquareState = in.ReadInteger();
            s.Spare1 = in.ReadInteger();
            s.Spare2 = in.ReadInteger();
            s.IsJoker = ReadFlag(in);
            const int moveNumber = in.ReadInteger();
            // State -1 is an empty square, 0 a letter of the proposal shown, 1 a played letter
            // tied to a kept move; a played letter must be a capital unless it is a joker, which
            // may be either case.
            switch (s.SquareState) {
            case -1:
                Require(s.Letter == ' ' && !s.IsJoker && moveNumber == -1, "empty square");
                break;
            case 0:
                Require((IsUpperLetter(s.Letter) || IsLowerLetter(s.Letter)) && moveNumber == -1,
                        "proposal square");
                break;
            case 1: {
                Require(s.IsJoker ? IsUpperLetter(s.Letter) || IsLowerLetter(s.Letter)
                                  : IsUpperLetter(s.Letter),
                        "played square letter");
                const auto found = byDraw.find(moveNumber);
                Require(found != byDraw.end(), "square's move");
                s.Move = found->second;
                break;
            }
            default:
                Require(false, "square state");
            }
        }
        in.ReadListEnd();
        Require(listed == size * size, "missing squares");

        // Each move lies on played squares with its letters, and each played
        // square on the path of its move.
        auto at = [&](int c, int r) -> const DuplicateSquare & {
            return squares[std::size_t((r - 1) * size + c - 1)];
        };
        // Walks each move's word from its first square along its direction; each letter must lie
        // inside the board on a played square with the same letter, case ignored.
        for (const auto &move : history) {
            int c = move->Col;
            int r = move->Row;
            for (const char letter : move->Word) {
                Require(game_.layout_.Inside(c, r), "move past the edge");
                Require(at(c, r).IsPlayed() && Upper(at(c, r).Letter) == Upper(letter),
                        "move not on the board");
                c += StepCol(move->Kind);
                r += StepRow(move->Kind);
            }
        }
        // Conversely each played square must lie on its move's line within its word: a horizontal
        // move at column 4 with a 5-letter word covers columns 4 to 8 of its row.
        for (const DuplicateSquare &s : squares)
            if (s.IsPlayed()) {
                const Tcoup &m = *s.Move;
                const int along = m.Kind == 'H' ? s.Col - m.Col : s.Row - m.Row;
                Require((m.Kind == 'H' ? s.Row == m.Row : s.Col == m.Col) && along >= 0 &&
                            along < int(m.Word.size()),
                        "square off its move");
            }

        // Tiles: bag, draw and board hold the whole set.
        std::array<int, 27> counts{};
        // Index 26 counts jokers and 0 to 25 the letters counted from 'A'; a played joker counts
        // as a joker, not as the letter it carries.
        auto count = [&](char c, int delta) { counts[c == kJoker ? 26 : std::size_t(c - 'A')] += delta; };
        // The set is subtracted, then bag, draw and played squares added: 9 A in the set, 4 in the
        // bag, 1 in the draw and 4 on the board give 0. Proposal squares are not counted.
        for (const char c : game_.tileSet_.letters)
            count(c, -1);
        counts[26] -= game_.tileSet_.jokers;
        for (const char c : bag)
            count(c, 1);
        for (const char c : draw)
            count(c, 1);
        int boardJokers = 0;
        for (const DuplicateSquare &s : squares)
            if (s.IsPlayed()) {
                count(s.IsJoker ? kJoker : s.Letter, 1);
                boardJokers += s.IsJoker;
            }
        Require(std::all_of(counts.begin(), counts.end(), [](int n) { return n == 0; }),
                "tiles not conserved");
        // In the joker variant, jokers still to deal plus jokers on the board must make the set's
        // count.
        if (game_.variant_ == DuplicateVariant::Joker)
            Require(jokersLeft + boardJokers == game_.tileSet_.jokers, "jokers left and jokers played");

        // Players: a level and the rows, the current one first, then the past
        // ones newest first.
        std::vector<DuplicatePlayer> players(static_cast<std::size_t>(playerCount));
        for (int i = 0; i < playerCount; ++i) {
            DuplicatePlayer &p = players[std::size_t(i)];
            // Names and other info of existing players are kept; only the level comes from the
            // file, and extra players get a default name.
            if (std::size_t(i) < game_.players_.size())
                p.Info = game_.players_[std::size_t(i)].Info;
            else
                p.Info.Name = "Joueur " + std::to_string(i + 1);
            p.Info.Level = in.ReadInteger();
            Require(p.Info.Level >= 0 && p.Info.Level <= 5, "player level");
            in.ReadListBegin();
            // Each list must start with a current row carrying the player's own number and draw 0.
            Require(!in.EndOfList(), "no current row");
            p.Current = ReadRow(in, size);
            Require(p.Current.Player == i + 1 && p.Current.DrawNo == 0, "current row");
            while (!in.EndOfList()) {
                Require(int(p.Past.size()) < drawNumber, "more past rows than draws");
                PlayerRow row = ReadRow(in, size);
                Require(row.Player == i + 1, "past row's player");
                // Draw numbers strictly fall, so a player has at most one past row per draw.
                Require(row.DrawNo >= 1 && row.DrawNo <= drawNumber &&
                            (p.Past.empty() || row.DrawNo < p.Past.back().DrawNo),
                        "past row's draw number");
                p.Past.push_back(std::move(row));
            }
            in.ReadListEnd();
        }
        Require(std::count_if(players.begin(), players.end(),
                              [](const DuplicatePlayer &p) { return p.Current.IsTop; }) <= 1,
                "two best rows");
        // Replayed before anything is assigned, so a past row that no longer validates refuses the
        // whole file.
        ReplayPastRows(players, history, squares, drawNumber, draw);

        // Everything checked: the game takes the payload.
        game_.GameOver = gameOver;
        game_.drawNumber_ = drawNumber;
        game_.bag_ = bag;
        game_.draw_ = draw;
        game_.drawShown_ = drawShown;
        game_.vowelCount_ = vowels;
        game_.consonantCount_ = consonants;
        game_.jokersLeft_ = jokersLeft;
        if (cursorCol == -1)
            game_.cursor_.reset();
        else
            game_.cursor_ = SquarePos{cursorCol, cursorRow};
        game_.activePlayer_ = activePlayer;
        game_.topTotal_ = topTotal;
        game_.drawStart_ = drawStart;
        game_.history_ = std::move(history);
        game_.squares_ = std::move(squares);
        game_.players_ = std::move(players);
        // Candidates are not saved; they stay empty until the search runs again.
        game_.candidates_.clear();
        game_.deal_.RebuildDrawLines();
        // Scores and openness are not saved: the past rows got theirs from
        // the replay above; every proposal already made for this draw is
        // checked again, so that the turn ends as it would have
        // (the active row last, the one the board shows).
        if (!game_.GameOver) {
            // Confirmed unknown words stay accepted here because WordsFormed, AllWordsKnown and
            // ProposalValid were saved, which is what the quiet validation tests.
            for (int p = 1; p <= game_.PlayerCount(); ++p)
                if (p != game_.activePlayer_ && game_.players_[std::size_t(p - 1)].Current.IsPlayed())
                    game_.ValidateProposal(p, false, false);
            if (game_.players_[std::size_t(game_.activePlayer_ - 1)].Current.IsPlayed())
                game_.ValidateProposal(game_.activePlayer_, false, false);
        }
        // The draw's game_.clock belongs to the window that dealt it.
        game_.drawStart_ = game_.Now();
        // The search and the computers' proposals run again for this draw.
        game_.searchCountdown_ = game_.GameOver || game_.draw_.empty() ? -1 : 0;
        return true;
    } catch (const savefile::ReadError &e) {
        // A null error pointer is allowed; the reason is then dropped.
        if (error != nullptr)
            *error = e.what();
        return false;
    }
}

// The board picture, a blank line, one line per kept move, then for each player his total and his
// past rows oldest first (Past is stored newest first), marked "(top)" when best, with a blank
// line after each player.
std::vector<std::string> DuplicateRecord::ReportLines() const
{
    std::vector<std::string> lines = BoardPictureLines(game_.PlayedGrid());
    lines.emplace_back();
    for (const auto &move : game_.history_)
        lines.push_back(HistoryReportLine(move->MoveNumber, game_.PlayerName(move->Player), move->Text()));
    for (const DuplicatePlayer &p : game_.players_) {
        lines.push_back(p.Info.Name + " : " + std::to_string(p.Info.Score) + " pts.");
        for (auto row = p.Past.rbegin(); row != p.Past.rend(); ++row)
            lines.push_back(row->Coord1 + " " + row->Coord2 + " " + row->Word + " " +
                            std::to_string(row->Score) + "pts." + (row->IsTop ? " (top)." : "."));
        lines.emplace_back();
    }
    return lines;
}

} // namespace duplicate

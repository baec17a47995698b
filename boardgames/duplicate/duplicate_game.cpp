// SPDX-License-Identifier: GPL-3.0-or-later
// The Duplicate game's board and players: starting a game, the square
// records and their status text, the player table's texts, and typing a
// proposal straight onto the board with the cursor.
#include "boardgames/duplicate/duplicate_game.h"

#include <algorithm>
#include <cstdio>

#include "boardgames/family/engine/final_ranking.h"
#include "boardgames/family/engine/text.h"

namespace duplicate {
using boardgame::CodePage;
using boardgame::FinalRanking;
using boardgame::IsUpperLetter;
using boardgame::kJoker;
using boardgame::LetterValue;
using boardgame::MovedCursor;
using boardgame::PremiumText;
using boardgame::RowLetter;
using boardgame::StepCol;
using boardgame::StepRow;
using boardgame::Upper;

// There is one square record per cell of a Size×Size board, stored row by row. NewGame then clears
// them, fills the bag and deals nothing yet.
DuplicateGame::DuplicateGame(const TDictionnaire *dictionary, std::uint64_t seed, const BoardLayout &layout,
                             const TileSet &tileSet)
    : random(seed), dictionary_(dictionary), layout_(layout), tileSet_(tileSet),
      squares_(std::size_t(layout.Size() * layout.Size()))
{
    NewGame();
}

// Seven tiles in one move earn a 50-point bonus, or 0 in the SansPrime variant. Jokers are not
// forced to score zero here; their value comes from LetterValue.
ScoringRules DuplicateGame::Rules() const
{
    ScoringRules rules;
    rules.letterValue = &LetterValue;
    rules.bingoTiles = 7;
    rules.bingoBonus = variant_ == DuplicateVariant::SansPrime ? 0 : 50;
    rules.jokerTilesScoreZero = false;
    return rules;
}

// Each square is cleared and given its own 1-based column and row. The bag is all the letters of
// the tile set plus its jokers, shuffled and counted by RefreshBagFacts. draw_ holds a fixed text
// until StartGame replaces it with gaps.
void DuplicateGame::NewGame()
{
    drawNumber_ = 0;
    topTotal_ = 0;
    if (seedSource)
        random.Reseed(seedSource());
    history_.clear();
    candidates_.clear();
    drawLines_.clear();
    const int size = layout_.Size();
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) {
            DuplicateSquare &square = Square(col, row);
            square = DuplicateSquare{};
            square.Col = col;
            square.Row = row;
        }
    bag_ = tileSet_.letters + std::string(std::size_t(tileSet_.jokers), kJoker);
    RefreshBagFacts();
    draw_ = "LUDORIN";
    drawShown_ = draw_;
    jokersLeft_ = tileSet_.jokers;
    searchCountdown_ = -1;
    cursor_.reset();
    GameOver = false;
    // The previous game's players and totals go: the next game's come with
    // its start.
    players_.clear();
    activePlayer_ = 1;
}

// The start is refused with no players or more than kMaxPlayers. SetPlayers has to come after
// NewGame, which clears the players. DrawSize is read only after the variant is set, and the
// all-gap draw makes DealDraw deal a full first draw.
bool DuplicateGame::StartGame(const std::vector<PlayerInfo> &players, DuplicateVariant variant)
{
    if (players.empty() || int(players.size()) > kMaxPlayers)
        return false;
    NewGame();
    SetPlayers(players);
    for (DuplicatePlayer &p : players_)
        p.Info.Score = 0;
    variant_ = variant;
    draw_ = std::string(std::size_t(DrawSize()), '_');
    DealDraw();
    activePlayer_ = 1;
    return true;
}

// Players are numbered from 1 in the given order. The active player is kept when still in range,
// else set back to 1.
void DuplicateGame::SetPlayers(const std::vector<PlayerInfo> &players)
{
    players_.clear();
    for (const PlayerInfo &info : players) {
        DuplicatePlayer p;
        p.Info = info;
        p.Current.Player = int(players_.size()) + 1;
        players_.push_back(std::move(p));
    }
    if (activePlayer_ > PlayerCount())
        activePlayer_ = 1;
}

// No bounds check: the 1-based column and row must lie on the board. On a 15×15 board, column 3 of
// row 2 is index 17.
DuplicateSquare &DuplicateGame::Square(int col, int row)
{
    return squares_[std::size_t((row - 1) * layout_.Size() + col - 1)];
}

// Off the board this returns one shared empty record, so probes past the edges read as empty
// squares.
const DuplicateSquare &DuplicateGame::SquareAt(int col, int row) const
{
    static const DuplicateSquare outside{};
    if (!layout_.Inside(col, row))
        return outside;
    return squares_[std::size_t((row - 1) * layout_.Size() + col - 1)];
}

// Played squares always go into the grid; proposal letters go in as Pending only when
// `withProposal` is true.
Grid DuplicateGame::PlayedGrid(bool withProposal) const
{
    Grid grid(layout_.Size());
    for (const DuplicateSquare &s : squares_) {
        if (s.IsEmpty() || (!withProposal && !s.IsPlayed()))
            continue;
        boardgame::Square &square = grid.At(s.Col, s.Row);
        square.letter = s.Letter;
        square.joker = s.IsJoker;
        square.state = s.IsPlayed() ? SquareState::Played : SquareState::Pending;
    }
    return grid;
}

// The text gives the row letter, the column and the premium. It then adds either a played letter
// with its value (or "Joker") and its move, or a proposal letter (SquareState 0). Off the board it
// is empty.
std::string DuplicateGame::SquareDescription(int col, int row) const
{
    if (!layout_.Inside(col, row))
        return {};
    std::string text = std::string(1, RowLetter(row)) + " " + std::to_string(col) + " ";
    text += PremiumText(layout_.At(col, row));
    const DuplicateSquare &square = SquareAt(col, row);
    const std::string letter(1, square.Letter);
    if (square.IsPlayed()) {
        text += ' ';
        if (square.IsJoker)
            text += CodePage("Joker («") + letter + CodePage("»). ");
        else
            text += CodePage("«") + letter + CodePage("» (") + std::to_string(LetterValue(square.Letter)) +
                    " pts). ";
        if (square.Move != nullptr)
            text += CodePage(" Jouée par «") + PlayerName(square.Move->Player) + CodePage("». ") +
                    CodePage(" Coup n° ") + std::to_string(square.Move->MoveNumber) + " : " +
                    square.Move->Text();
    } else if (square.SquareState == 0) {
        text +=
            CodePage(" lettre «") + letter + CodePage("» (") +
            (square.IsJoker ? std::string("joker).") : std::to_string(LetterValue(square.Letter)) + " pts).");
    }
    return text;
}

std::string DuplicateGame::PlayerName(int number) const
{
    return number >= 1 && number <= PlayerCount() ? Player(number).Info.Name : std::string();
}

std::string DuplicateGame::NoteText(int number) const
{
    // The share of topTotal_ is added only when it is positive, so there is no division by zero.
    // For example, 450 of 600 gives "450 pts. (75.00  %)".
    const int total = Player(number).Info.Score;
    std::string text = std::to_string(total) + " pts.";
    if (topTotal_ > 0) {
        char share[32];
        std::snprintf(share, sizeof share, " (%3.2f ", 100.0 * total / topTotal_);
        text += std::string(share) + " %)";
    }
    return text;
}

std::vector<int> DuplicateGame::Ranking() const
{
    std::vector<PlayerInfo> infos;
    for (const DuplicatePlayer &p : players_)
        infos.push_back(p.Info);
    return FinalRanking(infos);
}

int DuplicateGame::Winner() const
{
    // The winner is the first player in FinalRanking's order, or 0 when there are no players.
    const std::vector<int> ranking = Ranking();
    return ranking.empty() ? 0 : ranking.front();
}

std::string DuplicateGame::HistoryLine(const Tcoup &move) const
{
    return std::to_string(move.MoveNumber) + " " + move.Text() + " (" + PlayerName(move.Player) + ")";
}

bool DuplicateGame::HumanActive() const
{
    return !GameOver && activePlayer_ >= 1 && activePlayer_ <= PlayerCount() &&
           !Player(activePlayer_).IsComputer();
}

// Typing on the board.

bool DuplicateGame::ClickSquare(int col, int row)
{
    // The cursor lands only on an unplayed square of the board; any other click clears it. The
    // return tells whether a cursor is set.
    if (layout_.Inside(col, row) && !SquareAt(col, row).IsPlayed())
        cursor_ = SquarePos{col, row};
    else
        cursor_.reset();
    return cursor_.has_value();
}

void DuplicateGame::MoveCursor(CursorKey key)
{
    cursor_ = MovedCursor(cursor_, key, layout_.Size());
}

std::optional<ProposalFields> DuplicateGame::TypeOnBoard(char letter)
{
    // Typing needs a cursor and a human player to move.
    if (!cursor_ || !HumanActive())
        return std::nullopt;
    const int col = cursor_->col;
    const int row = cursor_->row;
    DuplicateSquare &square = Square(col, row);
    if (square.IsPlayed())
        return std::nullopt;
    const bool put = IsUpperLetter(Upper(letter));
    // Letter 0 erases the square (a blank with SquareState -1). Any other character that is not a
    // letter is ignored.
    if (letter != 0 && !put)
        return std::nullopt;
    square.Letter = put ? Upper(letter) : ' ';
    square.SquareState = put ? 0 : -1;
    square.IsJoker = false;

    auto shown = [this](int c, int r) { return SquareAt(c, r).SquareState == 0; };
    auto holds = [this](int c, int r) { return !SquareAt(c, r).IsEmpty(); };
    // The word runs vertically when a proposal letter lies above or below, and horizontally when
    // one lies beside. Failing both, it runs vertically when a played tile lies above or below;
    // otherwise horizontally.
    char dir = 'H';
    if (shown(col, row - 1) || shown(col, row + 1))
        dir = 'V';
    else if (shown(col - 1, row) || shown(col + 1, row))
        dir = 'H';
    else if (SquareAt(col, row - 1).IsPlayed() || SquareAt(col, row + 1).IsPlayed())
        dir = 'V';
    const int dc = StepCol(dir);
    const int dr = StepRow(dir);
    int c = col;
    int r = row;
    // The cursor walks back to the start of the run of non-empty squares, then reads forward. The
    // word thus includes played letters as well as proposal letters.
    while (holds(c - dc, r - dr)) {
        c -= dc;
        r -= dr;
    }
    ProposalFields fields;
    for (int x = c, y = r; holds(x, y); x += dc, y += dr)
        fields.word += Upper(SquareAt(x, y).Letter);
    // A horizontal word gives its row letter first, a vertical one its column number first.
    fields.coord1 = dir == 'H' ? std::string(1, RowLetter(r)) : std::to_string(c);
    fields.coord2 = dir == 'H' ? std::to_string(c) : std::string(1, RowLetter(r));

    PlayerRow &current = players_[std::size_t(activePlayer_ - 1)].Current;
    current.Coord1 = fields.coord1;
    current.Coord2 = fields.coord2;
    current.Word = fields.word;
    // The active player's row takes the word from the board and is checked, just as if it had been
    // typed into the fields.
    ValidateProposal(activePlayer_, false, false);
    // After a letter is put, the cursor steps along the word past played squares, and stays put if
    // that would leave the board. After an erase it does not move.
    if (put) {
        int x = col + dc;
        int y = row + dr;
        while (SquareAt(x, y).IsPlayed()) {
            x += dc;
            y += dr;
        }
        if (layout_.Inside(x, y))
            cursor_ = SquarePos{x, y};
    }
    return fields;
}

} // namespace duplicate

// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_validation.h"

#include <algorithm>

#include "boardgames/family/engine/laid_tiles.h"
#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/placement_checks.h"
#include "boardgames/family/engine/text.h"

namespace keyword {

namespace {
// The played squares of `grid` alone.
boardgame::Grid PlayedOnly(const boardgame::Grid &grid)
{
    // Starts from an empty grid of the same size and copies only the squares marked played, so a
    // square in any other state, such as a pending tile, stays empty.
    boardgame::Grid result(grid.Size());
    for (int row = 1; row <= grid.Size(); ++row)
        for (int col = 1; col <= grid.Size(); ++col)
            if (grid.At(col, row).IsPlayed())
                result.At(col, row) = grid.At(col, row);
    return result;
}

// The direction of the laid tiles (sorted by column, then row), their
// neighbours being any tile of the board. Tiles on neither line cannot make
// one word and are refused once the word is read.
char Direction(const boardgame::Grid &board, const std::vector<LaidTile> &laid)
{
    std::vector<boardgame::SquarePos> squares;
    for (const LaidTile &tile : laid)
        squares.push_back({tile.col, tile.row});
    return boardgame::LaidDirection(squares, [&board](int col, int row) { return board.HasTile(col, row); });
}

bool ArmCovered(const boardgame::Grid &board, char dir)
{
    // Checks the centre square and one step either side of it along `dir`; all three must hold a
    // tile, played or laid this turn.
    for (int k = -1; k <= 1; ++k)
        if (!board.HasTile(kCrossCol + k * boardgame::StepCol(dir), kCrossRow + k * boardgame::StepRow(dir)))
            return false;
    return true;
}
} // namespace

LaidMove ValidateLaid(const boardgame::Grid &played, const std::vector<LaidTile> &laid, bool firstMove)
{
    LaidMove result;
    if (laid.empty())
        return result;
    // Two grids: `playedOnly` for cross words and the words formed, which must see only earlier
    // tiles, and `board` with this turn's tiles added, for reading the main word.
    const boardgame::Grid playedOnly = PlayedOnly(played);
    boardgame::Grid board = playedOnly;
    for (const LaidTile &tile : laid) {
        // A tile off the board or on a taken square cannot belong to the move.
        if (!board.Inside(tile.col, tile.row) || board.HasTile(tile.col, tile.row)) {
            result.code = kNotAligned;
            return result;
        }
        boardgame::Square &square = board.At(tile.col, tile.row);
        square.letter = tile.letter;
        square.state = boardgame::SquareState::Pending;
        // Anything but an upper-case letter marks a joker, including kJoker itself, which the next
        // loop refuses.
        square.joker = !boardgame::IsUpperLetter(tile.letter);
    }
    // This runs only after every tile is on the board, so a tile off the board or on a taken
    // square is reported first.
    for (const LaidTile &tile : laid)
        if (tile.letter == boardgame::kJoker) {
            result.code = kJokerWithoutLetter;
            result.joker = {tile.col, tile.row};
            return result;
        }

    // After the sort, the front tile has the smallest column, and the smallest row among those;
    // walking back from it reaches the word's first square.
    std::vector<LaidTile> sorted = laid;
    std::sort(sorted.begin(), sorted.end(), [](const LaidTile &a, const LaidTile &b) {
        return a.col != b.col ? a.col < b.col : a.row < b.row;
    });
    const char dir = Direction(board, sorted);
    const int dc = boardgame::StepCol(dir);
    const int dr = boardgame::StepRow(dir);
    int col = sorted.front().col;
    int row = sorted.front().row;
    // Backs up over tiles of any kind, so played letters just before the first laid tile begin the
    // word.
    while (board.HasTile(col - dc, row - dr)) {
        col -= dc;
        row -= dr;
    }
    result.direction = dir;
    result.col = col;
    result.row = row;
    bool connected = false;
    int laidInWord = 0;
    // Reads until the first square without a tile. Example: tiles laid at columns 3, 4 and 6 of
    // one row, with column 5 empty, stop the read at 5, giving 2 laid in the word against 3 laid.
    for (int c = col, r = row; board.HasTile(c, r); c += dc, r += dr) {
        const boardgame::Square &square = board.At(c, r);
        result.word += square.letter;
        if (square.IsPlayed()) {
            connected = true;
            continue;
        }
        ++laidInWord;
        int sc = 0;
        int sr = 0;
        // A perpendicular word of two letters or more through the laid tile means it touches a
        // played tile; the start written to sc and sr is not used.
        if (boardgame::CrossWord(playedOnly, c, r, dir, square.letter, sc, sr).size() >= 2)
            connected = true;
    }
    // Tiles off the word's line, or beyond a gap in it, would be left lying
    // outside any word.
    if (laidInWord != int(laid.size())) {
        result.code = kNotAligned;
        return result;
    }

    result.code = 0;
    if (firstMove) {
        if (laid.size() < 3)
            result.code = kFirstWordTooShort;
        else if (!ArmCovered(board, 'H') && !ArmCovered(board, 'V'))
            result.code = kCrossArmNotCovered;
    } else if (!connected) {
        result.code = kNotConnected;
    }
    // The words to look up are filled only for a valid move, from the played tiles and the main
    // word.
    if (result.code == 0)
        result.words = boardgame::WordsFormed(playedOnly, col, row, dir, result.word);
    return result;
}

std::string ErrorText(int code)
{
    // kNotAligned takes the board-game family's shared message; 0, kNothingLaid and any other code
    // give an empty string.
    switch (code) {
    case kFirstWordTooShort:
        return boardgame::CodePage("Le premier mot placé doit avoir au moins 3 lettres !");
    case kCrossArmNotCovered:
        return boardgame::CodePage(
            "Les trois premières lettres du premier mot doivent être placées sur la croix centrales");
    case kNotConnected:
        return boardgame::CodePage("Chaque mot posé doit être raccordé à un mot existant !");
    case kJokerWithoutLetter:
        return boardgame::CodePage("Vous devez indiquez quelles sont les lettres remplacées parles jokers.");
    case kNotAligned:
        return boardgame::ErrorMessage(kNotAligned);
    default:
        return {};
    }
}

} // namespace keyword

// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/board_layout.h"

#include <utility>

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/text.h"

namespace boardgame {

namespace {
// Builds the code table row by row, the board's side being the number of rows. A row shorter than
// that leaves its last squares None, and extra characters in a longer row are ignored. Any
// character but T, D, t or d is None. For example, "T..d" as row 1 gives WordTriple at index 0 and
// LetterDouble at index 3.
std::vector<int> PremiumCodes(const std::vector<std::string> &rows)
{
    const int size = int(rows.size());
    std::vector<int> codes(std::size_t(size * size), int(Premium::None));
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size && c < int(rows[std::size_t(r)].size()); ++c) {
            Premium p = Premium::None;
            switch (rows[std::size_t(r)][std::size_t(c)]) {
            case 'T':
                p = Premium::WordTriple;
                break;
            case 'D':
                p = Premium::WordDouble;
                break;
            case 't':
                p = Premium::LetterTriple;
                break;
            case 'd':
                p = Premium::LetterDouble;
                break;
            default:
                break;
            }
            codes[std::size_t(r * size + c)] = int(p);
        }
    return codes;
}
} // namespace

BoardLayout::BoardLayout(const std::vector<std::string> &rows, int centreCol, int centreRow)
    : BoardLayout(int(rows.size()), PremiumCodes(rows), {{centreCol, centreRow}})
{
}

// The codes are padded with 0 or cut to exactly size x size, so Code can index any square inside
// the board. With no start square given, the middle square (8, 8 on a 15 board) is used, so
// CentreCol and CentreRow always have a front element.
BoardLayout::BoardLayout(int size, std::vector<int> codes, std::vector<SquarePos> start)
    : size_(size), codes_(std::move(codes)), start_(std::move(start))
{
    codes_.resize(std::size_t(size_ * size_), 0);
    if (start_.empty())
        start_.push_back({(size_ + 1) / 2, (size_ + 1) / 2});
}

bool BoardLayout::IsStartSquare(int col, int row) const
{
    for (const SquarePos &s : start_)
        if (s.col == col && s.row == row)
            return true;
    return false;
}

int BoardLayout::Code(int col, int row) const
{
    // Square numbers start at 1, so the index is one less: (2, 3) on a 15 board is square 32, at
    // codes_[31].
    return Inside(col, row) ? codes_[std::size_t(SquareNumber(col, row) - 1)] : -1;
}

Premium BoardLayout::At(int col, int row) const
{
    const int code = Code(col, row);
    // Any code outside LetterDouble..WordTriple reads as None, including -1 off the board and a
    // game's own codes above WordTriple.
    return code >= int(Premium::LetterDouble) && code <= int(Premium::WordTriple) ? Premium(code)
                                                                                  : Premium::None;
}

const BoardLayout &BoardLayout::Classic()
{
    // Built once, on the first call, and shared after that; its one start square is (8, 8).
    static const BoardLayout layout(
        {"T..d...T...d..T", ".D...t...t...D.", "..D...d.d...D..", "d..D...d...D..d", "....D.....D....",
         ".t...t...t...t.", "..d...d.d...d..", "T..d...D...d..T", "..d...d.d...d..", ".t...t...t...t.",
         "....D.....D....", "d..D...d...D..d", "..D...d.d...D..", ".D...t...t...D.", "T..d...T...d..T"},
        8, 8);
    return layout;
}

char RowLetter(int row)
{
    // Rows below 1 or past the alphabet's length show '?'.
    return row >= 1 && row <= int(kAlphabet.size()) ? kAlphabet[std::size_t(row - 1)] : '?';
}

std::string MoveNotation(char direction, int col, int row)
{
    // Only 'V' counts as vertical, and any other direction gives the row-first form: (8, 8) gives
    // "8 H" for 'V' and "H 8" otherwise.
    if (direction == 'V')
        return std::to_string(col) + " " + RowLetter(row);
    return std::string(1, RowLetter(row)) + " " + std::to_string(col);
}

std::string PremiumText(Premium premium)
{
    switch (premium) {
    case Premium::WordTriple:
        // Each text goes through CodePage, like the engine's other texts.
        return CodePage("case mot compte triple.");
    case Premium::WordDouble:
        return CodePage("case mot compte double.");
    case Premium::LetterTriple:
        return CodePage("case lettre compte triple.");
    case Premium::LetterDouble:
        return CodePage("case lettre compte double.");
    case Premium::None:
        break;
    }
    return {};
}

} // namespace boardgame

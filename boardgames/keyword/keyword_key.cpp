// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_key.h"

#include "boardgames/family/engine/letters.h"
#include "boardgames/keyword/keyword_rules.h"

namespace keyword {

int DrawKeyIndex(int count, boardgame::Random &random)
{
    // With a count of 0 or less, no index can satisfy 0 <= index < count, so 0 is returned
    // whatever Below gives. With count 3, a draw of 0, 1 or 2 is kept and any other value becomes
    // 0.
    const int index = random.Below(count);
    return index >= 0 && index < count ? index : 0;
}

std::string CurrentKey(const std::vector<std::string> &candidates, int index)
{
    // The negative test comes first, so -1 never reaches the size_t cast, where it would become a
    // huge value.
    if (index < 0 || std::size_t(index) >= candidates.size())
        return {};
    return boardgame::UpperCase(candidates[std::size_t(index)]);
}

std::string CheckKey(const boardgame::Grid &before, const boardgame::Tcoup &move, const std::string &key)
{
    const std::string wanted = boardgame::UpperCase(key);
    // Passes, exchanges, penalties and bonuses lay no word, so they never form the key.
    if (wanted.empty() || !move.IsPlacement())
        return {};
    // The laid word is compared first. For example, key "cle" and word "Cle" both become "CLE" and
    // match.
    if (boardgame::UpperCase(move.Word) == wanted)
        return wanted;
    // The walk goes one square along the move's direction per letter, and each cross word is built
    // on the board as it was before the move.
    int col = move.Col;
    int row = move.Row;
    for (const char letter : move.Word) {
        // The walk stops at the board's edge instead of reading outside the grid.
        if (!before.Inside(col, row))
            break;
        int startCol = 0;
        int startRow = 0;
        const std::string cross =
            boardgame::CrossWord(before, col, row, move.Kind, letter, startCol, startRow);
        if (boardgame::UpperCase(cross) == wanted)
            return wanted;
        col += boardgame::StepCol(move.Kind);
        row += boardgame::StepRow(move.Kind);
    }
    return {};
}

KeyedScore ScoreWithKey(const boardgame::Grid &before, const boardgame::BoardLayout &layout,
                        const boardgame::Tcoup &move, int colour, const std::string &key)
{
    KeyedScore result;
    // Penalty and bonus moves carry their signed points in Row. They are not placements, so they
    // return at the next test with those points.
    if (move.Kind == boardgame::Penalty || move.Kind == boardgame::Bonus)
        result.score = move.Row;
    if (!move.IsPlacement())
        return result;
    // The key bonus is added at most once, because CheckKey stops at the first word that matches.
    result.score = ScoreMove(before, layout, move.Col, move.Row, move.Kind, move.Word, colour);
    result.keyFormed = CheckKey(before, move, key);
    if (!result.keyFormed.empty())
        result.score += kKeyBonus;
    return result;
}

} // namespace keyword

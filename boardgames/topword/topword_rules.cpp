// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/topword/topword_rules.h"

#include <cstring>
#include <utility>

#include "boardgames/topword/topword_stack_scoring.h"

namespace topword {

namespace {

// Marks the four central squares with code 1 and lists them as the centre; every other square
// keeps code 0. For size 10, low is 5, giving columns and rows 5 and 6; for size 8, columns and
// rows 4 and 5.
boardgame::BoardLayout MakeLayout(int size)
{
    const int low = size / 2;
    std::vector<int> codes(std::size_t(size * size), 0);
    std::vector<boardgame::SquarePos> centre;
    for (int row = low; row <= low + 1; ++row)
        for (int col = low; col <= low + 1; ++col) {
            // Row-major index: on the 10 x 10 board, square (6, 5) goes to (5 - 1) * 10 + 6 - 1 =
            // 45.
            codes[std::size_t((row - 1) * size + col - 1)] = 1;
            centre.push_back({col, row});
        }
    return boardgame::BoardLayout(size, std::move(codes), std::move(centre));
}

boardgame::GameRules MakeRules(const boardgame::BoardLayout &layout)
{
    // A single scoring object, built on the first call, is shared by both rule sets.
    static const topword::StackScoring scoring(kBonusLetters, kBonusPoints, kAllTilesBonus, 7);
    boardgame::GameRules r;
    r.layout = &layout;
    r.tileSet = TopWordTileSet();
    r.scoring = &scoring;
    r.rackSize = 7;
    r.minFirstWord = 2;
    r.openingMinLength = 2;
    // The computer's first word: down the first of the two central columns
    // or across the first of the two central rows.
    r.openingColumn = layout.Size() / 2;
    r.openingRow = layout.Size() / 2;
    r.movesKeepRack = false;
    r.searchExchanges = false;
    r.oneTileDroppedInExchange = true;
    r.maxStackHeight = kMaxStackHeight;
    r.penaltyPerTile = kPenaltyPerTile;
    r.manualDrawOfTheLastTiles = true;
    r.squareText = &SquareText;
    r.questionTitle = "Scrabble";
    return r;
}

} // namespace

bool IsBonusLetter(char letter)
{
    // strchr also finds the terminating null, so '\0' is ruled out before the search.
    return letter != '\0' && std::strchr(kBonusLetters, letter) != nullptr;
}

const boardgame::BoardLayout &Layout(int size)
{
    // Both layouts are built once; any size other than kSmallBoard gets the large one.
    static const boardgame::BoardLayout large = MakeLayout(kLargeBoard);
    static const boardgame::BoardLayout small = MakeLayout(kSmallBoard);
    return size == kSmallBoard ? small : large;
}

const boardgame::GameRules &Rules(int size)
{
    // Each rule set points at a static layout, so its layout pointer stays valid as long as the
    // program runs.
    static const boardgame::GameRules large = MakeRules(Layout(kLargeBoard));
    static const boardgame::GameRules small = MakeRules(Layout(kSmallBoard));
    return size == kSmallBoard ? small : large;
}

int BoardSizeOf(const boardgame::GameRules &rules)
{
    return rules.layout->Size();
}

boardgame::TileSet TopWordTileSet()
{
    // Each letter is appended as many times as its count, in this order, for 113 tiles in all.
    static const std::pair<char, int> counts[] = {
        {'E', 15}, {'S', 9}, {'A', 9}, {'I', 8}, {'R', 6},  {'N', 6}, {'T', 6}, {'O', 6}, {'L', 5},
        {'U', 6},  {'C', 2}, {'M', 3}, {'P', 2}, {'D', 3},  {'G', 2}, {'B', 2}, {'F', 2}, {'H', 2},
        {'Z', 1},  {'V', 2}, {'Q', 1}, {'Y', 1}, {'X', 11}, {'J', 1}, {'K', 1}, {'W', 1}};
    boardgame::TileSet set;
    for (const auto &[letter, count] : counts)
        set.letters.append(std::size_t(count), letter);
    return set;
}

std::string SquareText(const boardgame::BoardLayout &, int, int)
{
    // Every square gets the same one-space text, whatever its layout and position.
    return " ";
}

} // namespace topword

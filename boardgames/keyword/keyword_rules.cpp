// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_rules.h"

#include <algorithm>

namespace keyword {

namespace {
bool IsColour(int colour)
{
    // Only kRed to kGreen count as colours, so any other colour never earns the own-square points.
    return colour >= kRed && colour <= kGreen;
}

int TilesIn(const std::string &rack)
{
    // Spaces are empty slots; every other character counts as a tile.
    return int(std::count_if(rack.begin(), rack.end(), [](char c) { return c != ' '; }));
}

// "A B C ": each tile of the rack followed by a space.
std::string SpacedLetters(const std::string &rack)
{
    std::string letters;
    for (const char c : rack)
        if (c != ' ') {
            letters += c;
            letters += ' ';
        }
    return letters;
}
} // namespace

int SquarePoints(int kind, int colour)
{
    // The tests run in order: own colour, own key square (colour + 10), any kind above 10, and
    // otherwise 5. For colour 2, kind 2 gives 10, kind 12 gives 50, kind 13 gives 25, and kind 3
    // gives 5.
    if (IsColour(colour) && kind == colour)
        return 10;
    if (IsColour(colour) && kind == colour + 10)
        return 50;
    if (kind > 10)
        return 25;
    return 5;
}

int ScoreMove(const boardgame::Grid &grid, const boardgame::BoardLayout &layout, int col, int row, char dir,
              const std::string &word, int colour)
{
    int score = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // A single letter outside either the layout or the grid makes the whole word 0, even after
        // points have been counted.
        if (!layout.Inside(col, row) || !grid.Inside(col, row))
            return 0;
        // Squares whose tile IsPlayed add nothing.
        if (!grid.At(col, row).IsPlayed())
            score += SquarePoints(layout.Code(col, row), colour);
        col += boardgame::StepCol(dir);
        row += boardgame::StepRow(dir);
    }
    return score;
}

int TileValue(char)
{
    return kTileValue;
}

std::vector<boardgame::Tcoup> EndOfGameMoves(const std::vector<std::string> &racks)
{
    // All racks are counted before any player is examined. For example, racks of 3 and 2 tiles
    // plus one empty rack give a bonus of 5 x 5 + 50 = 75.
    int tilesLeft = 0;
    for (const std::string &rack : racks)
        tilesLeft += TilesIn(rack);
    std::vector<boardgame::Tcoup> moves;
    for (std::size_t i = 0; i < racks.size(); ++i)
        if (TilesIn(racks[i]) == 0) {
            moves.push_back(boardgame::Tcoup::MakeBonus(int(i) + 1, kTileValue * tilesLeft + kGoingOutBonus));
            // The function returns at the first empty rack, so a later empty rack gets nothing and
            // no penalties are made.
            return moves;
        }
    // This is reached only when every rack holds a tile. For example, rack "AB " gives letters "A
    // B " and -10.
    for (std::size_t i = 0; i < racks.size(); ++i)
        moves.push_back(boardgame::Tcoup::MakePenalty(int(i) + 1, SpacedLetters(racks[i]),
                                                      -kTileValue * TilesIn(racks[i])));
    return moves;
}

std::size_t PickComputerIndex(const std::vector<boardgame::Tcoup> &candidates,
                              const std::vector<bool> &formsKey, int level, boardgame::Random &random)
{
    const std::size_t count = candidates.size();
    // No candidates, or level 5 and above, gives index 0, the best candidate.
    if (count == 0 || level >= 5)
        return 0;
    // Levels below 1 play as level 1.
    const int index = std::clamp(level, 1, 4) - 1;
    // How far the search for a key-forming candidate looks (0: everywhere)...
    static constexpr std::size_t kKeyWindow[4] = {0, 33, 17, 9};
    // ...and how far the random pick reaches without one.
    static constexpr std::size_t kRandomRange[4] = {32, 16, 8, 4};
    // For example, level 2 with 20 candidates gives window min(20, 33) = 20 and range min(20, 16)
    // = 16.
    const std::size_t window = kKeyWindow[index] == 0 ? count : std::min(count, kKeyWindow[index]);
    const std::size_t range = std::min(count, kRandomRange[index]);
    // Entries past the end of formsKey are never read, so a short vector counts them as false.
    for (std::size_t i = 0; i < window && i < formsKey.size(); ++i)
        if (formsKey[i])
            return i;
    // Range is at least 1 here, because count is not 0.
    return std::size_t(random.Below(int(range)));
}

} // namespace keyword

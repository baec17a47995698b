// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/scoring.h"

namespace boardgame {

int ScoreWord(const Grid &grid, const BoardLayout &layout, const ScoringRules &rules, int col, int row,
              char dir, const std::string &word)
{
    // Scores the word for player 0.
    return rules.WordScore(grid, layout, col, row, dir, word, 0);
}

PlacementScore ScorePlacement(const Grid &grid, const BoardLayout &layout, const ScoringRules &rules, int col,
                              int row, char dir, const std::string &word, int player)
{
    PlacementScore result;
    bool crossWords = false;
    int c = col;
    int r = row;
    // The walk stops at the board edge. Only the squares where the word lays a tile count toward
    // tilesPlaced and can form cross words.
    for (const char letter : word) {
        if (!grid.Inside(c, r))
            break;
        if (LaysTile(grid.At(c, r), letter)) {
            ++result.tilesPlaced;
            // A cross word needs a tile on one side across.
            const int dc = StepCol(Across(dir));
            const int dr = StepRow(Across(dir));
            // A cross word scores only when crossWordsScore is set and a tile lies next to the
            // square across the word. The cross word is scored from the start square CrossWord
            // returns, in the direction across.
            if (rules.crossWordsScore && (grid.HasTile(c - dc, r - dr) || grid.HasTile(c + dc, r + dr))) {
                int sc = 0;
                int sr = 0;
                const std::string cross = CrossWord(grid, c, r, dir, letter, sc, sr);
                crossWords = true;
                result.score += rules.WordScore(grid, layout, sc, sr, Across(dir), cross, player);
            }
        }
        c += StepCol(dir);
        r += StepRow(dir);
    }
    // The main word scores when it has two letters or more, or when it is a single letter that
    // formed no cross word, so a lone tile with nothing across still scores its own letter.
    if (word.size() >= 2 || !crossWords)
        result.score += rules.WordScore(grid, layout, col, row, dir, word, player);
    // The bonus applies only when the number of tiles laid equals bingoTiles exactly; under
    // Classic, seven tiles add 50.
    if (rules.bingoBonus != 0 && result.tilesPlaced == rules.bingoTiles)
        result.score += rules.bingoBonus;
    return result;
}

} // namespace boardgame

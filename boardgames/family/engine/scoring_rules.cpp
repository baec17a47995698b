// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/scoring_rules.h"

namespace boardgame {

const ScoringRules &ScoringRules::Classic()
{
    // Built once, on the first call, and shared by every caller.
    static const ScoringRules rules = [] {
        ScoringRules r;
        r.letterValue = &LetterValue;
        r.bingoTiles = 7;
        r.bingoBonus = 50;
        return r;
    }();
    return rules;
}

// The player argument is not used by this base scoring.
int ScoringRules::WordScore(const Grid &grid, const BoardLayout &layout, int col, int row, char dir,
                            const std::string &word, int) const
{
    int wordMultiplier = 1;
    int sum = 0;
    // A single letter off the layout or the grid makes the whole word score 0.
    for (const char letter : word) {
        if (!layout.Inside(col, row) || !grid.Inside(col, row))
            return 0;
        const Square &square = grid.At(col, row);
        int value = letterValue(letter);
        // A joker tile is worth 0 when jokerTilesScoreZero is set, whatever letter it shows.
        if (square.HasTile() && square.joker && jokerTilesScoreZero)
            value = 0;
        int letterMultiplier = 1;
        // Premiums count only on squares not played earlier. Word multipliers compound, so two
        // double-word squares give ×4. A letter multiplier applies to that one letter only.
        if (!square.IsPlayed()) {
            switch (layout.At(col, row)) {
            case Premium::WordTriple:
                wordMultiplier *= 3;
                break;
            case Premium::WordDouble:
                wordMultiplier *= 2;
                break;
            case Premium::LetterTriple:
                letterMultiplier = 3;
                break;
            case Premium::LetterDouble:
                letterMultiplier = 2;
                break;
            case Premium::None:
                break;
            }
        }
        sum += value * letterMultiplier;
        col += StepCol(dir);
        row += StepRow(dir);
    }
    // For letters worth 1, 2 and 3, with a letter double on the second and a word triple on the
    // third, the score is (1+4+3)×3 = 24.
    return sum * wordMultiplier;
}

} // namespace boardgame

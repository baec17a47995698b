// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_rules.h"

#include "boardgames/family/engine/board_picture.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/wordy/wordy_board.h"
#include "framework/savefile/typed_stream.h"

namespace wordy {

Scoring::Scoring()
{
    letterValue = &ColourCode;
    bingoTiles = 7;
    bingoBonus = 50;
}

int Scoring::WordScore(const boardgame::Grid &grid, const boardgame::BoardLayout &layout, int col, int row,
                       char dir, const std::string &word, int) const
{
    int wordMultiplier = 1;
    int sum = 0;
    for (const char letter : word) {
        if (!layout.Inside(col, row) || !grid.Inside(col, row))
            return 0;
        const boardgame::Square &square = grid.At(col, row);
        const int value = square.HasTile() && square.joker ? 0 : ColourCode(letter);
        int letterMultiplier = 1;
        if (!square.IsPlayed()) {
            const int code = layout.Code(col, row);
            if (code == kWordTriple)
                wordMultiplier *= 3;
            else if (code == kWordDouble)
                wordMultiplier *= 2;
            else if (code == value)
                letterMultiplier = 2;
        }
        sum += value * letterMultiplier;
        col += boardgame::StepCol(dir);
        row += boardgame::StepRow(dir);
    }
    return sum * wordMultiplier;
}

const boardgame::BoardLayout &Layout()
{
    static const boardgame::BoardLayout layout(kBoardSize, SquareCodes(), {{kStartCol, kStartRow}});
    return layout;
}

std::string SquareText(const boardgame::BoardLayout &layout, int col, int row)
{
    return boardgame::CodePage(" case ") + boardgame::CodePage(SquareName(layout.Code(col, row)));
}

const boardgame::GameRules &Rules()
{
    static const Scoring scoring;
    static const boardgame::GameRules rules = [] {
        boardgame::GameRules r;
        r.layout = &Layout();
        r.tileSet = WordyTileSet();
        r.scoring = &scoring;
        r.rackSize = 7;
        r.questionTitle = "Scrabble";
        r.movesKeepRack = false;
        r.manualDrawOfTheLastTiles = true;
        r.squareText = &SquareText;
        r.readTile = &TJeton::Read;
        r.newTile = &TJeton::Make;
        return r;
    }();
    return rules;
}

} // namespace wordy

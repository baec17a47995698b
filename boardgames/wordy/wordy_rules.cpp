// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_rules.h"

#include "boardgames/family/engine/board_picture.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/wordy/wordy_board.h"
#include "framework/savefile/typed_stream.h"

namespace wordy {

const boardgame::BoardLayout &Layout()
{
    // Built once, on the first call, and every later call returns the same object, so Rules() can
    // keep its address in r.layout for as long as the program runs.
    static const boardgame::BoardLayout layout(kBoardSize, SquareCodes(), {{kStartCol, kStartRow}});
    return layout;
}

std::string SquareText(const boardgame::BoardLayout &layout, int col, int row)
{
    // The square's name comes from the layout code at col, row, prefixed by " case ", both in
    // code-page bytes.
    return boardgame::CodePage(" case ") + boardgame::CodePage(SquareName(layout.Code(col, row)));
}

const boardgame::GameRules &Rules()
{
    static const Scoring scoring;
    // The lambda runs once, and scoring and Layout() are statics too, so the pointers stored in r
    // stay valid for as long as rules does.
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

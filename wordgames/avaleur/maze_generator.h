// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MazeGenerator: builds the maze of one board so that it fits the boards
// already built around it and every free cell can be reached; what it did
// goes to the board's LastGeneration.
#include <cstdint>
#include <vector>

#include "wordgames/avaleur/avaleur_types.h"

namespace avaleur {

class TPlateau;

class MazeGenerator {
public:
    explicit MazeGenerator(TPlateau &board) : board_(board) {}

    // keep lists the cells to leave free.
    void Generate(const std::vector<CellXY> &keep);

private:
    bool FreeCellsConnected();
    int FreeNeighbours(int x, int y) const;
    void LayWorldEdges();
    void ConnectAll();
    void FixFacingWalls(std::uint8_t value);

    TPlateau &board_;
};

} // namespace avaleur

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MazePath: the path finder of a board, with its scratch arrays of fixed
// size, so that a search never allocates.
#include <array>
#include <cstdint>

#include "wordgames/avaleur/avaleur_types.h"

namespace avaleur {

class TPlateau;

class MazePath {
public:
    // The path from one cell to another on the board, goal first, start
    // excluded; empty when there is none.
    void Find(const TPlateau &board, CellXY from, CellXY to, CellPath &path);

private:
    struct Search {
        std::array<double, kCellCount + 1> key{};
        std::array<std::int16_t, kCellCount + 1> parent{};
        std::array<std::uint8_t, kCellCount + 1> heapPos{}; // 0: not in the heap
        std::array<std::uint8_t, kCellCount + 1> heap{};    // 1-based binary heap
        int heapSize = 0;
    };
    void HeapPush(int cell);
    int HeapPop();

    Search search_;
};

} // namespace avaleur

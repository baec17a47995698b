// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/square_codes.h"

#include <cstddef>

namespace boardgame {

int SquareCodeAt(const std::vector<int> &codes, int size, int col, int row)
{
    // Positions off the board give -1.
    if (col < 1 || col > size || row < 1 || row > size)
        return -1;
    // Codes are stored row by row from 1. With size 15, column 2 row 3 is index 31. An index past
    // the end of codes also gives -1.
    const std::size_t at = std::size_t((row - 1) * size + (col - 1));
    return at < codes.size() ? codes[at] : -1;
}

} // namespace boardgame

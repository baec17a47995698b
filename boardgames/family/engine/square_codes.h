// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A square board told as one code per square, row-major: row A first,
// columns 1..size within a row. The games whose squares carry colours or
// kinds keep such a table and read it through SquareCodeAt.
#include <vector>

namespace boardgame {

// The code of square (col, row), both 1-based, on a size x size board;
// -1 off the board or past the end of the table.
int SquareCodeAt(const std::vector<int> &codes, int size, int col, int row);

} // namespace boardgame

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scrabble/board_file.h"

#include <fstream>
#include <sstream>

#include "boardgames/family/engine/letters.h"

namespace scrabble_tool {

// Reads `text` line by line into a grid `size` squares a side, with 1-based column and row passed
// to Play. A trailing CR is dropped, so files with CRLF endings parse the same as LF ones.
std::optional<boardgame::Grid> ParseBoard(const std::string &text, int size, std::string &error)
{
    std::istringstream in(text);
    std::string line;
    boardgame::Grid grid(size);
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines are skipped only once all `size` rows are read; an earlier blank line counts
        // as a row and then fails the length check.
        if (line.empty() && row == size)
            continue; // blank lines after the board
        ++row;
        if (row > size) {
            error = "plus de " + std::to_string(size) + " lignes";
            return std::nullopt;
        }
        if (int(line.size()) != size) {
            error = "la ligne " + std::to_string(row) + " a " + std::to_string(line.size()) +
                    " caractères au lieu de " + std::to_string(size);
            return std::nullopt;
        }
        for (int col = 1; col <= size; ++col) {
            const char c = line[std::size_t(col - 1)];
            if (c == '.')
                continue;
            if (!boardgame::IsUpperLetter(c) && !boardgame::IsLowerLetter(c)) {
                error = "ligne " + std::to_string(row) + ", colonne " + std::to_string(col) +
                        " : caractère inattendu '" + std::string(1, c) + "'";
                return std::nullopt;
            }
            // The character goes to Play as written, so its upper or lower case reaches the grid
            // unchanged.
            grid.Play(col, row, c);
        }
    }
    // Also catches an empty or short text: 14 lines for size 15 gives "14 lignes au lieu de 15".
    if (row != size) {
        error = std::to_string(row) + " lignes au lieu de " + std::to_string(size);
        return std::nullopt;
    }
    return grid;
}

std::optional<boardgame::Grid> ReadBoardFile(const std::string &path, int size, std::string &error)
{
    // Binary mode keeps CR characters in the text so that ParseBoard strips them itself; on
    // failure the path is put in front of ParseBoard's message.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "impossible de lire " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto grid = ParseBoard(text.str(), size, error);
    if (!grid)
        error = path + " : " + error;
    return grid;
}

} // namespace scrabble_tool
